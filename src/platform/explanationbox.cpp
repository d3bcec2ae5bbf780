/*
 * Wraps a plain-text label in a frameless scroll area that scrolls only vertically; its height
 * methods derive from the label's wrapped height, and wholeTextReachable() checks the laid-out
 * label against the viewport and scroll bar.
 */
#include "platform/explanationbox.h"

#include <QLabel>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int kLeastLines = 3;

} // namespace

ExplanationBox::ExplanationBox(QWidget *parent)
    : QScrollArea(parent)
    , m_text(new QLabel)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The label follows the viewport's width, so its text wraps to the box.
    setWidgetResizable(true);
    m_text->setWordWrap(true);
    m_text->setMargin(4);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_text->setTextInteractionFlags(Qt::NoTextInteraction);
    setWidget(m_text);
    // The ground shows through the label, the viewport and the box alike.
    setAutoFillBackground(true);
    viewport()->setBackgroundRole(QPalette::Window);
}

QString ExplanationBox::text() const
{
    return m_text->text();
}

void ExplanationBox::setText(const QString &text)
{
    m_text->setText(text);
    // A new text starts at its top, not where the previous one was scrolled.
    verticalScrollBar()->setValue(0);
}

int ExplanationBox::heightForWidth(int width) const
{
    const int frame = 2 * frameWidth();
    // max keeps the width asked of the label at 1 or more when the box is narrower than its frame.
    return m_text->heightForWidth(std::max(1, width - frame)) + frame;
}

int ExplanationBox::leastHeight(int width) const
{
    const int lines
        = kLeastLines * fontMetrics().lineSpacing() + 2 * m_text->margin() + 2 * frameWidth();
    // Example: line spacing 16, margin 4, no frame gives 56; a one-line text's smaller height
    // wins.
    return std::min(lines, heightForWidth(width));
}

bool ExplanationBox::wholeTextReachable() const
{
    const int needed = m_text->heightForWidth(m_text->width());
    const int beyond = std::max(0, m_text->height() - viewport()->height());
    const QScrollBar *bar = verticalScrollBar();
    return m_text->height() >= needed
        && (beyond == 0 || (!bar->isHidden() && bar->maximum() >= beyond));
}

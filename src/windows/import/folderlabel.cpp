/*
 * Paints the label's text itself, line by line, as QTextLayout breaks it in the label's wrap mode.
 * The static wrappedLines and lineHeight are the same ones folderCaption measures with, so a
 * caption judged to fit is drawn the same way.
 */
#include "windows/import/folderlabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

void FolderLabel::setWrapMode(QTextOption::WrapMode mode)
{
    m_wrapMode = mode;
    // A repaint is needed because paintEvent reads m_wrapMode, and QLabel does not repaint on its
    // own when the mode changes.
    update();
}

QStringList FolderLabel::wrappedLines(
    const QString &text, const QFont &font, int width, QTextOption::WrapMode mode)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(mode);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // Each line is cut from the source text by its start and length, so the lines together
        // hold exactly the text's characters.
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

int FolderLabel::lineHeight(const QFont &font)
{
    return QFontMetrics(font).height();
}

void FolderLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const QRect box = contentsRect();
    const QStringList lines = wrappedLines(text(), font(), box.width(), m_wrapMode);
    const int height = lineHeight(font());
    // The block of lines centred in the label's height.
    int y = box.top() + (box.height() - height * int(lines.size())) / 2;
    for (const QString &line : lines) {
        painter.drawText(QRect(box.left(), y, box.width(), height),
            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, line);
        y += height;
    }
}

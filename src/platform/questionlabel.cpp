#include "platform/questionlabel.h"

#include "platform/guard.h"
#include "platform/picturebox.h"
#include "platform/preference.h"
#include "platform/textsize.h"

#include <QPainter>
#include <QTextLayout>
#include <memory>
#include <vector>

namespace {

constexpr int kGap = 6; // between the text and a control beside it

} // namespace

QuestionLabel::QuestionLabel(QWidget *parent)
    : QLabel(parent)
{
    onSignal(textSizePreference(), &Preference::changed, this, &QuestionLabel::applyTextSize);
}

void QuestionLabel::setDesignedFont(const QFont &font)
{
    m_designedFont = font;
    applyTextSize();
}

void QuestionLabel::applyTextSize()
{
    if (m_designedFont.pixelSize() <= 0)
        return;
    QFont f = m_designedFont;
    f.setPixelSize(textPixelSize(m_designedFont.pixelSize(), textSizeLevel()));
    setFont(f);
    update();
}

void QuestionLabel::flowAround(const PictureBox *picture, const QWidget *answerRow)
{
    setKeepOut([this, picture, answerRow] {
        QVector<QRect> keepOut;
        if (picture->hasPicture())
            keepOut.append(picture->geometry().translated(-pos()));
        const int rowTop = answerRow->y() - 4 - y();
        keepOut.append(QRect(0, rowTop, width(), 100000));
        return keepOut;
    });
}

bool QuestionLabel::layOut(const QFont &font, const QVector<QRect> &keepOut,
    std::vector<std::unique_ptr<QTextLayout>> &layouts) const
{
    layouts.clear();
    const QStringList paragraphs = text().split(QLatin1Char('\r'));
    const qreal lineHeight = QFontMetricsF(font).lineSpacing();
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    qreal y = 0;
    bool fits = true;
    for (int p = 0; p < paragraphs.size(); ++p) {
        // A final empty paragraph is the line break that ends the text.
        if (p == paragraphs.size() - 1 && paragraphs[p].isEmpty() && p > 0)
            break;
        auto layout = std::make_unique<QTextLayout>(paragraphs[p], font);
        layout->setTextOption(option);
        layout->beginLayout();
        for (;;) {
            QTextLine line = layout->createLine();
            if (!line.isValid())
                break;
            // Find the first band from y on where a line of this height has room.
            qreal right = width();
            for (int guard = 0; guard < 64; ++guard) {
                right = width();
                qreal skipTo = -1;
                for (const QRect &r : keepOut) {
                    if (r.bottom() < y || r.top() > y + lineHeight)
                        continue;
                    if (r.left() - kGap < width() / 3)
                        skipTo = std::max<qreal>(skipTo, r.bottom() + 1); // no room beside it
                    else
                        right = std::min<qreal>(right, r.left() - kGap);
                }
                if (skipTo < 0)
                    break;
                y = skipTo;
            }
            line.setLineWidth(std::max<qreal>(1, right));
            line.setPosition(QPointF(0, y));
            y += line.height();
            // Lines below the box would never be seen: a text that does not
            // fit is not laid out further, however long it is.
            if (y > height()) {
                fits = false;
                break;
            }
        }
        layout->endLayout();
        layouts.push_back(std::move(layout));
        if (!fits)
            break;
    }
    return fits;
}

void QuestionLabel::paintEvent(QPaintEvent *)
{
    if (text().isEmpty())
        return;
    const QVector<QRect> keepOut = m_keepOut ? m_keepOut() : QVector<QRect>();
    QFont f = font();
    const int designed = f.pixelSize() > 0 ? f.pixelSize() : 24;
    std::vector<std::unique_ptr<QTextLayout>> layouts;
    int size = designed;
    for (; size > kMinimumPixelSize; --size) {
        f.setPixelSize(size);
        if (layOut(f, keepOut, layouts))
            break;
    }
    if (size == kMinimumPixelSize) {
        f.setPixelSize(size);
        layOut(f, keepOut, layouts);
    }
    m_usedPixelSize = size;

    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    for (const auto &layout : layouts)
        layout->draw(&painter, QPointF(0, 0));
}

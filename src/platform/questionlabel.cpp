#include "platform/questionlabel.h"

#include "platform/guard.h"
#include "platform/picturebox.h"
#include "platform/preference.h"
#include "platform/textsize.h"

#include <QPainter>
#include <QTextLayout>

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
        for (const QWidget *control : m_alsoOver)
            if (control->isVisibleTo(parentWidget()))
                keepOut.append(control->geometry().translated(-pos()));
        return keepOut;
    });
}

bool QuestionLabel::layOut(const QFont &font, const QVector<QRect> &keepOut,
    std::vector<std::unique_ptr<QTextLayout>> &layouts) const
{
    layouts.clear();
    const QString all = text();
    const qreal lineHeight = QFontMetricsF(font).lineSpacing();
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

    // The next line's top and right edge: the first band from y on where a
    // line of this height has room beside the controls over the box.
    const auto place = [&](qreal y, qreal high, qreal *right) {
        for (int guard = 0; guard < 64; ++guard) {
            *right = width();
            qreal skipTo = -1;
            for (const QRect &r : keepOut) {
                if (r.bottom() < y || r.top() > y + high)
                    continue;
                if (r.left() - kGap < width() / 3)
                    skipTo = std::max<qreal>(skipTo, r.bottom() + 1); // no room beside it
                else
                    *right = std::min<qreal>(*right, r.left() - kGap);
            }
            if (skipTo < 0)
                break;
            y = skipTo;
        }
        return y;
    };

    // The layout budget: a text is laid out only as far as the box can show
    // it, so that a huge question costs no more than a full box. A paragraph
    // is taken a piece at a time, first as much as its rows would hold at
    // half the font's size a character, and four times more while a piece
    // ends before the box is full. No character that shows is narrower than
    // a pixel: the rows at a pixel a character are the most ever taken.
    const qsizetype rowsInBox = qsizetype(height() / lineHeight) + 1;
    const qsizetype firstPiece
        = rowsInBox * std::max<qsizetype>(1, 2 * width() / std::max(1, font.pixelSize()));
    const qsizetype mostEver = rowsInBox * std::max(1, width());

    qreal y = 0;
    bool fits = true;
    // The paragraphs one by one (a text may hold a great many): each runs to
    // the next carriage return.
    for (qsizetype start = 0; start <= all.size() && fits;) {
        // A final empty paragraph is the line break that ends the text.
        if (start == all.size() && start > 0)
            break;
        qsizetype end = all.indexOf(QLatin1Char('\r'), start);
        if (end < 0)
            end = all.size();
        const qsizetype length = end - start;
        const qreal top = y;
        std::unique_ptr<QTextLayout> layout;
        for (qsizetype piece = std::min(length, firstPiece);;
             piece = std::min({ length, piece * 4, mostEver })) {
            layout = std::make_unique<QTextLayout>(all.mid(start, piece), font);
            layout->setTextOption(option);
            layout->beginLayout();
            y = top;
            bool overflows = false;
            bool pieceEnded = true; // the lines ran to the piece's end
            for (;;) {
                QTextLine line = layout->createLine();
                if (!line.isValid())
                    break;
                qreal right = 0;
                y = place(y, lineHeight, &right);
                line.setLineWidth(std::max<qreal>(1, right));
                // A line of glyphs from a fallback font (the Chinese ones)
                // can be higher than the font's own: placed anew by its real
                // height, it keeps clear of the controls below it too.
                if (line.height() > lineHeight) {
                    qreal tallRight = 0;
                    const qreal tallY = place(y, line.height(), &tallRight);
                    if (tallY != y || tallRight < right) {
                        y = tallY;
                        line.setLineWidth(std::max<qreal>(1, tallRight));
                    }
                }
                line.setPosition(QPointF(0, y));
                y += line.height();
                // Lines below the box would never be seen: a text that does
                // not fit is not laid out further, however long it is.
                if (y > height()) {
                    overflows = true;
                    pieceEnded = line.textStart() + line.textLength() >= piece;
                    break;
                }
            }
            layout->endLayout();
            // The piece showed all it could when the box ran out before it
            // did, or when it is the whole paragraph (or all a box could
            // ever show).
            if ((overflows && !pieceEnded) || piece == length || piece == mostEver) {
                fits = !overflows;
                break;
            }
        }
        layouts.push_back(std::move(layout));
        start = end + 1;
    }
    return fits;
}

int QuestionLabel::fit(std::vector<std::unique_ptr<QTextLayout>> &layouts, bool *whole) const
{
    const QVector<QRect> keepOut = m_keepOut ? m_keepOut() : QVector<QRect>();
    QFont f = font();
    const int designed = f.pixelSize() > 0 ? f.pixelSize() : 24;
    for (int size = designed; size > kMinimumPixelSize; --size) {
        f.setPixelSize(size);
        if (layOut(f, keepOut, layouts)) {
            if (whole)
                *whole = true;
            return size;
        }
    }
    f.setPixelSize(kMinimumPixelSize);
    const bool fits = layOut(f, keepOut, layouts);
    if (whole)
        *whole = fits;
    return kMinimumPixelSize;
}

QRect QuestionLabel::textRect(bool *whole) const
{
    if (whole)
        *whole = true;
    if (text().isEmpty())
        return {};
    std::vector<std::unique_ptr<QTextLayout>> layouts;
    fit(layouts, whole);
    QRectF box;
    for (const auto &layout : layouts)
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QRectF line = layout->lineAt(i).naturalTextRect();
            if (line.bottom() <= height())
                box |= line;
        }
    return box.toAlignedRect();
}

void QuestionLabel::paintEvent(QPaintEvent *)
{
    if (text().isEmpty())
        return;
    std::vector<std::unique_ptr<QTextLayout>> layouts;
    m_usedPixelSize = fit(layouts);
    m_laidOutCharacters = 0;
    for (const auto &layout : layouts)
        m_laidOutCharacters += layout->text().size();

    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    for (const auto &layout : layouts)
        layout->draw(&painter, QPointF(0, 0));
}

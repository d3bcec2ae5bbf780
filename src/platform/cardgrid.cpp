/*
 * Maps 1-based card positions to cells in row order, converts position text to whole numbers, and
 * holds the colours and the frame both answer cards mark cells with.
 */
#include "platform/cardgrid.h"

#include <QPainter>
#include <stdexcept>

namespace {

const QColor kRightFill(0, 100, 0);
const QColor kWrongFill(255, 200, 200);
const QColor kWrongText(176, 0, 0);
const QColor kFrameDark(20, 20, 20);

} // namespace

int toWholeNumber(const QString &text)
{
    bool ok = false;
    // Trimmed first, so " 12 " reads as 12; an empty text fails the conversion.
    const int value = text.trimmed().toInt(&ok);
    if (!ok) {
        const QString message
            = QStringLiteral("'") + text + QStringLiteral("' is not a valid integer value");
        throw std::runtime_error(message.toStdString());
    }
    return value;
}

void CardGrid::selectPosition(const QString &position)
{
    const int p = toWholeNumber(position);
    // Example: with 5 columns, position 7 gives column 1 and row 1.
    setCol((p - 1) % colCount());
    setRow((p - 1) / colCount());
}

bool CardGrid::hasPosition(int position) const
{
    // Only the row is checked: for a position of 1 or more the column always lies within the card.
    return position >= 1 && (position - 1) / colCount() < rowCount();
}

QString CardGrid::cellAt(int position) const
{
    if (!hasPosition(position))
        return {};
    return cell((position - 1) % colCount(), (position - 1) / colCount());
}

CardGrid::MarkStyle CardGrid::markStyle(bool right)
{
    return right ? MarkStyle { kRightFill, Qt::white } : MarkStyle { kWrongFill, kWrongText };
}

void CardGrid::drawCurrentFrame(QPainter *painter, const QRect &rect)
{
    painter->save();
    painter->setBrush(Qt::NoBrush);
    QPen pen(kFrameDark, 2);
    pen.setJoinStyle(Qt::MiterJoin);
    painter->setPen(pen);
    // The 2-pixel dark pen inset by 1 covers the outer 2 pixels; the 1-pixel white pen at 2.5
    // covers the third, filling kFrameWidth.
    painter->drawRect(QRectF(rect).adjusted(1, 1, -1, -1));
    pen.setColor(Qt::white);
    pen.setWidth(1);
    painter->setPen(pen);
    painter->drawRect(QRectF(rect).adjusted(2.5, 2.5, -2.5, -2.5));
    painter->restore();
}

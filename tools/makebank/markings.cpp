/*
 * Paints one road-marking picture. paintMarking maps area onto a fixed 200 x 100 design space. It
 * fills the verge, the two kerbs and the grey road with its white edge lines, then draws the
 * chosen marking through the small helpers. Last, it adds two faint lane arrows, except for the
 * guide arrows and the yellow grid. variant changes the verge and road shades and the phase of
 * dashed lines. The painter's state is saved on entry and restored at the end.
 */
#include "markings.h"

#include "drawing.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kWhite(245, 245, 245);
const QColor kYellow(250, 196, 0);

// Road design space: 200 x 100, the road between y 14 and 86.
constexpr qreal kTop = 14;
constexpr qreal kBottom = 86;
constexpr qreal kMiddle = 50;

// Dashes are 14 long with gaps of 12, so the pattern repeats every 26 units. Starting before x 0
// keeps a shifted pattern covering the left edge: offset 0 puts dashes at -20, 6, 32…, and offset
// 11 puts them at -9, 17, 43….
void dashedLine(QPainter &p, qreal y, const QColor &color, qreal offset)
{
    for (qreal x = -20 + offset; x < 200; x += 26)
        p.fillRect(QRectF(x, y - 1.4, 14, 2.8), color);
}

// The line is 2.8 units thick, centred on y, and spans the full 200 units of the road.
void solidLine(QPainter &p, qreal y, const QColor &color)
{
    p.fillRect(QRectF(0, y - 1.4, 200, 2.8), color);
}

// Lane arrows show which way the traffic of each lane goes.
void laneArrow(QPainter &p, qreal y, bool toRight)
{
    // Both directions use a 28-unit shaft within x 140..180, only reversed; alpha 150 keeps these
    // arrows fainter than the marking itself.
    QPainterPath shaft;
    shaft.moveTo(toRight ? 140 : 180, y);
    shaft.lineTo(toRight ? 168 : 152, y);
    drawArrow(p, shaft, 3.2, QColor(255, 255, 255, 150));
}

void guideArrow(QPainter &p, Marking marking)
{
    // y 68 is the middle of the lower lane, between kMiddle 50 and kBottom 86.
    const qreal y = 68;
    QPainterPath shaft;
    shaft.moveTo(60, y);
    if (marking == Marking::ArrowStraight) {
        shaft.lineTo(120, y);
    } else {
        // Drivers heading right have north (up) on their left.
        const qreal side = marking == Marking::ArrowLeft ? -1 : 1;
        // A turn runs straight to x 98 and then bends to end at x 106, 6 units up for ArrowLeft (y
        // 62) or 6 down for ArrowRight (y 74).
        shaft.lineTo(98, y);
        shaft.quadTo(106, y, 106, y + side * 6);
    }
    drawArrow(p, shaft, 4, kWhite);
}

void grid(QPainter &p)
{
    // The box spans x 70..130 and y 18..82, inset 4 from the road edges.
    const QRectF box(70, kTop + 4, 60, kBottom - kTop - 8);
    p.save();
    p.setClipRect(box);
    p.setPen(QPen(kYellow, 1.6));
    // Two families of slanted lines cross to form the grid; d runs from -80 so that lines entering
    // from outside the box still cover its corners, and the clip trims them to the box.
    for (qreal d = -80; d < 160; d += 10) {
        p.drawLine(QPointF(box.left() + d, box.top()), QPointF(box.left() + d + 80, box.bottom()));
        p.drawLine(QPointF(box.left() + d + 80, box.top()), QPointF(box.left() + d, box.bottom()));
    }
    p.restore();
    // The outline is drawn after restore, so it is unclipped and thicker than the grid lines.
    p.setPen(QPen(kYellow, 2.4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box);
}

} // namespace

void paintMarking(QPainter &painter, const QRectF &area, Marking marking, int variant)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(area.topLeft());
    // The scale is non-uniform when area is not 2:1.
    painter.scale(area.width() / 200, area.height() / 100);

    // variant 0..3 gives shades 78, 86, 94 and 102; variants 4..7 repeat them, and differ by the
    // dash offset instead.
    const int shade = 78 + (variant % 4) * 8;
    // The verge colour keeps changing with every variant: 110 at variant 0, 152 at variant 7.
    painter.fillRect(QRectF(0, 0, 200, 100), QColor(110 + variant * 6, 150, 90));
    // The kerbs are grey strips 4 units tall, just outside the road.
    painter.fillRect(QRectF(0, kTop - 4, 200, 4), QColor(190, 190, 185));
    painter.fillRect(QRectF(0, kBottom, 200, 4), QColor(190, 190, 185));
    painter.fillRect(QRectF(0, kTop, 200, kBottom - kTop), QColor(shade, shade, shade + 4));
    solidLine(painter, kTop + 3, kWhite);
    solidLine(painter, kBottom - 3, kWhite);

    // Gives offset 0 for variants 0..3 and 11 for variants 4..7.
    const qreal offset = (variant / 4) * 11;
    // Only white lane lines separate lanes of one direction, so only they make the upper lane's
    // arrow point right like the lower lane's.
    const bool sameDirection = marking == Marking::WhiteDashed || marking == Marking::WhiteSolid;
    switch (marking) {
    case Marking::WhiteDashed:
        dashedLine(painter, kMiddle, kWhite, offset);
        break;
    case Marking::WhiteSolid:
        solidLine(painter, kMiddle, kWhite);
        break;
    case Marking::YellowDashed:
        dashedLine(painter, kMiddle, kYellow, offset);
        break;
    case Marking::YellowSolid:
        solidLine(painter, kMiddle, kYellow);
        break;
    case Marking::DoubleYellow:
        solidLine(painter, kMiddle - 3, kYellow);
        solidLine(painter, kMiddle + 3, kYellow);
        break;
    // Markings other than lane lines are shown without a centre line, whose
    // own meaning would be a second answer.
    case Marking::Zebra:
        // Stripes start at y 20 and repeat every 8 while y < 80, giving 8 stripes.
        for (qreal y = kTop + 6; y < kBottom - 6; y += 8)
            painter.fillRect(QRectF(84, y, 32, 4.5), kWhite);
        break;
    case Marking::StopLine:
        // The line covers the lower lane only, from y 51 for 32 units.
        painter.fillRect(QRectF(118, kMiddle + 1, 4, kBottom - kMiddle - 4), kWhite);
        break;
    case Marking::ArrowStraight:
    case Marking::ArrowLeft:
    case Marking::ArrowRight:
        guideArrow(painter, marking);
        break;
    case Marking::YellowGrid:
        grid(painter);
        break;
    // The diamond is centred at (100, 68), in the lower lane.
    case Marking::CrossingAhead: {
        QPainterPath diamond;
        diamond.moveTo(80, 68);
        diamond.lineTo(100, 60);
        diamond.lineTo(120, 68);
        diamond.lineTo(100, 76);
        diamond.closeSubpath();
        painter.setPen(QPen(kWhite, 2.4));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(diamond);
        break;
    }
    }
    const bool arrows = marking != Marking::ArrowStraight && marking != Marking::ArrowLeft
        && marking != Marking::ArrowRight && marking != Marking::YellowGrid;
    if (arrows) {
        // The lane centres are at y 32 and 68; the lower lane always points right.
        laneArrow(painter, (kTop + kMiddle) / 2, sameDirection);
        laneArrow(painter, (kMiddle + kBottom) / 2, true);
    }
    painter.restore();
}

/*
 * Paints one lit instrument-panel lamp. paintIndicator fills a dark graded panel and a bezel. It
 * then moves and scales the painter so that symbol can draw the chosen Indicator in a fixed
 * -40..40 design space. Each symbol is drawn in the one colour lampColor gives it, and lampBody
 * and beams serve the four head-lamp symbols, which differ only in facing side, ray slope and a
 * wavy fog stroke. The whole picture sits between one save and restore, so transforms set inside
 * symbol do not reach the caller.
 */
#include "dashboard.h"

#include "drawing.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// These are the lamp colours returned by lampColor. The dark QColor(20, 20, 22) used below matches
// the bezel face, so strokes in it read as gaps in a symbol.
const QColor kRedLamp(255, 58, 48);
const QColor kAmberLamp(255, 176, 0);
const QColor kGreenLamp(40, 220, 90);
const QColor kBlueLamp(40, 130, 255);

// Amber goes to fuel, ABS and rear fog, blue to high beam, and green to low beam, front fog, turn
// and position lamps. Every other value falls to red, including the parking brake, hazard and door
// lamps.
QColor lampColor(Indicator indicator)
{
    switch (indicator) {
    case Indicator::LowFuel:
    case Indicator::Abs:
    case Indicator::RearFog:
        return kAmberLamp;
    case Indicator::HighBeam:
        return kBlueLamp;
    case Indicator::LowBeam:
    case Indicator::FrontFog:
    case Indicator::LeftTurn:
    case Indicator::PositionLights:
        return kGreenLamp;
    default:
        return kRedLamp;
    }
}

QPen linePen(const QColor &color, qreal width = 5)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A head lamp seen from the side, its lens facing left (-1) or right (1).
void lampBody(QPainter &p, const QColor &c, qreal side)
{
    // With side 1 the straight closing edge lies at x = -6 and the curve bulges right to about x =
    // 15. The beams, which start at side * -14, leave from the straight edge.
    QPainterPath body;
    body.moveTo(side * -6, -20);
    body.cubicTo(side * 22, -20, side * 22, 20, side * -6, 20);
    body.closeSubpath();
    p.setPen(linePen(c));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
}

// Four rays at y -14, -5, 4 and 13 run from x = side * -14 to side * -36. slope is added to each
// far end's y, so 0 keeps them level and 9 tilts them down, since y grows downwards. wave adds a
// thinner S-shaped stroke across the rays at about x = side * -25.
void beams(QPainter &p, const QColor &c, qreal side, qreal slope, bool wave)
{
    p.setPen(linePen(c));
    for (qreal y : { -14.0, -5.0, 4.0, 13.0 })
        p.drawLine(QPointF(side * -14, y), QPointF(side * -36, y + slope));
    if (wave) {
        QPainterPath w;
        w.moveTo(side * -25, -22);
        w.cubicTo(side * -19, -12, side * -31, -2, side * -25, 6);
        w.cubicTo(side * -19, 14, side * -31, 20, side * -25, 26);
        p.setPen(linePen(c, 3.5));
        p.drawPath(w);
    }
}

// Symbols drawn in a -40..40 design space.
void symbol(QPainter &p, Indicator indicator)
{
    // paintIndicator leaves the bezel's dark brush set, so the brush is cleared before the cases
    // that only stroke closed shapes.
    const QColor c = lampColor(indicator);
    p.setBrush(Qt::NoBrush);
    switch (indicator) {
    case Indicator::LowFuel:
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawRoundedRect(QRectF(-22, -26, 26, 52), 3, 3);
        p.setBrush(QColor(20, 20, 22));
        p.drawRect(QRectF(-17, -20, 16, 12));
        p.setPen(linePen(c, 4));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({ QPointF(4, -12), QPointF(14, -12), QPointF(14, 16),
            QPointF(22, 16), QPointF(22, -14), QPointF(14, -24) }));
        break;
    case Indicator::OilPressure: {
        QPainterPath can;
        can.moveTo(-30, -4);
        can.lineTo(-14, -4);
        can.lineTo(-8, -12);
        can.lineTo(6, -12);
        can.lineTo(26, -4);
        can.lineTo(14, 14);
        can.lineTo(-24, 14);
        can.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawPath(can);
        p.drawRect(QRectF(-4, -18, 6, 7));
        p.drawEllipse(QPointF(27, 10), 3.5, 5);
        break;
    }
    case Indicator::CoolantTemperature:
        p.setPen(linePen(c, 5));
        // This draws a stem with two ticks and a filled bulb. Then come two waves at y 20 and 28,
        // each split into halves that leave a gap from x -4 to 4 below the bulb.
        p.drawLine(QPointF(0, -28), QPointF(0, 6));
        p.drawLine(QPointF(0, -24), QPointF(10, -24));
        p.drawLine(QPointF(0, -14), QPointF(10, -14));
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(QPointF(0, 10), 7, 7);
        p.setPen(linePen(c, 3.5));
        p.setBrush(Qt::NoBrush);
        for (qreal y : { 20.0, 28.0 }) {
            QPainterPath wave;
            wave.moveTo(-28, y);
            wave.cubicTo(-20, y - 6, -12, y + 6, -4, y);
            wave.moveTo(4, y);
            wave.cubicTo(12, y - 6, 20, y + 6, 28, y);
            p.drawPath(wave);
        }
        break;
    case Indicator::Charging:
        p.setPen(linePen(c, 4));
        p.drawRect(QRectF(-30, -16, 60, 36));
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawRect(QRectF(-24, -23, 10, 7));
        p.drawRect(QRectF(14, -23, 10, 7));
        p.setPen(linePen(c, 4));
        p.drawLine(QPointF(-24, 2), QPointF(-12, 2));
        p.drawLine(QPointF(-18, -4), QPointF(-18, 8));
        p.drawLine(QPointF(12, 2), QPointF(24, 2));
        break;
    case Indicator::ParkingBrake:
    case Indicator::Abs:
        // Both draw a circle flanked by two 100° arcs. Qt counts arc angles in sixteenths of a
        // degree, so 130 * 16 starts the left arc at 130° and -50 * 16 starts the right one at
        // -50°. Only the letters and their box differ: a wide 30 by 16 box for three letters, a
        // tall 18 by 26 box for one.
        p.setPen(linePen(c, 4.5));
        p.drawEllipse(QPointF(0, 0), 22, 22);
        p.drawArc(QRectF(-34, -28, 56, 56), 130 * 16, 100 * 16);
        p.drawArc(QRectF(-22, -28, 56, 56), -50 * 16, 100 * 16);
        drawGlyphs(p,
            indicator == Indicator::Abs ? QRectF(-15, -8, 30, 16) : QRectF(-9, -13, 18, 26),
            indicator == Indicator::Abs ? QStringLiteral("ABS") : QStringLiteral("P"), c);
        break;
    case Indicator::SeatBelt:
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(QPointF(2, -24), 7, 7);
        p.setPen(linePen(c, 9));
        p.drawPolyline(
            QPolygonF({ QPointF(0, -12), QPointF(-4, 12), QPointF(14, 14), QPointF(18, 30) }));
        p.setPen(linePen(QColor(20, 20, 22), 3));
        p.drawLine(QPointF(-10, -10), QPointF(10, 10));
        p.setPen(linePen(c, 3));
        p.drawLine(QPointF(-14, -14), QPointF(14, 14));
        break;
    case Indicator::HighBeam:
        lampBody(p, c, 1);
        beams(p, c, 1, 0, false);
        break;
    case Indicator::LowBeam:
        lampBody(p, c, 1);
        beams(p, c, 1, 9, false);
        break;
    case Indicator::FrontFog:
        lampBody(p, c, 1);
        beams(p, c, 1, 9, true);
        break;
    case Indicator::RearFog:
        lampBody(p, c, -1);
        beams(p, c, -1, 0, true);
        break;
    case Indicator::LeftTurn: {
        QPainterPath arrow;
        arrow.moveTo(-32, 0);
        arrow.lineTo(-8, -20);
        arrow.lineTo(-8, -9);
        arrow.lineTo(28, -9);
        arrow.lineTo(28, 9);
        arrow.lineTo(-8, 9);
        arrow.lineTo(-8, 20);
        arrow.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawPath(arrow);
        break;
    }
    case Indicator::Hazard: {
        QPainterPath outer;
        outer.moveTo(0, -30);
        outer.lineTo(30, 24);
        outer.lineTo(-30, 24);
        outer.closeSubpath();
        p.setPen(linePen(c, 5));
        p.drawPath(outer);
        // The scale and translate are not undone here, and paintIndicator's restore clears them.
        // The translate works in scaled units, so it moves the inner triangle down by 8 * 0.45 =
        // 3.6 design units, and the inner pen of 9 scales to about 4.
        p.scale(0.45, 0.45);
        p.translate(0, 8);
        p.setPen(linePen(c, 9));
        p.drawPath(outer);
        break;
    }
    case Indicator::PositionLights:
        for (qreal side : { -1.0, 1.0 }) {
            // Each lamp is drawn between save and restore so the two translates and scales don't
            // stack. The half-disc arc starts at -90° for the right lamp and at 90° for the left,
            // so each bulges away from the centre.
            p.save();
            p.translate(side * 8, 0);
            p.scale(0.7, 0.7);
            p.setPen(linePen(c, 6));
            p.drawArc(QRectF(-18, -20, 36, 40), side > 0 ? -90 * 16 : 90 * 16, 180 * 16);
            p.drawLine(QPointF(0, -20), QPointF(0, 20));
            // Rays leave the lamps outwards.
            for (qreal y : { -12.0, 0.0, 12.0 })
                p.drawLine(QPointF(side * 24, y), QPointF(side * 36, y * 1.3));
            p.restore();
        }
        break;
    case Indicator::DoorOpen:
        p.setPen(linePen(c, 4.5));
        p.drawRoundedRect(QRectF(-14, -30, 28, 60), 9, 9);
        p.drawLine(QPointF(14, -4), QPointF(28, -16));
        p.drawLine(QPointF(-14, -4), QPointF(-28, -16));
        p.drawLine(QPointF(-10, -14), QPointF(10, -14));
        break;
    }
}

} // namespace

// Each variant step lightens the gradient's top colour, red by 3 and green by 2, and variant also
// places the symbol: even values centre it, odd ones put it 30% across the bezel. The bezel is
// inset 6% of the width and 10% of the height on each side. The symbol spans 80% of the bezel's
// height, so size / 80 maps the 80-unit design span onto it. Example: a 200 by 100 area gives a
// 176 by 80 bezel, size 64 and scale 0.8.
void paintIndicator(QPainter &painter, const QRectF &area, Indicator indicator, int variant)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient panel(area.topLeft(), area.bottomLeft());
    panel.setColorAt(0, QColor(44 + variant * 3, 46 + variant * 2, 52));
    panel.setColorAt(1, QColor(14, 14, 18));
    painter.fillRect(area, panel);
    const QRectF bezel = area.adjusted(
        area.width() * 0.06, area.height() * 0.1, -area.width() * 0.06, -area.height() * 0.1);
    painter.setPen(QPen(QColor(120, 124, 132), 2));
    painter.setBrush(QColor(20, 20, 22));
    painter.drawRoundedRect(bezel, bezel.height() * 0.18, bezel.height() * 0.18);

    const qreal size = bezel.height() * 0.8;
    const qreal x = variant % 2 == 0 ? bezel.center().x() : bezel.left() + bezel.width() * 0.3;
    painter.translate(x, bezel.center().y());
    painter.scale(size / 80, size / 80);
    symbol(painter, indicator);
    painter.restore();
}

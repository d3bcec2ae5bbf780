/*
 * Draws road signs as vector pictures in a fixed design space centred on the origin. paintSign
 * scales and centres that space in the caller's box. It then picks the face family from the sign's
 * position in the Sign enum, so the grouping in signs.h decides which drawing code runs. Each
 * family function draws its face and then its symbol. The symbols are built from small path
 * helpers such as turnShaft and uTurnShaft, which are handed to drawArrow, together with the
 * shared figures from drawing.h.
 */
#include "signs.h"

#include "drawing.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

// These are the palette shared by every face and symbol below.
const QColor kRed(206, 17, 38);
const QColor kBlue(0, 86, 168);
const QColor kYellow(255, 206, 0);
const QColor kBlack(24, 24, 24);
const QColor kGrey(120, 120, 120);
const QColor kWhite(Qt::white);

// Every face is drawn in a design space of -50..50 on both axes.

void prohibitionFace(QPainter &p)
{
    // This is a white disc of radius 50 with a thin grey outline. The red ring runs from radius 48
    // in to 37, and the white field inside it is 74 across.
    p.setPen(QPen(QColor(160, 160, 160), 0.6));
    p.setBrush(kWhite);
    p.drawEllipse(QPointF(0, 0), 50, 50);
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawEllipse(QPointF(0, 0), 48, 48);
    p.setBrush(kWhite);
    p.drawEllipse(QPointF(0, 0), 37, 37);
}

// The red bar of a prohibition, from top left to bottom right.
void prohibitionBar(QPainter &p)
{
    p.save();
    // In Qt's y-down coordinates a +45° rotation sends the x axis down and to the right. The
    // 75-long rectangle therefore spans the 74-wide white field diagonally. save and restore keep
    // the rotation from leaking out.
    p.rotate(45);
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawRect(QRectF(-37.5, -4.5, 75, 9));
    p.restore();
}

void instructionFace(QPainter &p)
{
    p.setPen(QPen(QColor(160, 160, 160), 0.6));
    p.setBrush(kWhite);
    p.drawEllipse(QPointF(0, 0), 50, 50);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawEllipse(QPointF(0, 0), 47.5, 47.5);
}

// The inner yellow triangle's centre lies at about (0, 9).
void warningFace(QPainter &p)
{
    // The apex moves in by twice the inset and the base by the inset, as fits an equilateral
    // triangle whose incentre lies twice as far from a vertex as from a side. half = height/√3
    // keeps the triangle equilateral. Inset 0 gives apex -43, base 37 and half ≈ 46.2. Inset 6.5
    // gives -30, 30.5 and ≈ 34.9.
    auto triangle = [](qreal inset) {
        const qreal top = -43 + inset * 2;
        const qreal bottom = 37 - inset;
        const qreal half = (bottom - top) / qSqrt(3.0);
        QPainterPath path;
        path.moveTo(0, top);
        path.lineTo(half, bottom);
        path.lineTo(-half, bottom);
        path.closeSubpath();
        return path;
    };
    // The 6-wide round-joined pen rounds the black corners and adds 3 outside the path.
    p.setPen(QPen(kBlack, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kBlack);
    p.drawPath(triangle(0));
    p.setPen(QPen(kYellow, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kYellow);
    p.drawPath(triangle(6.5));
}

QPainterPath upArrowShaft(qreal x, qreal bottom, qreal top)
{
    QPainterPath path;
    // The path runs from bottom to top, so its end point is the upper one.
    path.moveTo(x, bottom);
    path.lineTo(x, top);
    return path;
}

// A shaft going up from the bottom and turning towards side (-1 left, 1 right).
QPainterPath turnShaft(qreal side, qreal x, qreal bottom, qreal turnY, qreal reach)
{
    // The path climbs to 10 below turnY, bends through a quadratic curve into the horizontal, and
    // then runs out to reach on the given side. turnShaft(-1, 8, 30, -6, 20) goes (8,30) → (8,4) →
    // curve to (-2,-6) → (-12,-6).
    QPainterPath path;
    path.moveTo(x, bottom);
    path.lineTo(x, turnY + 10);
    path.quadTo(x, turnY, x + side * 10, turnY);
    path.lineTo(x + side * reach, turnY);
    return path;
}

QPainterPath uTurnShaft(qreal width)
{
    QPainterPath path;
    // The right leg rises from y 28 to -6. The arc is centred at (0,-6) with radius width/2 and
    // sweeps 180° counterclockwise over the top. The path then drops a shorter left leg to y 6.
    // With width 24, the legs are at x ±12 and the top of the arc is at y -18.
    path.moveTo(width / 2, 28);
    path.lineTo(width / 2, -6);
    path.arcTo(QRectF(-width / 2, -6 - width / 2, width, width), 0, 180);
    path.lineTo(-width / 2, 6);
    return path;
}

void speedNumber(QPainter &p, int value, const QColor &color, qreal width)
{
    // The text box is 34 high and centred. Callers widen it for three-digit values.
    drawGlyphs(p, QRectF(-width / 2, -17, width, 34), QString::number(value), color);
}

QString metres(int decimetres)
{
    // The value is in decimetres: 45 gives "4.5m" and 30 gives "3m".
    return decimetres % 10 == 0
        ? QStringLiteral("%1m").arg(decimetres / 10)
        : QStringLiteral("%1.%2m").arg(decimetres / 10).arg(decimetres % 10);
}

void heightLimit(QPainter &p, int decimetres)
{
    drawGlyphs(p, QRectF(-25, -11, 50, 22), metres(decimetres), kBlack);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlack);
    // The triangles point inward at the text, with apexes at y ∓17, just beyond the text box's
    // ±11.
    p.drawPolygon(QPolygonF({ QPointF(-8, -30), QPointF(8, -30), QPointF(0, -17) }));
    p.drawPolygon(QPolygonF({ QPointF(-8, 30), QPointF(8, 30), QPointF(0, 17) }));
}

void widthLimit(QPainter &p, int decimetres)
{
    drawGlyphs(p, QRectF(-17, -12, 34, 24), metres(decimetres), kBlack);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlack);
    // This is the horizontal counterpart: apexes at x ±21, pointing in at the 34-wide text.
    p.drawPolygon(QPolygonF({ QPointF(-33, -8), QPointF(-33, 8), QPointF(-21, 0) }));
    p.drawPolygon(QPolygonF({ QPointF(33, -8), QPointF(33, 8), QPointF(21, 0) }));
}

void overtakingCars(QPainter &p, const QColor &left, const QColor &right)
{
    // The two 27-square car fronts sit 6 apart about the centre, each in its own colour.
    drawCarFront(p, QRectF(-30, -13, 27, 27), left, kWhite);
    drawCarFront(p, QRectF(3, -13, 27, 27), right, kWhite);
}

// Thin diagonal lines of the "end of" signs, bottom left to top right.
void endLines(QPainter &p)
{
    p.save();
    // The clip to radius 45 keeps the stripes inside the black ring at 46. Being inside
    // save/restore, the clip ends with this function.
    p.setClipPath([] {
        QPainterPath disc;
        disc.addEllipse(QPointF(0, 0), 45, 45);
        return disc;
    }());
    p.setPen(QPen(kBlack, 2.2));
    // Five parallel lines, shifted 7 along both axes, climb to the upper right in y-down
    // coordinates.
    for (int i = -2; i <= 2; ++i) {
        const qreal shift = i * 7.0;
        p.drawLine(QPointF(-40 + shift, 40 + shift), QPointF(40 + shift, -40 + shift));
    }
    p.restore();
}

void endFace(QPainter &p)
{
    p.setPen(QPen(QColor(160, 160, 160), 0.6));
    p.setBrush(kWhite);
    p.drawEllipse(QPointF(0, 0), 50, 50);
    p.setPen(QPen(kBlack, 2.5));
    p.drawEllipse(QPointF(0, 0), 46, 46);
}

void octagon(QPainter &p)
{
    QPolygonF outer;
    for (int i = 0; i < 8; ++i) {
        // Starting at 22.5° and stepping 45° places flat edges at the top, bottom and sides, with
        // the vertices at radius 50.
        const qreal angle = qDegreesToRadians(22.5 + 45 * i);
        outer << QPointF(50 * qCos(angle), 50 * qSin(angle));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    p.drawPolygon(outer);
    QTransform shrink;
    // Scaling about the origin works because the polygon is centred there. The red at 0.92 leaves
    // a white rim of about 4 at each vertex.
    shrink.scale(0.92, 0.92);
    p.setBrush(kRed);
    p.drawPolygon(shrink.map(outer));
    drawGlyphs(p, QRectF(-26, -26, 52, 52), QStringLiteral("停"), kWhite);
}

void yieldFace(QPainter &p)
{
    // The triangle is inverted. An inset moves the top edge down by inset, pulls the sides in by
    // about √3 × inset, and lifts the apex by 2 × inset. The white inner triangle at inset 10
    // leaves a red band.
    auto triangle = [](qreal inset) {
        QPainterPath path;
        path.moveTo(-50 + inset * 1.73, -42 + inset);
        path.lineTo(50 - inset * 1.73, -42 + inset);
        path.lineTo(0, 44 - inset * 2);
        path.closeSubpath();
        return path;
    };
    p.setPen(QPen(kRed, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kRed);
    p.drawPath(triangle(0));
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    p.drawPath(triangle(10));
    drawGlyphs(p, QRectF(-15, -28, 30, 30), QStringLiteral("让"), kBlack);
}

void prohibition(QPainter &p, const RoadSign &roadSign)
{
    // No Entry has no ring: it is a full red disc with a white horizontal bar.
    if (roadSign.kind == Sign::NoEntry) {
        p.setPen(QPen(QColor(160, 160, 160), 0.6));
        p.setBrush(kRed);
        p.drawEllipse(QPointF(0, 0), 50, 50);
        p.setPen(Qt::NoPen);
        p.setBrush(kWhite);
        p.drawRect(QRectF(-34, -8, 68, 16));
        return;
    }
    // The parking signs show a blue field inside the red ring. One bar marks NoLongParking.
    // NoParking rotates a further 90° and adds a crossing bar; that rotation stays on the painter
    // until paintSign restores it.
    if (roadSign.kind == Sign::NoParking || roadSign.kind == Sign::NoLongParking) {
        p.setPen(QPen(QColor(160, 160, 160), 0.6));
        p.setBrush(kRed);
        p.drawEllipse(QPointF(0, 0), 50, 50);
        p.setPen(Qt::NoPen);
        p.setBrush(kBlue);
        p.drawEllipse(QPointF(0, 0), 39, 39);
        prohibitionBar(p);
        if (roadSign.kind == Sign::NoParking) {
            p.rotate(90);
            prohibitionBar(p);
        }
        return;
    }
    // The end-of signs draw their contents in grey on a plain black-ringed face and lay the
    // stripes over them.
    if (roadSign.kind == Sign::EndSpeedLimit || roadSign.kind == Sign::EndNoOvertaking) {
        endFace(p);
        if (roadSign.kind == Sign::EndSpeedLimit)
            speedNumber(p, roadSign.value, kGrey, roadSign.value >= 100 ? 52 : 40);
        else
            overtakingCars(p, kGrey, kGrey);
        endLines(p);
        return;
    }

    prohibitionFace(p);
    // A symbol gets the red bar unless its case clears this flag. Number and text limits, no
    // overtaking and the empty no-through-traffic ring show without a bar.
    bool barred = true;
    switch (roadSign.kind) {
    case Sign::NoThroughTraffic:
        barred = false;
        break;
    case Sign::NoMotorVehicles:
        drawCarSide(p, QRectF(-28, -14, 56, 28), kBlack, kWhite);
        break;
    case Sign::NoTrucks:
        drawTruckSide(p, QRectF(-29, -16, 58, 32), kBlack, kWhite);
        break;
    case Sign::NoBicycles:
        drawBicycle(p, QRectF(-28, -18, 56, 36), kBlack);
        break;
    case Sign::NoPedestrians:
        drawWalker(p, QRectF(-16, -28, 32, 56), kBlack);
        break;
    case Sign::NoLeftTurn:
        // The shaft starts right of centre (x 8) and ends at -12, so the turn as a whole sits
        // roughly centred in the ring.
        drawArrow(p, turnShaft(-1, 8, 30, -6, 20), 9, kBlack);
        break;
    case Sign::NoRightTurn:
        drawArrow(p, turnShaft(1, -8, 30, -6, 20), 9, kBlack);
        break;
    case Sign::NoStraight:
        drawArrow(p, upArrowShaft(0, 30, -12), 10, kBlack);
        break;
    case Sign::NoLeftRightTurn: {
        drawArrow(p, turnShaft(-1, 0, 30, -6, 18), 8, kBlack);
        drawArrow(p, turnShaft(1, 0, 30, -6, 18), 8, kBlack);
        break;
    }
    case Sign::NoUTurn:
        drawArrow(p, uTurnShaft(24), 8, kBlack);
        break;
    case Sign::NoOvertaking:
        overtakingCars(p, kRed, kBlack);
        barred = false;
        break;
    case Sign::NoHorn:
        drawHorn(p, QRectF(-28, -17, 56, 34), kBlack);
        break;
    case Sign::SpeedLimit:
        speedNumber(p, roadSign.value, kBlack, roadSign.value >= 100 ? 52 : 40);
        barred = false;
        break;
    case Sign::HeightLimit:
        heightLimit(p, roadSign.value);
        barred = false;
        break;
    case Sign::WidthLimit:
        widthLimit(p, roadSign.value);
        barred = false;
        break;
    case Sign::WeightLimit:
        drawGlyphs(p, QRectF(-24, -14, 48, 28), QStringLiteral("%1t").arg(roadSign.value), kBlack);
        barred = false;
        break;
    case Sign::CheckPoint:
        drawGlyphs(p, QRectF(-27, -13, 54, 26), QStringLiteral("检查"), kBlack);
        barred = false;
        break;
    default:
        break;
    }
    if (barred)
        prohibitionBar(p);
}

// Warning symbols, black, centred about (0, 14).
void warningSymbol(QPainter &p, Sign sign)
{
    // This is the default road width in design units for the junction and bend shapes.
    const qreal road = 8;
    QPainterPath path;
    switch (sign) {
    case Sign::SharpLeft:
    case Sign::SharpRight: {
        const qreal side = sign == Sign::SharpLeft ? -1 : 1;
        // For SharpLeft (side -1), the road rises at x 8 to y 14 and then curves across to
        // (-10,2). SharpRight mirrors this.
        path.moveTo(side * -8, 34);
        path.lineTo(side * -8, 14);
        path.quadTo(side * -8, 2, side * 4, 2);
        path.lineTo(side * 10, 2);
        drawArrow(p, path, road, kBlack);
        break;
    }
    case Sign::ReverseBend:
        path.moveTo(8, 34);
        path.lineTo(8, 24);
        path.cubicTo(8, 14, -10, 18, -10, 6);
        path.lineTo(-10, -2);
        drawArrow(p, path, 7, kBlack);
        break;
    case Sign::WindingRoad:
        path.moveTo(-2, 34);
        path.cubicTo(14, 28, 14, 20, 0, 16);
        path.cubicTo(-14, 12, -14, 4, 0, -2);
        path.lineTo(2, -3);
        drawArrow(p, path, 6, kBlack);
        break;
    case Sign::Crossroads:
        p.fillRect(QRectF(-road / 2, -8, road, 44), kBlack);
        p.fillRect(QRectF(-24, 10, 48, road), kBlack);
        break;
    case Sign::TJunction:
        p.fillRect(QRectF(-road / 2, 0, road, 36), kBlack);
        p.fillRect(QRectF(-24, -6, 48, road), kBlack);
        break;
    case Sign::SideRoadLeft:
    case Sign::SideRoadRight: {
        const qreal side = sign == Sign::SideRoadLeft ? -1 : 1;
        p.fillRect(QRectF(-road / 2, -8, road, 44), kBlack);
        p.fillRect(side < 0 ? QRectF(-24, 12, 24, road) : QRectF(0, 12, 24, road), kBlack);
        break;
    }
    case Sign::YJunction:
        // A flat cap and a mitre join give the fork's branches square ends and a sharp crotch. The
        // second moveTo restarts the path at the fork point.
        p.setPen(QPen(kBlack, road, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        path.moveTo(0, 36);
        path.lineTo(0, 16);
        path.lineTo(-16, -4);
        path.moveTo(0, 16);
        path.lineTo(16, -4);
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        break;
    case Sign::RoundaboutAhead:
        for (int i = 0; i < 3; ++i) {
            p.save();
            // Translating before rotating turns each 70° arc about (0,14), the symbol centre, so
            // the three arcs sit 120° apart around it.
            p.translate(0, 14);
            p.rotate(i * 120);
            QPainterPath arc;
            arc.arcMoveTo(QRectF(-15, -15, 30, 30), 200);
            arc.arcTo(QRectF(-15, -15, 30, 30), 200, 70);
            drawArrow(p, arc, 5.5, kBlack);
            p.restore();
        }
        break;
    case Sign::Children:
        drawWalker(p, QRectF(-22, -4, 22, 40), kBlack);
        drawWalker(p, QRectF(2, 8, 16, 28), kBlack);
        break;
    case Sign::Pedestrians:
        drawWalker(p, QRectF(-12, -6, 24, 42), kBlack);
        break;
    case Sign::Cyclists:
        drawBicycle(p, QRectF(-22, 2, 44, 30), kBlack);
        break;
    case Sign::SteepUp:
    case Sign::SteepDown: {
        const qreal side = sign == Sign::SteepUp ? 1 : -1;
        QPainterPath slope;
        slope.moveTo(-26, 36);
        slope.lineTo(26, 36);
        slope.lineTo(side * 26, 8);
        slope.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(kBlack);
        p.drawPath(slope);
        p.save();
        // The car is moved onto the slope's face and tilted by -28° × side, which matches the
        // wedge rising towards side.
        p.translate(side * 2, 15);
        p.rotate(side * -28);
        drawCarSide(p, QRectF(-13, -8, 26, 13), kBlack, kYellow);
        p.restore();
        break;
    }
    case Sign::NarrowBoth:
    case Sign::NarrowLeft:
    case Sign::NarrowRight: {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kBlack, 5, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        // NarrowBoth sets both flags, while NarrowLeft and NarrowRight each keep the opposite edge
        // straight. A narrowed edge jogs 9 inward between y 22 and 12.
        const bool left = sign != Sign::NarrowRight;
        const bool right = sign != Sign::NarrowLeft;
        QPainterPath edges;
        edges.moveTo(-16, 38);
        edges.lineTo(-16, 22);
        edges.lineTo(left ? -7 : -16, 12);
        edges.lineTo(left ? -7 : -16, -4);
        edges.moveTo(16, 38);
        edges.lineTo(16, 22);
        edges.lineTo(right ? 7 : 16, 12);
        edges.lineTo(right ? 7 : 16, -4);
        p.drawPath(edges);
        break;
    }
    case Sign::TwoWayTraffic:
        drawArrow(p, upArrowShaft(-9, 34, 4), 6, kBlack);
        // The right shaft is built from top to bottom, the reverse of the left one, so the two run
        // in opposite directions.
        path.moveTo(9, -6);
        path.lineTo(9, 24);
        drawArrow(p, path, 6, kBlack);
        break;
    case Sign::SignalsAhead:
        p.setPen(Qt::NoPen);
        p.setBrush(kBlack);
        p.drawRoundedRect(QRectF(-9, -8, 18, 44), 4, 4);
        p.setBrush(kRed);
        p.drawEllipse(QPointF(0, 0), 5, 5);
        p.setBrush(QColor(255, 170, 0));
        p.drawEllipse(QPointF(0, 14), 5, 5);
        p.setBrush(QColor(0, 160, 80));
        p.drawEllipse(QPointF(0, 28), 5, 5);
        break;
    case Sign::Tunnel: {
        QPainterPath arch;
        arch.moveTo(-24, 36);
        arch.lineTo(-24, 12);
        // The outer arc sweeps -180° from the left over the top. The inner arc comes back over the
        // top in the opposite sense. The one closed outline therefore leaves the tunnel mouth
        // unfilled.
        arch.arcTo(QRectF(-24, -12, 48, 48), 180, -180);
        arch.lineTo(24, 36);
        arch.lineTo(12, 36);
        arch.lineTo(12, 14);
        arch.arcTo(QRectF(-12, 2, 24, 24), 0, 180);
        arch.lineTo(-12, 36);
        arch.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(kBlack);
        p.drawPath(arch);
        break;
    }
    case Sign::GuardedRailway:
        p.setPen(Qt::NoPen);
        p.setBrush(kBlack);
        for (qreal x : { -22.0, -8.0, 8.0, 22.0 })
            p.drawRect(QRectF(x - 2.5, 4, 5, 32));
        p.drawRect(QRectF(-28, 8, 56, 6));
        p.drawRect(QRectF(-28, 22, 56, 6));
        break;
    case Sign::UnguardedRailway:
        p.setPen(Qt::NoPen);
        p.setBrush(kBlack);
        p.drawRect(QRectF(-26, 12, 34, 14));
        p.drawRect(QRectF(6, 2, 18, 24));
        p.drawRect(QRectF(-22, 2, 7, 10));
        p.drawEllipse(QPointF(-18, -3), 6, 5);
        for (qreal x : { -18.0, -4.0, 14.0 })
            p.drawEllipse(QPointF(x, 30), 6, 6);
        p.setBrush(kYellow);
        p.drawRect(QRectF(10, 6, 10, 8));
        break;
    case Sign::Slow:
        drawGlyphs(p, QRectF(-16, -4, 32, 34), QStringLiteral("慢"), kBlack);
        break;
    case Sign::Danger:
        drawGlyphs(p, QRectF(-10, -6, 20, 40), QStringLiteral("!"), kBlack);
        break;
    case Sign::BumpyRoad:
        p.setPen(Qt::NoPen);
        p.setBrush(kBlack);
        path.moveTo(-28, 32);
        path.lineTo(-22, 32);
        path.quadTo(-14, 14, -6, 32);
        path.lineTo(6, 32);
        path.quadTo(14, 14, 22, 32);
        path.lineTo(28, 32);
        path.lineTo(28, 36);
        path.lineTo(-28, 36);
        path.closeSubpath();
        p.drawPath(path);
        break;
    case Sign::Village: {
        p.setPen(Qt::NoPen);
        p.setBrush(kBlack);
        // Each house is w by 0.8w. Its roof overhangs by 0.15w on each side and peaks 0.55w above
        // the walls.
        auto house = [&p](qreal x, qreal y, qreal w) {
            p.drawRect(QRectF(x, y, w, w * 0.8));
            p.drawPolygon(QPolygonF({ QPointF(x - w * 0.15, y), QPointF(x + w / 2, y - w * 0.55),
                QPointF(x + w * 1.15, y) }));
        };
        house(-24, 16, 20);
        house(4, 8, 22);
        break;
    }
    default:
        break;
    }
}

void instructionSymbol(QPainter &p, const RoadSign &roadSign)
{
    QPainterPath path;
    switch (roadSign.kind) {
    case Sign::GoStraight:
        drawArrow(p, upArrowShaft(0, 32, -14), 11, kWhite);
        break;
    case Sign::TurnLeft:
        drawArrow(p, turnShaft(-1, 10, 32, -4, 22), 10, kWhite);
        break;
    case Sign::TurnRight:
        drawArrow(p, turnShaft(1, -10, 32, -4, 22), 10, kWhite);
        break;
    case Sign::StraightOrLeft:
        drawArrow(p, upArrowShaft(8, 32, -18), 9, kWhite);
        // Both arrows share the base at x 8. The turn branch leaves at y 4, below the straight
        // shaft's tip at -18.
        drawArrow(p, turnShaft(-1, 8, 32, 4, 26), 9, kWhite);
        break;
    case Sign::StraightOrRight:
        drawArrow(p, upArrowShaft(-8, 32, -18), 9, kWhite);
        drawArrow(p, turnShaft(1, -8, 32, 4, 26), 9, kWhite);
        break;
    case Sign::LeftOrRight:
        drawArrow(p, turnShaft(-1, 0, 32, -2, 20), 9, kWhite);
        drawArrow(p, turnShaft(1, 0, 32, -2, 20), 9, kWhite);
        break;
    case Sign::KeepRight:
    case Sign::KeepLeft: {
        const qreal side = roadSign.kind == Sign::KeepRight ? 1 : -1;
        // KeepRight (side 1) runs from upper left (-16,-18) to lower right (10,12). KeepLeft
        // mirrors it.
        path.moveTo(side * -16, -18);
        path.lineTo(side * 10, 12);
        drawArrow(p, path, 10, kWhite);
        break;
    }
    case Sign::Roundabout:
        // Unlike the warning roundabout, these arcs turn about the origin because instruction
        // symbols are centred there.
        for (int i = 0; i < 3; ++i) {
            p.save();
            p.rotate(i * 120);
            QPainterPath arc;
            arc.arcMoveTo(QRectF(-24, -24, 48, 48), 210);
            arc.arcTo(QRectF(-24, -24, 48, 48), 210, 75);
            drawArrow(p, arc, 8, kWhite);
            p.restore();
        }
        break;
    case Sign::SoundHorn:
        drawHorn(p, QRectF(-30, -18, 60, 36), kWhite);
        break;
    case Sign::MotorVehicles:
        drawCarSide(p, QRectF(-30, -15, 60, 30), kWhite, kBlue);
        break;
    case Sign::Bicycles:
        drawBicycle(p, QRectF(-30, -19, 60, 38), kWhite);
        break;
    case Sign::Walk:
        drawWalker(p, QRectF(-17, -30, 34, 60), kWhite);
        break;
    case Sign::UTurnAllowed:
        drawArrow(p, uTurnShaft(28), 9, kWhite);
        break;
    case Sign::MinimumSpeed:
        speedNumber(p, roadSign.value, kWhite, roadSign.value >= 100 ? 56 : 44);
        break;
    default:
        break;
    }
}

void indication(QPainter &p, const RoadSign &roadSign)
{
    // A wide face is 100 by 60, which fills paintSign's wide design box; the others are 88 square.
    // The blue is inset 2.5, leaving a white rim.
    const QRectF face
        = isWideSign(roadSign.kind) ? QRectF(-50, -30, 100, 60) : QRectF(-44, -44, 88, 88);
    p.setPen(QPen(QColor(160, 160, 160), 0.6));
    p.setBrush(kWhite);
    p.drawRoundedRect(face, 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawRoundedRect(face.adjusted(2.5, 2.5, -2.5, -2.5), 3.5, 3.5);
    switch (roadSign.kind) {
    case Sign::Parking:
        drawGlyphs(p, QRectF(-24, -30, 48, 60), QStringLiteral("P"), kWhite);
        break;
    case Sign::OneWayStraight: {
        QPainterPath shaft;
        shaft.moveTo(-38, 6);
        shaft.lineTo(20, 6);
        drawArrow(p, shaft, 12, kWhite);
        drawGlyphs(p, QRectF(-34, -22, 40, 16), QStringLiteral("单行路"), kWhite);
        break;
    }
    case Sign::PedestrianCrossing: {
        QPainterPath triangle;
        triangle.moveTo(0, -36);
        triangle.lineTo(36, 30);
        triangle.lineTo(-36, 30);
        triangle.closeSubpath();
        p.setBrush(kWhite);
        p.drawPath(triangle);
        p.setBrush(kBlack);
        for (int i = 0; i < 4; ++i)
            p.drawRect(QRectF(-24 + i * 13, 22, 8, 4));
        drawWalker(p, QRectF(-10, -16, 20, 36), kBlack);
        break;
    }
    default:
        break;
    }
}

bool isProhibition(Sign sign)
{
    // This and the two tests below depend on the enum's order in signs.h. Moving a kind outside
    // its group changes which face it gets. Kinds after MinimumSpeed fail all three tests and fall
    // through to indication.
    return sign <= Sign::CheckPoint;
}

bool isWarning(Sign sign)
{
    return sign >= Sign::SharpLeft && sign <= Sign::Village;
}

bool isInstruction(Sign sign)
{
    return sign >= Sign::GoStraight && sign <= Sign::MinimumSpeed;
}

} // namespace

bool isWideSign(Sign sign)
{
    return sign == Sign::OneWayStraight;
}

void paintSign(QPainter &painter, const QRectF &box, const RoadSign &roadSign)
{
    // The design space is 100 wide and either 100 or 60 high. The smaller of the two ratios lets
    // the whole face fit the box. For a 155-by-93 wide box both ratios are 1.55; for a 93-square
    // box the scale is 0.93.
    const qreal height = isWideSign(roadSign.kind) ? 60 : 100;
    const qreal scale = qMin(box.width() / 100, box.height() / height);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(box.center());
    painter.scale(scale, scale);
    // Stop and Yield lie inside the prohibition range, so they must be tested before
    // isProhibition.
    if (roadSign.kind == Sign::Stop) {
        octagon(painter);
    } else if (roadSign.kind == Sign::Yield) {
        yieldFace(painter);
    } else if (isProhibition(roadSign.kind)) {
        prohibition(painter, roadSign);
    } else if (isWarning(roadSign.kind)) {
        warningFace(painter);
        // The symbols are drawn about (0, 14); this seats them in the
        // yellow field.
        painter.translate(0, 9);
        // Together with the translations, this maps a symbol point y to (y - 14) × 0.85 + 9. The
        // symbol centre (0,14) lands at (0,9), and y 36 lands at about 27.7.
        painter.scale(0.85, 0.85);
        painter.translate(0, -14);
        warningSymbol(painter, roadSign.kind);
    } else if (isInstruction(roadSign.kind)) {
        instructionFace(painter);
        instructionSymbol(painter, roadSign);
    } else {
        indication(painter, roadSign);
    }
    // This restore also undoes any transform a face function left behind, such as NoParking's
    // extra rotation.
    painter.restore();
}

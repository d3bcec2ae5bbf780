/*
 * Paints traffic signals. paintLight picks a design size, scales the painter to fit box, and draws
 * either a three-lamp head through signalHead or a square lane signal through laneSignal.
 * signalHead places the red, yellow and green lamps 48 units apart along one axis and hands each
 * lamp its colour and a Lamp shape. Each Light value therefore only chooses which lamp is lit and
 * how. Unlit lamps take a dimmed form of their own colour, and arrows come from drawArrow.
 */
#include "lights.h"

#include "drawing.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

const QColor kRedLit(255, 40, 30);
const QColor kYellowLit(255, 190, 0);
const QColor kGreenLit(0, 220, 110);

enum class Lamp { Off, Disc, Left, Straight, Right };

QColor dim(const QColor &color)
{
    // Each channel becomes one fifth plus 20, so lit red (255, 40, 30) dims to (71, 28, 26).
    return QColor(color.red() / 5 + 20, color.green() / 5 + 20, color.blue() / 5 + 20);
}

// One lamp of radius 20 at the origin.
void lamp(QPainter &p, const QColor &color, Lamp shape)
{
    p.setPen(QPen(QColor(70, 70, 70), 1.5));
    p.setBrush(QColor(18, 18, 18));
    p.drawEllipse(QPointF(0, 0), 20, 20);
    p.setPen(Qt::NoPen);
    if (shape == Lamp::Off) {
        p.setBrush(dim(color));
        p.drawEllipse(QPointF(0, 0), 17, 17);
        return;
    }
    if (shape == Lamp::Disc) {
        // The glow's centre sits up-left of the lamp's centre, so the lighter spot is off-centre.
        QRadialGradient glow(QPointF(-4, -4), 20);
        glow.setColorAt(0, color.lighter(150));
        glow.setColorAt(1, color);
        p.setBrush(glow);
        p.drawEllipse(QPointF(0, 0), 17, 17);
        return;
    }
    // The arrow shafts stay within the 17-unit face. Example: the straight shaft ends at y = -4,
    // and drawArrow with width 6 puts the tip near y = -13.7. With side -1 the shaft runs from x
    // 10 to -3, so the head points left.
    QPainterPath shaft;
    if (shape == Lamp::Straight) {
        shaft.moveTo(0, 13);
        shaft.lineTo(0, -4);
    } else {
        const qreal side = shape == Lamp::Left ? -1 : 1;
        shaft.moveTo(side * -10, 0);
        shaft.lineTo(side * 3, 0);
    }
    drawArrow(p, shaft, 6, color);
}

void signalHead(QPainter &p, bool horizontal, Lamp red, Lamp yellow, Lamp green)
{
    const QRectF housing = horizontal ? QRectF(-75, -26, 150, 52) : QRectF(-26, -75, 52, 150);
    p.setPen(QPen(QColor(90, 90, 90), 2));
    p.setBrush(QColor(40, 40, 42));
    p.drawRoundedRect(housing, 10, 10);
    const QPointF step = horizontal ? QPointF(48, 0) : QPointF(0, 48);
    const QColor colors[] = { kRedLit, kYellowLit, kGreenLit };
    const Lamp lamps[] = { red, yellow, green };
    for (int i = 0; i < 3; ++i) {
        p.save();
        // i - 1 places red at -48, yellow at 0 and green at +48, on the top-to-bottom or
        // left-to-right axis.
        p.translate(step * (i - 1));
        lamp(p, colors[i], lamps[i]);
        p.restore();
    }
}

void laneSignal(QPainter &p, bool cross)
{
    p.setPen(QPen(QColor(90, 90, 90), 2));
    p.setBrush(QColor(40, 40, 42));
    p.drawRoundedRect(QRectF(-34, -34, 68, 68), 6, 6);
    p.setBrush(QColor(14, 14, 14));
    p.drawRect(QRectF(-27, -27, 54, 54));
    if (cross) {
        p.setPen(QPen(kRedLit, 8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(-16, -16), QPointF(16, 16));
        p.drawLine(QPointF(16, -16), QPointF(-16, 16));
    } else {
        // This shaft points down, and with width 9 its head reaches about y = 18.8, inside the
        // 27-unit inner square.
        QPainterPath shaft;
        shaft.moveTo(0, -20);
        shaft.lineTo(0, 4);
        drawArrow(p, shaft, 9, kGreenLit);
    }
}

} // namespace

void paintLight(QPainter &painter, const QRectF &box, Light light, bool horizontal)
{
    const bool lane = light == Light::LaneGreenArrow || light == Light::LaneRedCross;
    // Each design size is 2 units larger than its housing (150 by 52 for a head, 68 square for a
    // lane signal), leaving room for the 2-wide outline pen. horizontal has no effect on lane
    // signals.
    const qreal width = lane ? 70 : (horizontal ? 152 : 54);
    const qreal height = lane ? 70 : (horizontal ? 54 : 152);
    const qreal scale = qMin(box.width() / width, box.height() / height);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(box.center());
    painter.scale(scale, scale);
    switch (light) {
    case Light::Red:
        signalHead(painter, horizontal, Lamp::Disc, Lamp::Off, Lamp::Off);
        break;
    case Light::Yellow:
        signalHead(painter, horizontal, Lamp::Off, Lamp::Disc, Lamp::Off);
        break;
    case Light::Green:
        signalHead(painter, horizontal, Lamp::Off, Lamp::Off, Lamp::Disc);
        break;
    case Light::GreenLeftArrow:
        signalHead(painter, horizontal, Lamp::Off, Lamp::Off, Lamp::Left);
        break;
    case Light::RedLeftArrow:
        signalHead(painter, horizontal, Lamp::Left, Lamp::Off, Lamp::Off);
        break;
    case Light::GreenStraightArrow:
        signalHead(painter, horizontal, Lamp::Off, Lamp::Off, Lamp::Straight);
        break;
    case Light::GreenRightArrow:
        signalHead(painter, horizontal, Lamp::Off, Lamp::Off, Lamp::Right);
        break;
    case Light::LaneGreenArrow:
        laneSignal(painter, false);
        break;
    case Light::LaneRedCross:
        laneSignal(painter, true);
        break;
    }
    painter.restore();
}

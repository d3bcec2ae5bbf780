#pragma once

#include <QRectF>

class QPainter;

// Traffic signal lamps: the three-lamp motor vehicle signal with one lamp lit
// (a full disc or an arrow) and the lane signal over a lane.
enum class Light {
    Red,
    Yellow,
    Green,
    GreenLeftArrow,
    RedLeftArrow,
    GreenStraightArrow,
    GreenRightArrow,
    LaneGreenArrow,
    LaneRedCross,
};

// Draws the signal head centred in box; horizontal heads suit wide boxes.
void paintLight(QPainter &painter, const QRectF &box, Light light, bool horizontal);

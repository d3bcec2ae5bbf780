#pragma once

#include <QRectF>

class QPainter;

// Road markings seen from above on a stretch of road that runs across the
// picture; traffic in the lower lane drives to the right.
enum class Marking {
    WhiteDashed, // between lanes of one direction
    WhiteSolid,
    YellowDashed, // between the two directions
    YellowSolid,
    DoubleYellow,
    Zebra,
    StopLine,
    ArrowStraight,
    ArrowLeft,
    ArrowRight,
    YellowGrid,
    CrossingAhead,
};

// Fills area with the road and its marking. variant (0..7) shifts the
// framing and the road's shade, so that one marking gives distinct pictures.
void paintMarking(QPainter &painter, const QRectF &area, Marking marking, int variant);

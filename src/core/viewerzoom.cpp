/*
 * Computes viewer scales from picture and room sizes. roomZoom caps the others, openingZoom and
 * steppedZoom clamp against it, and zoomedSize turns a scale into pixels.
 */
#include "core/viewerzoom.h"

#include <algorithm>
#include <cmath>

double roomZoom(QSize picture, QSize room)
{
    if (picture.isEmpty() || room.isEmpty())
        return 1;
    // The smaller ratio keeps both sides inside room, e.g. 800×600 in 400×400 gives 0.5.
    return std::min(
        double(room.width()) / picture.width(), double(room.height()) / picture.height());
}

double openingZoom(QSize picture, QSize shown, QSize room)
{
    if (picture.isEmpty())
        return 1;
    // The screens keep the proportions: the width says it all.
    const double onScreen = shown.isEmpty() ? 1 : double(shown.width()) / picture.width();
    return std::min(std::max(1.0, onScreen), roomZoom(picture, room));
}

double steppedZoom(double zoom, int steps, QSize picture, QSize room)
{
    const double largest = roomZoom(picture, room);
    // When the room allows less than kMinZoom, the floor drops to match so the clamp range never
    // inverts.
    const double smallest = std::min(kMinZoom, largest);
    return std::clamp(zoom * std::pow(kZoomStep, steps), smallest, largest);
}

QSize zoomedSize(QSize picture, double zoom)
{
    return QSize(
        int(std::lround(picture.width() * zoom)), int(std::lround(picture.height() * zoom)));
}

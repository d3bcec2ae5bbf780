#pragma once

#include <QSize>

// How large the picture viewer "图片原图" shows a picture: a scale, 1 being
// the picture's natural size. room is the largest picture the screen has
// space for (its free area less the viewer's title room).

// Each press of + or -, each notch of the wheel, scales by this much.
inline constexpr double kZoomStep = 1.25;
// The smallest scale the keys and the wheel reach (unless the screen asks
// for less).
inline constexpr double kMinZoom = 0.25;

// The largest scale at which the picture fits into room; 1 for an empty
// picture or room.
double roomZoom(QSize picture, QSize room);

// The scale the viewer opens at: the picture's natural size, or the size the
// window it was clicked on showed it at (shown) when that is larger, so that
// opening it never makes it smaller; then no larger than fits into room.
double openingZoom(QSize picture, QSize shown, QSize room);

// zoom after steps presses (positive: larger, negative: smaller), each by
// kZoomStep, kept between kMinZoom and roomZoom.
double steppedZoom(double zoom, int steps, QSize picture, QSize room);

// The picture's size at a scale, in whole pixels.
QSize zoomedSize(QSize picture, double zoom);

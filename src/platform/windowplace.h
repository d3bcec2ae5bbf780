#pragma once

#include <QSize>

class QWidget;

// Window placement by outer size (frame and title bar included). The frame
// is known only once the window system has framed the window; before that,
// and on platforms without frames, outer and inner sizes are the same.

// The frame's share of a window's outer size.
QSize frameExtent(const QWidget *window);
// Resizes a window so that its outer size is outer.
void setOuterSize(QWidget *window, QSize outer);
// Moves a window so that its outer rectangle is centred on its screen's
// available area.
void centreOnScreen(QWidget *window);

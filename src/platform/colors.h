#pragma once

#include <QColor>

// The colours the windows are designed in.
inline const QColor kGreen(0, 128, 0);
inline const QColor kRed(255, 0, 0);
inline const QColor kTeal(0, 128, 128);
inline const QColor kDarkShadow(64, 64, 64);
// Between red and green: a figure that is neither bad nor good yet.
inline const QColor kAmber(204, 120, 0);

class QWidget;

// Gives a control's text (label, button and entry text alike) one colour.
void setTextColor(QWidget *widget, const QColor &color);

#pragma once

#include <QFont>

// The windows' fonts, in pixel sizes. Tahoma where it is installed, else the
// system sans; Chinese glyphs come from the CJK fonts.
QFont tahomaFont(int pixelSize, bool bold = false);
// The calligraphic face of the header (华文新魏 where installed).
QFont titleFont(int pixelSize);

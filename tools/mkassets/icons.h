#pragma once

#include <QByteArray>
#include <QImage>

// The small pictures of the program, one function each. Sizes are fixed by
// the windows that show them; transparent where the windows need it.

QImage drawCar(); // 128x80, header of the main window
QImage drawTick(); // 24x24, a right answer
QImage drawCross(); // 21x21, a wrong answer
QImage drawSideButtonGlyph(); // 20x20, beside the captions of the speed buttons
QImage drawLogo(); // 64x64, the maker's badge in the About window
QImage drawAppIcon(int size); // square window and application icon
QByteArray appIconSvg(); // the 256 px application icon as SVG text
QImage drawExamineePhoto(); // 105x121, stands in for the examinee's photo

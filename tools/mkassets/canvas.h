#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

// Shared ground for the drawing functions: blank images, the fonts the
// pictures use, and text placement that refuses to clip.

// A fully transparent ARGB image.
QImage transparentCanvas(QSize size);
// An opaque image filled with one colour.
QImage filledCanvas(QSize size, const QColor &fill);

// Debian's Noto CJK fonts carry the Chinese text of the pictures.
QFont sansFont(int pixelSize, QFont::Weight weight = QFont::Normal);
QFont serifFont(int pixelSize, QFont::Weight weight = QFont::Normal);

// Draws text into rect with the painter's font and pen, wrapping at word and
// CJK character boundaries. Stops the program when the text needs more room
// than rect gives, so that no picture is written with clipped text.
void drawFittedText(QPainter &painter, const QRectF &rect, int flags, const QString &text);

// Draws short text (a glyph or two) centred by its ink, not by its line box,
// filled with brush; for marks inside discs and badges. Stops the program
// when the ink is larger than rect.
void drawCentredGlyphs(QPainter &painter, const QRectF &rect, const QFont &font,
    const QString &text, const QBrush &brush);

// Stops the program unless the fonts above resolve to the installed CJK
// family; otherwise the Chinese text would be drawn as empty boxes.
void requireCjkFonts();

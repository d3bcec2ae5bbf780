#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QString>

class QPainter;

// Small drawing helpers shared by the signs, signals, markings and dashboard
// pictures. All work in the painter's current coordinates.

// Strokes shaft (flat start) and puts a head on its end, pointing along the
// direction in which the shaft ends; the head extends beyond the shaft.
void drawArrow(QPainter &painter, const QPainterPath &shaft, qreal width, const QColor &color);

// Fills text, scaled to fit box and centred in it by its ink.
void drawGlyphs(QPainter &painter, const QRectF &box, const QString &text, const QColor &color,
    bool bold = true);

// Stroked figures, sized by the box they fill.
void drawCarSide(QPainter &painter, const QRectF &box, const QColor &color, const QColor &gap);
void drawCarFront(QPainter &painter, const QRectF &box, const QColor &color, const QColor &gap);
void drawTruckSide(QPainter &painter, const QRectF &box, const QColor &color, const QColor &gap);
void drawBicycle(QPainter &painter, const QRectF &box, const QColor &color);
void drawWalker(QPainter &painter, const QRectF &box, const QColor &color);
void drawHorn(QPainter &painter, const QRectF &box, const QColor &color);

// Noto Sans CJK SC, the face used for every text in the pictures.
QString pictureFontFamily();

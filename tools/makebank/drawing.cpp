/*
 * Holds the shared drawing helpers: an arrow with a computed head, text fitted to a box by the
 * extent of its ink, and filled figures of vehicles, a walker and a horn. Each drawing function
 * saves the painter, draws and restores it, so the caller's transform, pen and brush come back
 * unchanged. The figures use enterBox to map their own fixed design space, such as 100 by 50 for a
 * car side, onto the given box without distortion, then draw in absolute coordinates of that
 * space. drawGlyphs takes its face from pictureFontFamily, so all picture text is set in one
 * family.
 */
#include "drawing.h"

#include <QFont>
#include <QPainter>
#include <QtMath>

QString pictureFontFamily()
{
    return QStringLiteral("Noto Sans CJK SC");
}

void drawArrow(QPainter &painter, const QPainterPath &shaft, qreal width, const QColor &color)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    // The flat cap ends the stroke exactly at the shaft's last point, where the head takes over.
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawPath(shaft);

    // angleAtPercent counts counter-clockwise on screen, y grows downwards.
    const qreal angle = qDegreesToRadians(shaft.angleAtPercent(1));
    const QPointF along(qCos(angle), -qSin(angle));
    const QPointF across(-along.y(), along.x());
    // base is pulled back half a unit along the shaft so the head overlaps its flat end. With
    // width 6 the tip sits 10.2 beyond base and the back edge is 15 wide.
    const QPointF base = shaft.currentPosition() - along * 0.5;
    const qreal length = width * 1.7;
    const qreal half = width * 1.25;
    QPainterPath head;
    head.moveTo(base + along * length);
    head.lineTo(base + across * half);
    head.lineTo(base - across * half);
    head.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPath(head);
    painter.restore();
}

void drawGlyphs(
    QPainter &painter, const QRectF &box, const QString &text, const QColor &color, bool bold)
{
    // The 100-pixel size only fixes how detailed the outline is, since the path is rescaled to box
    // afterwards.
    QFont font(pictureFontFamily());
    font.setPixelSize(100);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF ink = path.boundingRect();
    // The ink box, not the font metrics, is fitted using the smaller of the two ratios, so the
    // text never spills out. Example: ink 200 by 80 into a 30 by 16 box gives scale 0.15 and a 30
    // by 12 result.
    const qreal scale = qMin(box.width() / ink.width(), box.height() / ink.height());
    painter.save();
    // The transforms apply to points last to first: the ink centre moves to the origin, is scaled,
    // then lands on the box's centre.
    painter.translate(box.center());
    painter.scale(scale, scale);
    painter.translate(-ink.center());
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPath(path);
    painter.restore();
}

namespace {

// Maps a design space of the given size onto box, keeping the aspect ratio.
void enterBox(QPainter &painter, const QRectF &box, qreal designWidth, qreal designHeight)
{
    // Unlike the public functions, this does not save the painter, so each caller saves first.
    // Example: a 100 by 50 design in a 200 by 60 box gets scale min(2, 1.2) = 1.2, so it fills 120
    // by 60. The last translate then puts the design's centre (50, 25) on the box's centre.
    const qreal scale = qMin(box.width() / designWidth, box.height() / designHeight);
    painter.translate(box.center());
    painter.scale(scale, scale);
    painter.translate(-designWidth / 2, -designHeight / 2);
}

void wheel(QPainter &painter, QPointF centre, qreal radius, const QColor &color, const QColor &gap)
{
    // A pen in the gap colour, 35% of the radius wide, rings the filled disc so a wheel
    // overlapping the body stays apart from it. A radius of 9 gives a 3.15 pen.
    painter.setPen(QPen(gap, radius * 0.35));
    painter.setBrush(color);
    painter.drawEllipse(centre, radius, radius);
}

} // namespace

void drawCarSide(QPainter &painter, const QRectF &box, const QColor &color, const QColor &gap)
{
    painter.save();
    enterBox(painter, box, 100, 50);
    QPainterPath body;
    body.moveTo(2, 38);
    body.lineTo(2, 26);
    body.quadTo(2, 22, 8, 21);
    body.lineTo(24, 19);
    body.lineTo(34, 6);
    body.quadTo(36, 4, 40, 4);
    body.lineTo(66, 4);
    body.quadTo(70, 4, 72, 7);
    body.lineTo(80, 19);
    body.lineTo(94, 22);
    body.quadTo(98, 23, 98, 28);
    body.lineTo(98, 38);
    body.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPath(body);
    // Windows cut out in the gap colour keep the silhouette readable.
    painter.setBrush(gap);
    QPainterPath windows;
    windows.moveTo(29, 18);
    windows.lineTo(37, 8);
    windows.lineTo(51, 8);
    windows.lineTo(51, 18);
    windows.closeSubpath();
    windows.moveTo(55, 8);
    windows.lineTo(67, 8);
    windows.lineTo(74, 18);
    windows.lineTo(55, 18);
    windows.closeSubpath();
    painter.drawPath(windows);
    // The wheels reach y = 48, below the body's bottom edge at 38 and inside the 50-unit design
    // height.
    wheel(painter, QPointF(22, 39), 9, color, gap);
    wheel(painter, QPointF(78, 39), 9, color, gap);
    painter.restore();
}

void drawCarFront(QPainter &painter, const QRectF &box, const QColor &color, const QColor &gap)
{
    painter.save();
    enterBox(painter, box, 60, 60);
    QPainterPath body;
    body.moveTo(12, 8);
    body.lineTo(48, 8);
    body.lineTo(54, 26);
    body.quadTo(59, 28, 59, 34);
    body.lineTo(59, 50);
    body.lineTo(1, 50);
    body.lineTo(1, 34);
    body.quadTo(1, 28, 6, 26);
    body.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPath(body);
    // Two tyres below the body's bottom edge at y = 50 are filled in the body colour. The
    // windscreen and lamps are then cut in the gap colour.
    painter.drawRoundedRect(QRectF(4, 46, 10, 13), 2, 2);
    painter.drawRoundedRect(QRectF(46, 46, 10, 13), 2, 2);
    painter.setBrush(gap);
    QPainterPath windscreen;
    windscreen.moveTo(15, 12);
    windscreen.lineTo(45, 12);
    windscreen.lineTo(49, 25);
    windscreen.lineTo(11, 25);
    windscreen.closeSubpath();
    painter.drawPath(windscreen);
    painter.drawEllipse(QPointF(10, 36), 4, 4);
    painter.drawEllipse(QPointF(50, 36), 4, 4);
    painter.restore();
}

void drawTruckSide(QPainter &painter, const QRectF &box, const QColor &color, const QColor &gap)
{
    painter.save();
    enterBox(painter, box, 100, 56);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    // A load box on the left and a cab on the right are both filled, with the window cut into the
    // cab and three wheels below.
    painter.drawRect(QRectF(2, 4, 64, 38));
    QPainterPath cab;
    cab.moveTo(70, 42);
    cab.lineTo(70, 14);
    cab.lineTo(86, 14);
    cab.lineTo(97, 28);
    cab.lineTo(97, 42);
    cab.closeSubpath();
    painter.drawPath(cab);
    painter.setBrush(gap);
    QPainterPath window;
    window.moveTo(75, 18);
    window.lineTo(84, 18);
    window.lineTo(91, 28);
    window.lineTo(75, 28);
    window.closeSubpath();
    painter.drawPath(window);
    wheel(painter, QPointF(16, 45), 8, color, gap);
    wheel(painter, QPointF(36, 45), 8, color, gap);
    wheel(painter, QPointF(84, 45), 8, color, gap);
    painter.restore();
}

void drawBicycle(QPainter &painter, const QRectF &box, const QColor &color)
{
    painter.save();
    enterBox(painter, box, 100, 64);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(color, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawEllipse(QPointF(22, 44), 17, 17);
    painter.drawEllipse(QPointF(78, 44), 17, 17);
    // One path holds every stroke. Each moveTo starts a separate piece without joining it to the
    // previous one, so only the frame outline is drawn as a connected line.
    QPainterPath frame;
    frame.moveTo(22, 44);
    frame.lineTo(42, 44);
    frame.lineTo(70, 22);
    frame.lineTo(34, 22);
    frame.lineTo(22, 44);
    frame.moveTo(42, 44);
    frame.lineTo(32, 12);
    frame.moveTo(25, 11);
    frame.lineTo(40, 11);
    frame.moveTo(78, 44);
    frame.lineTo(68, 10);
    frame.lineTo(76, 8);
    painter.drawPath(frame);
    painter.restore();
}

void drawWalker(QPainter &painter, const QRectF &box, const QColor &color)
{
    painter.save();
    enterBox(painter, box, 50, 100);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(QPointF(27, 10), 8, 8);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(color, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The legs branch from a hip at (23, 56) and the arms from a shoulder at (26, 30). Each moveTo
    // back to one of those points starts a new limb.
    QPainterPath limbs;
    limbs.moveTo(26, 26);
    limbs.lineTo(23, 56);
    limbs.moveTo(23, 56);
    limbs.lineTo(34, 74);
    limbs.lineTo(38, 94);
    limbs.moveTo(23, 56);
    limbs.lineTo(16, 76);
    limbs.lineTo(8, 92);
    limbs.moveTo(26, 30);
    limbs.lineTo(38, 44);
    limbs.lineTo(44, 56);
    limbs.moveTo(26, 30);
    limbs.lineTo(14, 44);
    limbs.lineTo(8, 54);
    painter.drawPath(limbs);
    painter.restore();
}

void drawHorn(QPainter &painter, const QRectF &box, const QColor &color)
{
    painter.save();
    enterBox(painter, box, 100, 60);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRoundedRect(QRectF(4, 24, 18, 12), 3, 3);
    QPainterPath bell;
    bell.moveTo(20, 25);
    bell.lineTo(58, 18);
    bell.quadTo(66, 8, 72, 4);
    bell.lineTo(72, 56);
    bell.quadTo(66, 52, 58, 42);
    bell.lineTo(20, 35);
    bell.closeSubpath();
    painter.drawPath(bell);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(color, 4, Qt::SolidLine, Qt::RoundCap));
    // Two arcs spanning -50° to 50° open to the right of the bell's mouth, the outer one larger.
    painter.drawArc(QRectF(66, 12, 20, 36), -50 * 16, 100 * 16);
    painter.drawArc(QRectF(70, 4, 28, 52), -50 * 16, 100 * 16);
    painter.restore();
}

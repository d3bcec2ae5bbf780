/*
 * Draws each fixed-size program image with QPainter on a canvas from canvas.cpp, switching on
 * smooth rendering first. The car is built in layers: shadow, body path, windows, details and
 * finally wheels, each step painting over the ones before. The application icon is laid out in a
 * 256-unit square and scaled to the requested size, and appIconSvg writes the same tile, wheel and
 * sign as SVG text in the same colours. Text goes through drawFittedText or drawCentredGlyphs, so
 * an image whose text does not fit stops the program instead of being written.
 */
#include "icons.h"

#include "canvas.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace {

// Each image gets a fresh painter, so the hints are set again for every drawing.
void beginSmooth(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

// A stroke drawn twice, dark and wide under light and narrow, so that thin
// marks stay crisp on any background.
void strokeTwoTone(QPainter &painter, const QPainterPath &path, const QColor &outer,
    const QColor &inner, qreal width)
{
    // The outer pen is 1.6 px wider, leaving a 0.8 px dark rim on each side of the inner stroke:
    // the tick's 3.4 px line sits on a 5.0 px dark one.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(outer, width + 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.setPen(QPen(inner, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
}

// Coordinates are pixels of the 128x80 image. The two arcTo calls cut the wheel arches as half
// circles of radius 14 centred on (34, 60) and (96, 60), the wheel centres, so the 12.5 px tyres
// leave a 1.5 px gap. Each arc runs from 0 to 180 degrees, from the arch's right end over the top
// to its left, continuing the line drawn to it.
QPainterPath carBody()
{
    QPainterPath body;
    body.moveTo(6, 57);
    body.lineTo(6, 46);
    body.quadTo(6, 40, 13, 38.5);
    body.lineTo(34, 35);
    body.cubicTo(40, 24, 46, 16.5, 58, 15.5);
    body.lineTo(79, 15.5);
    body.cubicTo(87, 15.5, 93, 22, 100, 33);
    body.lineTo(115, 36.5);
    body.quadTo(123.5, 38.5, 123.5, 47);
    body.lineTo(123.5, 56);
    body.quadTo(123.5, 60, 119, 60);
    body.lineTo(110, 60);
    body.arcTo(QRectF(82, 46, 28, 28), 0, 180);
    body.lineTo(48, 60);
    body.arcTo(QRectF(20, 46, 28, 28), 0, 180);
    body.lineTo(10, 60);
    body.quadTo(6, 60, 6, 57);
    body.closeSubpath();
    return body;
}

void drawCarWheel(QPainter &painter, QPointF centre)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(34, 34, 38));
    painter.drawEllipse(centre, 12.5, 12.5);
    QRadialGradient rim(centre, 7);
    rim.setColorAt(0, QColor(236, 238, 242));
    rim.setColorAt(1, QColor(150, 156, 166));
    painter.setBrush(rim);
    painter.drawEllipse(centre, 7, 7);
    painter.setPen(QPen(QColor(110, 116, 126), 1.2));
    for (int spoke = 0; spoke < 5; ++spoke) {
        // Five spokes 72 degrees apart, the first pointing straight up because y grows downward.
        const qreal angle = qDegreesToRadians(spoke * 72.0 - 90);
        painter.drawLine(centre, centre + QPointF(6.2 * qCos(angle), 6.2 * qSin(angle)));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(90, 96, 106));
    painter.drawEllipse(centre, 2.2, 2.2);
}

void drawCarWindows(QPainter &painter)
{
    // The gradient spans y 17 to 34, about the height of both panes, so the two share one shading.
    QLinearGradient glass(0, 17, 0, 34);
    glass.setColorAt(0, QColor(206, 232, 250));
    glass.setColorAt(1, QColor(104, 150, 190));
    painter.setBrush(glass);
    painter.setPen(QPen(QColor(60, 20, 24), 0.8));

    QPainterPath rear;
    rear.moveTo(39, 34);
    rear.cubicTo(43, 26, 48, 19.5, 57, 19);
    rear.lineTo(65, 19);
    rear.lineTo(65, 34);
    rear.closeSubpath();
    painter.drawPath(rear);

    // The rear pane ends at x 65 and the front one starts at 69, leaving the body paint between
    // them as the pillar.
    QPainterPath front;
    front.moveTo(69, 19);
    front.lineTo(78, 19);
    front.cubicTo(84, 19, 89, 24, 95, 33.5);
    front.lineTo(69, 34);
    front.closeSubpath();
    painter.drawPath(front);
}

void drawCarDetails(QPainter &painter)
{
    // Door seams and handles.
    painter.setPen(QPen(QColor(120, 14, 18), 0.9));
    painter.drawLine(QPointF(67, 35), QPointF(67, 57));
    painter.drawLine(QPointF(96, 36), QPointF(99, 56));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(120, 14, 18));
    painter.drawRoundedRect(QRectF(57, 39.5, 6, 1.8), 0.9, 0.9);
    painter.drawRoundedRect(QRectF(86, 39.5, 6, 1.8), 0.9, 0.9);

    // A light line along the flank gives the body its shape.
    painter.setPen(QPen(QColor(255, 255, 255, 110), 1.4, Qt::SolidLine, Qt::RoundCap));
    // White at alpha 110 of 255 lightens what it crosses rather than covering it.
    painter.drawLine(QPointF(12, 43), QPointF(118, 44));

    // Mirror, lamps and bumpers.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(150, 18, 24));
    painter.drawRoundedRect(QRectF(93, 29, 5, 4), 1.5, 1.5);
    painter.setBrush(QColor(255, 244, 180));
    painter.drawRoundedRect(QRectF(117, 40.5, 6, 4.5), 2, 2);
    painter.setBrush(QColor(255, 150, 40));
    painter.drawRoundedRect(QRectF(6.5, 41, 3.5, 5.5), 1.2, 1.2);
    painter.setBrush(QColor(70, 74, 82));
    painter.drawRoundedRect(QRectF(110, 53.5, 13.5, 3.5), 1.5, 1.5);
    painter.drawRoundedRect(QRectF(6, 53.5, 11, 3.5), 1.5, 1.5);
}

} // namespace

QImage drawCar()
{
    QImage image = transparentCanvas(QSize(128, 80));
    QPainter painter(&image);
    beginSmooth(painter);

    // The ellipse is only 5 px tall while the gradient's radius is 60, so the shadow fades mostly
    // along its length.
    QRadialGradient shadow(QPointF(64, 72), 60);
    shadow.setColorAt(0, QColor(0, 0, 0, 90));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawEllipse(QPointF(64, 72), 60, 5);

    QLinearGradient paint(0, 15, 0, 60);
    paint.setColorAt(0, QColor(255, 96, 84));
    paint.setColorAt(0.45, QColor(226, 30, 36));
    paint.setColorAt(1, QColor(168, 14, 22));
    painter.setBrush(paint);
    painter.setPen(QPen(QColor(110, 10, 16), 1.0));
    painter.drawPath(carBody());

    // Order matters: windows and details sit on top of the body, and the wheels come last so they
    // cover the lower edge of the body and the arches.
    drawCarWindows(painter);
    drawCarDetails(painter);
    drawCarWheel(painter, QPointF(34, 60));
    drawCarWheel(painter, QPointF(96, 60));
    return image;
}

QImage drawTick()
{
    QImage image = transparentCanvas(QSize(24, 24));
    QPainter painter(&image);
    beginSmooth(painter);
    QPainterPath tick;
    tick.moveTo(4, 12.5);
    tick.lineTo(9.5, 18);
    tick.lineTo(20, 5.5);
    strokeTwoTone(painter, tick, QColor(20, 110, 40), QColor(52, 180, 74), 3.4);
    return image;
}

QImage drawCross()
{
    QImage image = transparentCanvas(QSize(21, 21));
    QPainter painter(&image);
    beginSmooth(painter);
    QPainterPath cross;
    cross.moveTo(4.5, 4.5);
    cross.lineTo(16.5, 16.5);
    cross.moveTo(16.5, 4.5);
    cross.lineTo(4.5, 16.5);
    strokeTwoTone(painter, cross, QColor(150, 16, 20), QColor(230, 46, 46), 3.2);
    return image;
}

QImage drawSideButtonGlyph()
{
    QImage image = transparentCanvas(QSize(20, 20));
    QPainter painter(&image);
    beginSmooth(painter);
    // The gradient's centre lies up and to the left of the disc's centre (10, 10), which puts the
    // highlight there.
    QRadialGradient disc(QPointF(8, 7), 11);
    disc.setColorAt(0, QColor(120, 214, 110));
    disc.setColorAt(1, QColor(26, 140, 50));
    painter.setBrush(disc);
    painter.setPen(QPen(QColor(18, 100, 36), 1));
    painter.drawEllipse(QPointF(10, 10), 8.5, 8.5);

    QPainterPath arrow;
    arrow.moveTo(8, 5.5);
    arrow.lineTo(14.5, 10);
    arrow.lineTo(8, 14.5);
    arrow.closeSubpath();
    painter.setPen(QPen(Qt::white, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::white);
    painter.drawPath(arrow);
    return image;
}

QImage drawLogo()
{
    QImage image = transparentCanvas(QSize(64, 64));
    QPainter painter(&image);
    beginSmooth(painter);

    QLinearGradient badge(0, 2, 0, 62);
    badge.setColorAt(0, QColor(76, 190, 96));
    badge.setColorAt(1, QColor(18, 112, 50));
    painter.setBrush(badge);
    painter.setPen(QPen(QColor(12, 84, 38), 1.2));
    painter.drawEllipse(QPointF(32, 32), 30, 30);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 200), 1.4));
    painter.drawEllipse(QPointF(32, 32), 26.5, 26.5);

    // A "V" whose right arm sweeps up like a road.
    QPainterPath v;
    v.moveTo(18, 12);
    v.lineTo(25, 12);
    v.lineTo(32, 31);
    v.cubicTo(36, 21, 40, 14, 47, 10);
    v.cubicTo(42, 17, 38, 26, 35, 36);
    v.lineTo(29, 36);
    v.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPath(v);

    QFont font = sansFont(9, QFont::Bold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.3);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // A 44x15 box at 9 px bold; if this text grows too long, drawFittedText stops the program.
    drawFittedText(painter, QRectF(10, 36, 44, 15), Qt::AlignCenter, QStringLiteral("Vestrel"));
    return image;
}

QImage drawAppIcon(int size)
{
    QImage image = transparentCanvas(QSize(size, size));
    QPainter painter(&image);
    beginSmooth(painter);
    // All coordinates below are in a 256-unit square; at size 32, each unit is 0.125 px.
    painter.scale(size / 256.0, size / 256.0);

    QLinearGradient tile(0, 8, 0, 248);
    tile.setColorAt(0, QColor(64, 146, 240));
    tile.setColorAt(1, QColor(24, 78, 164));
    painter.setBrush(tile);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(8, 8, 240, 240), 48, 48);

    // Steering wheel: rim, hub and three spokes.
    const QPointF centre(128, 124);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 22));
    painter.drawEllipse(centre, 84, 84);
    painter.setPen(QPen(Qt::white, 20, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(centre, centre + QPointF(-84, 0));
    painter.drawLine(centre, centre + QPointF(84, 0));
    painter.drawLine(centre, centre + QPointF(0, 84));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, 28, 28);
    // The hub's dark centre reuses the tile's bottom gradient colour.
    painter.setBrush(QColor(24, 78, 164));
    painter.drawEllipse(centre, 12, 12);

    // The learner sign; too small to read below 48 px, so left out there.
    if (size >= 48) {
        // Only at size 48 and up: of the sizes main asks for, 16, 24 and 32 get no sign.
        const QRectF sign(156, 156, 88, 88);
        painter.setPen(QPen(QColor(120, 70, 0), 4));
        painter.setBrush(QColor(255, 212, 0));
        painter.drawRoundedRect(sign, 14, 14);
        // The box is the sign inset by 8, 72 units square. The ink check runs in these scaled
        // units, so it gives the same verdict at every size.
        drawCentredGlyphs(painter, sign.adjusted(8, 8, -8, -8), sansFont(66, QFont::Black),
            QStringLiteral("学"), QColor(214, 24, 24));
    }
    return image;
}

QByteArray appIconSvg()
{
    // Mirrors drawAppIcon at 256: the same tile gradient, rim, spokes (one path across from 44 to
    // 212 and down to 208), hub and sign colours. The sign's text is placed by baseline and anchor
    // rather than by its ink, and it is always present, as in the 256 px drawing.
    return QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
        "viewBox=\"0 0 256 256\">\n"
        "  <defs>\n"
        "    <linearGradient id=\"tile\" x1=\"0\" y1=\"8\" x2=\"0\" y2=\"248\" "
        "gradientUnits=\"userSpaceOnUse\">\n"
        "      <stop offset=\"0\" stop-color=\"#4092f0\"/>\n"
        "      <stop offset=\"1\" stop-color=\"#184ea4\"/>\n"
        "    </linearGradient>\n"
        "  </defs>\n"
        "  <rect x=\"8\" y=\"8\" width=\"240\" height=\"240\" rx=\"48\" fill=\"url(#tile)\"/>\n"
        "  <circle cx=\"128\" cy=\"124\" r=\"84\" fill=\"none\" stroke=\"#fff\" "
        "stroke-width=\"22\"/>\n"
        "  <path d=\"M44 124H212M128 124V208\" stroke=\"#fff\" stroke-width=\"20\"/>\n"
        "  <circle cx=\"128\" cy=\"124\" r=\"28\" fill=\"#fff\"/>\n"
        "  <circle cx=\"128\" cy=\"124\" r=\"12\" fill=\"#184ea4\"/>\n"
        "  <rect x=\"156\" y=\"156\" width=\"88\" height=\"88\" rx=\"14\" fill=\"#ffd400\" "
        "stroke=\"#784600\" stroke-width=\"4\"/>\n"
        "  <text x=\"200\" y=\"223\" text-anchor=\"middle\" font-family=\"Noto Sans CJK SC, "
        "sans-serif\" font-size=\"66\" font-weight=\"900\" fill=\"#d61818\">\xe5\xad\xa6</text>\n"
        "</svg>\n");
}

QImage drawExamineePhoto()
{
    // Opaque, so the PNG is saved without an alpha channel; the gradient then paints over the
    // whole image.
    QImage image = filledCanvas(QSize(105, 121), QColor(196, 226, 246));
    QPainter painter(&image);
    beginSmooth(painter);

    QLinearGradient backdrop(0, 0, 0, 121);
    backdrop.setColorAt(0, QColor(212, 236, 252));
    backdrop.setColorAt(1, QColor(168, 208, 238));
    painter.fillRect(image.rect(), backdrop);

    // Shoulders, neck and head share one flat colour, so the three shapes merge into one
    // silhouette.
    const QColor figure(122, 138, 156);
    painter.setPen(Qt::NoPen);
    painter.setBrush(figure);
    QPainterPath shoulders;
    shoulders.moveTo(8, 121);
    shoulders.cubicTo(10, 92, 28, 84, 44, 82);
    shoulders.lineTo(61, 82);
    shoulders.cubicTo(77, 84, 95, 92, 97, 121);
    shoulders.closeSubpath();
    painter.drawPath(shoulders);
    painter.drawRect(QRectF(45, 64, 15, 22));
    painter.drawEllipse(QPointF(52.5, 46), 20, 24);
    return image;
}

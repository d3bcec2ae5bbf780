/*
 * Renders the question pictures for each subject kind and encodes them as JPEG bytes.
 * subjectPicture dispatches on the subject's kind to one renderer per kind. Each renderer sizes
 * its image through pictureSize and uses the presentation number to vary the width, the backdrop
 * and the placement, or passes the number on to the marking and indicator painters.
 * signChoicePicture lays up to four signs out on a fixed two-by-two grid. jpegBytes turns any of
 * these images into bytes.
 */
#include "scenes.h"

#include "dashboard.h"
#include "drawing.h"
#include "lights.h"
#include "markings.h"
#include "signs.h"

#include <QBuffer>
#include <QLinearGradient>
#include <QPainter>

namespace {

QSize pictureSize(int presentation)
{
    // The presentation picks the width and the height is half of it. For example, presentation 2
    // gives 340 by 170 and presentation 5 gives 260 by 130.
    static const int widths[kPresentations] = { 320, 300, 340, 280, 360, 260, 320, 300 };
    const int width = widths[presentation % kPresentations];
    return QSize(width, width / 2);
}

// Backdrops: 0 plain, 1 roadside on a fine day, 2 a grey plate, 3 an overcast
// roadside. Returns the y of the ground line (the picture's height when
// there is no ground).
qreal paintBackdrop(QPainter &p, const QRectF &area, int backdrop)
{
    // The ground sits at 86% of the height, so a 150-high picture has its ground line at y 129.
    // Only the two roadside cases use it.
    const qreal ground = area.height() * 0.86;
    switch (backdrop) {
    case 1: {
        QLinearGradient sky(0, 0, 0, ground);
        sky.setColorAt(0, QColor(120, 180, 235));
        sky.setColorAt(1, QColor(214, 234, 250));
        p.fillRect(area, sky);
        p.fillRect(QRectF(0, ground, area.width(), area.height() - ground), QColor(96, 160, 70));
        return ground;
    }
    case 2:
        p.fillRect(area, QColor(226, 228, 232));
        p.setPen(QPen(QColor(170, 172, 178), 3));
        p.setBrush(Qt::NoBrush);
        p.drawRect(area.adjusted(4, 4, -4, -4));
        return area.height();
    case 3: {
        QLinearGradient sky(0, 0, 0, ground);
        sky.setColorAt(0, QColor(150, 160, 172));
        sky.setColorAt(1, QColor(208, 212, 218));
        p.fillRect(area, sky);
        p.fillRect(QRectF(0, ground, area.width(), area.height() - ground), QColor(104, 106, 110));
        p.fillRect(QRectF(0, ground + 3, area.width(), 2), QColor(230, 230, 230));
        return ground;
    }
    default:
        p.fillRect(area, Qt::white);
        return area.height();
    }
}

void paintPole(QPainter &p, qreal x, qreal from, qreal to)
{
    // The gradient runs across the pole's 6-unit width, dark at both edges and light in the
    // middle.
    QLinearGradient metal(x - 3, 0, x + 3, 0);
    metal.setColorAt(0, QColor(110, 112, 118));
    metal.setColorAt(0.5, QColor(200, 202, 208));
    metal.setColorAt(1, QColor(100, 102, 108));
    p.fillRect(QRectF(x - 3, from, 6, to - from), metal);
}

QImage signPicture(const Subject &subject, int presentation)
{
    QImage image(pictureSize(presentation), QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area(image.rect());
    // Four backdrops times centred or off-centre give the eight presentations. Presentation 5, for
    // example, is a fine roadside with the sign at 34% of the width.
    const int backdrop = presentation % 4;
    const bool offset = presentation >= 4;
    const qreal ground = paintBackdrop(p, area, backdrop);
    const bool roadside = backdrop == 1 || backdrop == 3;

    const Sign code = Sign(subject.code);
    // On a roadside the sign is shorter and sits near the top, which leaves room for the pole
    // below it. For presentation 1 (300 by 150), the sign is 93 high, runs from y 12 to 105, and
    // the ground is at 129.
    const qreal height = area.height() * (roadside ? 0.62 : 0.8);
    // A wide face is 5:3, which matches the 100-by-60 design box paintSign uses for wide signs.
    const qreal width = isWideSign(code) ? height * 5 / 3 : height;
    const qreal centreX = offset ? area.width() * 0.34 : area.width() / 2;
    const qreal top = roadside ? area.height() * 0.08 : (area.height() - height) / 2;
    const QRectF box(centreX - width / 2, top, width, height);
    // The pole is painted first, from the sign's centre down to just below the ground, so the sign
    // covers the pole's upper half.
    if (roadside)
        paintPole(p, centreX, box.center().y(), ground + 2);
    paintSign(p, box, { code, subject.value });
    return image;
}

QImage lightPicture(const Subject &subject, int presentation)
{
    QImage image(pictureSize(presentation), QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area(image.rect());
    // Even presentations get the fine roadside and odd ones the overcast roadside.
    const qreal ground = paintBackdrop(p, area, presentation % 2 == 0 ? 1 : 3);
    const Light light = Light(subject.code);
    // Lane lights keep one square, overhead shape. Other lights go horizontal when presentation %
    // 4 is 2 or 3, and every light shifts to 38% of the width from presentation 4 upwards.
    const bool lane = light == Light::LaneGreenArrow || light == Light::LaneRedCross;
    const bool horizontal = !lane && presentation % 4 >= 2;
    const qreal centreX = presentation >= 4 ? area.width() * 0.38 : area.width() / 2;

    QRectF box;
    if (lane)
        box = QRectF(centreX - area.height() * 0.28, area.height() * 0.12, area.height() * 0.56,
            area.height() * 0.56);
    else if (horizontal)
        box = QRectF(centreX - area.height() * 0.7, area.height() * 0.14, area.height() * 1.4,
            area.height() * 0.5);
    else
        box = QRectF(centreX - area.height() * 0.2, area.height() * 0.06, area.height() * 0.4,
            area.height() * 0.72);
    // Overhead heads hang from an arm; upright heads stand on a post.
    if (lane || horizontal) {
        // The arm runs from the left edge to 10 past the head, 8 above its top. The pole at x 12
        // drops from the arm to the ground.
        p.fillRect(QRectF(0, box.top() - 8, box.right() + 10, 6), QColor(120, 122, 128));
        paintPole(p, 12, box.top() - 8, ground + 2);
    } else {
        // The post starts 4 above the head's bottom so that the head overlaps it without a gap.
        paintPole(p, centreX, box.bottom() - 4, ground + 2);
    }
    paintLight(p, box, light, horizontal);
    return image;
}

QImage markingPicture(const Subject &subject, int presentation)
{
    QImage image(pictureSize(presentation), QImage::Format_RGB32);
    QPainter p(&image);
    // The presentation is passed on, so the marking painter decides how each presentation differs.
    paintMarking(p, QRectF(image.rect()), Marking(subject.code), presentation);
    return image;
}

QImage indicatorPicture(const Subject &subject, int presentation)
{
    QImage image(pictureSize(presentation), QImage::Format_RGB32);
    QPainter p(&image);
    paintIndicator(p, QRectF(image.rect()), Indicator(subject.code), presentation);
    return image;
}

} // namespace

QImage subjectPicture(const Subject &subject, int presentation)
{
    switch (subject.kind) {
    case PictureKind::Sign:
        return signPicture(subject, presentation);
    case PictureKind::Light:
        return lightPicture(subject, presentation);
    case PictureKind::Marking:
        return markingPicture(subject, presentation);
    case PictureKind::Indicator:
        return indicatorPicture(subject, presentation);
    }
    // Reached only for a kind outside the four cases; it returns a null image.
    return {};
}

QImage signChoicePicture(const QVector<Subject> &signs)
{
    QImage image(QSize(360, 180), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < signs.size(); ++i) {
        // Cells fill left to right, then top to bottom: index 0 is top-left, 1 top-right, 2
        // bottom-left and 3 bottom-right. Each cell is 180 by 90.
        const QRectF cell((i % 2) * 180, (i / 2) * 90, 180, 90);
        const Subject &subject = signs.at(i);
        const Sign code = Sign(subject.code);
        // A wide sign is 48 high and 80 wide, which fits the cell beside its label; other signs
        // are 74 square. Each sign is centred 110 from the cell's left edge.
        const qreal height = isWideSign(code) ? 48 : 74;
        const qreal width = isWideSign(code) ? height * 5 / 3 : height;
        paintSign(p,
            QRectF(cell.left() + 110 - width / 2, cell.center().y() - height / 2, width, height),
            { code, subject.value });
        drawGlyphs(p, QRectF(cell.left() + 14, cell.top() + 34, 40, 22),
            QStringLiteral("图%1").arg(i + 1), QColor(40, 40, 40), false);
    }
    // The divider lines are drawn last, over the grid, and stop 6 short of the image edges.
    p.setPen(QPen(QColor(200, 200, 200), 1));
    p.drawLine(QPointF(180, 6), QPointF(180, 174));
    p.drawLine(QPointF(6, 90), QPointF(354, 90));
    return image;
}

QByteArray jpegBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The image is saved as JPEG at quality 88 into the in-memory buffer, which writes into bytes.
    image.save(&buffer, "JPEG", 88);
    return bytes;
}

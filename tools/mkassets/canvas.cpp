/*
 * Provides the blank canvases, the two fonts and the two text helpers that the drawings use. Both
 * text helpers measure first and call fail, which prints a message and ends the process with
 * status 1, when text or ink would overflow its box, so nothing is clipped without notice. main
 * calls requireCjkFonts before drawing anything, because a substituted font would change every
 * measurement.
 */
#include "canvas.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <cstdlib>

namespace {

// Exits directly instead of throwing, so any drawing function can stop the program without its
// callers handling errors.
[[noreturn]] void fail(const QString &message)
{
    std::fprintf(stderr, "mkassets: %s\n", qPrintable(message));
    std::exit(1);
}

// Antialiasing is preferred and hinting turned off, so glyphs keep their outline shapes rather
// than being snapped to pixels.
QFont cjkFont(const QString &family, int pixelSize, QFont::Weight weight)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace

QImage transparentCanvas(QSize size)
{
    // QImage leaves new pixel data uninitialised, so the fill with Qt::transparent is what makes
    // every pixel clear.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage filledCanvas(QSize size, const QColor &fill)
{
    // Opaque: saved without an alpha channel.
    QImage image(size, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

QFont sansFont(int pixelSize, QFont::Weight weight)
{
    return cjkFont(QStringLiteral("Noto Sans CJK SC"), pixelSize, weight);
}

QFont serifFont(int pixelSize, QFont::Weight weight)
{
    return cjkFont(QStringLiteral("Noto Serif CJK SC"), pixelSize, weight);
}

void drawFittedText(QPainter &painter, const QRectF &rect, int flags, const QString &text)
{
    const int wrapped = flags | Qt::TextWordWrap;
    // Measured with the same flags, word wrap included, that drawText uses below, so the check
    // matches what is drawn.
    const QRectF needed = QFontMetricsF(painter.font()).boundingRect(rect, wrapped, text);
    // Half a pixel of slack for the rounding of glyph advances.
    if (needed.width() > rect.width() + 0.5 || needed.height() > rect.height() + 0.5)
        fail(QStringLiteral("text \"%1\" needs %2x%3 px, the box gives %4x%5")
                 .arg(text)
                 .arg(needed.width())
                 .arg(needed.height())
                 .arg(rect.width())
                 .arg(rect.height()));
    painter.drawText(rect, wrapped, text);
}

void drawCentredGlyphs(QPainter &painter, const QRectF &rect, const QFont &font,
    const QString &text, const QBrush &brush)
{
    QPainterPath glyphs;
    // Built at the origin on the baseline, so the bounding rect below covers only the ink, without
    // the line's ascent or descent.
    glyphs.addText(0, 0, font, text);
    const QRectF ink = glyphs.boundingRect();
    if (ink.width() > rect.width() + 0.5 || ink.height() > rect.height() + 0.5)
        fail(QStringLiteral("glyphs \"%1\" are %2x%3 px, the box gives %4x%5")
                 .arg(text)
                 .arg(ink.width())
                 .arg(ink.height())
                 .arg(rect.width())
                 .arg(rect.height()));
    painter.save();
    // Moves the ink's centre onto the box's centre; save and restore keep the caller's transform,
    // pen and brush.
    painter.translate(rect.center() - ink.center());
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawPath(glyphs);
    painter.restore();
}

void requireCjkFonts()
{
    // QFontInfo reports the family actually matched, so any difference means another font was
    // substituted.
    for (const QFont &font : { sansFont(16), serifFont(16) }) {
        const QFontInfo info(font);
        if (info.family() != font.family())
            fail(QStringLiteral("font \"%1\" is not installed (got \"%2\"); install fonts-noto-cjk")
                     .arg(font.family(), info.family()));
    }
}

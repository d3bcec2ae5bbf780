/*
 * Each font lists families in order of preference, so a missing one falls back to the next; sizes
 * are pixels, not points.
 */
#include "platform/fonts.h"

#include <QStringList>

QFont tahomaFont(int pixelSize, bool bold)
{
    QFont font;
    font.setFamilies({ QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"),
        QStringLiteral("Noto Sans CJK SC") });
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont titleFont(int pixelSize)
{
    QFont font;
    font.setFamilies({ QStringLiteral("STXinwei"), QStringLiteral("华文新魏"),
        QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC") });
    font.setPixelSize(pixelSize);
    return font;
}

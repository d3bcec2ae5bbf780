#include "translation.h"

#include <QTranslator>

bool speaksChinese(const QLocale &locale)
{
    const QStringList languages = locale.uiLanguages();
    const QLocale first = languages.isEmpty() ? locale : QLocale(languages.first());
    return first.language() == QLocale::Chinese;
}

void useLanguageOf(const QLocale &locale)
{
    static QTranslator english;
    QCoreApplication::removeTranslator(&english);
    if (speaksChinese(locale))
        return;
    // Built in: a missing translation would be a build fault, never the
    // user's; the texts then stay Chinese.
    if (english.load(QStringLiteral(":/drvbank/i18n/drvbank_en.qm")))
        QCoreApplication::installTranslator(&english);
}

#pragma once

#include <QCoreApplication>
#include <QLocale>

// drvbank's texts for a person are written in Chinese, the program's own
// language, through Drvbank::tr() (QT_TRANSLATE_NOOP("Drvbank", ...) where a
// text is kept before it is shown). translations/drvbank_en.ts gives them in
// English; it is compiled at build time into the program's resources.
class Drvbank
{
    Q_DECLARE_TR_FUNCTIONS(Drvbank)
};

// Whether drvbank speaks Chinese under a locale: the first language of its
// interface (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as the system locale reads
// them) is Chinese, zh_CN or zh_TW alike.
bool speaksChinese(const QLocale &locale);

// Makes drvbank's texts speak the locale's language: Chinese under a Chinese
// locale, English under any other. Replaces the language set before; needs
// the application object.
void useLanguageOf(const QLocale &locale);

#pragma once

#include <QProcessEnvironment>
#include <QString>

// The suites' environment for a tool run under a locale ("en_US.UTF-8",
// "zh_CN.UTF-8", "C"): LC_ALL and LANG name it, and neither LANGUAGE nor
// LC_MESSAGES of the machine running the suite speaks in between.
QProcessEnvironment localeEnvironment(const QString &locale);

// The locale the suites assert English messages under.
inline const QString kEnglishLocale = QStringLiteral("en_US.UTF-8");

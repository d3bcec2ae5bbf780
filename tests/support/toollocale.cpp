/*
 * Copies the system environment, drops LANGUAGE and LC_MESSAGES, and sets both LC_ALL and LANG to
 * the requested locale.
 */
#include "toollocale.h"

QProcessEnvironment localeEnvironment(const QString &locale)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("LANGUAGE"));
    environment.remove(QStringLiteral("LC_MESSAGES"));
    environment.insert(QStringLiteral("LC_ALL"), locale);
    environment.insert(QStringLiteral("LANG"), locale);
    return environment;
}

/*
 * Each key has one Preference, a direct child of the application named by the key, found or
 * created on first use; values go through QSettings built with no arguments, and changed() fires
 * only when a stored value differs.
 */
#include "platform/preference.h"

#include <QCoreApplication>
#include <QSettings>

Preference *Preference::of(const QString &key)
{
    QObject *app = QCoreApplication::instance();
    auto *preference = app->findChild<Preference *>(key, Qt::FindDirectChildrenOnly);
    if (!preference) {
        preference = new Preference(app);
        preference->setObjectName(key);
    }
    return preference;
}

QVariant Preference::value(const QVariant &fallback) const
{
    return QSettings().value(objectName(), fallback);
}

void Preference::setValue(const QVariant &value)
{
    QSettings settings;
    // Read back from the file, a value is text: compare it as text.
    if (settings.contains(objectName())
        && settings.value(objectName()).toString() == value.toString())
        return;
    settings.setValue(objectName(), value);
    // Written out at once, before changed() lets others read it back.
    settings.sync();
    emit changed();
}

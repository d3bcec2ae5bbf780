#pragma once

#include <QObject>
#include <QVariant>

// One setting the program remembers between runs (QSettings, under the
// program's name), shared by every window: read where it is used, saved at
// once on every change and announced by changed(), so that each window that
// shows it follows. Values are plain: numbers, truth values, texts.
class Preference : public QObject
{
    Q_OBJECT
public:
    // The application's one object for a key, made on first use.
    static Preference *of(const QString &key);

    QVariant value(const QVariant &fallback = QVariant()) const;
    // Saves and announces a new value; the same value again does nothing.
    void setValue(const QVariant &value);

signals:
    void changed();

private:
    using QObject::QObject;
};

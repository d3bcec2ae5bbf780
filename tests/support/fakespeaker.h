#pragma once

#include "platform/speaker.h"

#include <QStringList>

// A speaker without sound for the suites: it records what it is asked to
// read and to stop, and is available or not as the test says. Installed as
// the program's speaker while it lives; make it before startProgram().
class FakeSpeaker : public Speaker
{
    Q_OBJECT
public:
    explicit FakeSpeaker(
        bool available = true, const QString &reason = QStringLiteral("没有普通话语音，无法朗读"));
    ~FakeSpeaker() override;

    bool isAvailable() const override { return m_available; }
    QString unavailableReason() const override { return m_available ? QString() : m_reason; }
    bool isSpeaking() const override { return m_speaking; }
    void say(const QString &text) override;
    void stop() override;

    // As the engine's start-up reports it.
    void setAvailable(bool available, const QString &reason = QString());
    // The text being read reaches its end.
    void finish();

    QStringList said;
    int stops = 0;

private:
    bool m_available;
    QString m_reason;
    bool m_speaking = false;
};

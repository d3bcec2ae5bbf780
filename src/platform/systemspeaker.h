#pragma once

#include "platform/speaker.h"

class QThread;
class SpeechEngine;

// The system's speech engine (Qt TextToSpeech; on Linux speech-dispatcher,
// whose espeak-ng speaks Mandarin) with a Mandarin voice. The engine lives in
// a thread of its own: starting it can take seconds (speech-dispatcher is
// started on demand) or hang on a broken service, and neither may hold up the
// windows. Until it has started, and when it finds no Mandarin voice, it is
// not available, and says why.
class SystemSpeaker : public Speaker
{
    Q_OBJECT
public:
    explicit SystemSpeaker(QObject *parent = nullptr);
    ~SystemSpeaker() override;

    bool isAvailable() const override { return m_available; }
    QString unavailableReason() const override { return m_reason; }
    bool isSpeaking() const override { return m_speaking; }
    void say(const QString &text) override;
    void stop() override;

private:
    void started(bool available, const QString &reason);
    void speakingNow(bool speaking);

    QThread *m_thread;
    SpeechEngine *m_engine;
    bool m_available = false;
    bool m_speaking = false;
    QString m_reason;
};

/*
 * Hands out the installed speaker, falling back to one shared voiceless speaker while none is
 * installed or the installed one is gone.
 */
#include "platform/speaker.h"

#include <QPointer>

namespace {

// No speech engine at all.
class NoVoice : public Speaker
{
public:
    bool isAvailable() const override { return false; }
    QString unavailableReason() const override
    {
        return QStringLiteral("没有可用的语音，无法朗读");
    }
    bool isSpeaking() const override { return false; }
    void say(const QString &) override { }
    void stop() override { }
};

QPointer<Speaker> &installed()
{
    // A QPointer clears itself when its speaker is deleted, so speaker() then falls back.
    static QPointer<Speaker> current;
    return current;
}

} // namespace

Speaker *speaker()
{
    if (installed())
        return installed();
    static NoVoice none;
    return &none;
}

void installSpeaker(Speaker *speaker)
{
    installed() = speaker;
}

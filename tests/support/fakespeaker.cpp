/*
 * Records each text it is asked to say and counts stops; it installs itself as the program's
 * speaker on construction and uninstalls itself on destruction.
 */
#include "fakespeaker.h"

FakeSpeaker::FakeSpeaker(bool available, const QString &reason)
    : m_available(available)
    , m_reason(reason)
{
    installSpeaker(this);
}

FakeSpeaker::~FakeSpeaker()
{
    installSpeaker(nullptr);
}

void FakeSpeaker::say(const QString &text)
{
    said << text;
    if (!m_speaking) {
        m_speaking = true;
        emit speakingChanged(true);
    }
}

void FakeSpeaker::stop()
{
    // Stop goes through finish, so a stop while silent is still counted but emits nothing, just as
    // a say while speaking emits nothing.
    ++stops;
    finish();
}

void FakeSpeaker::finish()
{
    if (m_speaking) {
        m_speaking = false;
        emit speakingChanged(false);
    }
}

void FakeSpeaker::setAvailable(bool available, const QString &reason)
{
    m_available = available;
    m_reason = reason;
    emit availabilityChanged();
}

#pragma once

#include <QObject>
#include <QString>

// The voice that reads questions aloud. The program installs the system's
// speech engine (SystemSpeaker); tests install a stand-in; without either,
// there is no voice and the controls that speak say so.
class Speaker : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Whether a voice can speak; when it cannot, why, in a sentence for the
    // user (the read-aloud controls show it as their tool tip).
    virtual bool isAvailable() const = 0;
    virtual QString unavailableReason() const = 0;
    virtual bool isSpeaking() const = 0;
    // Reads a text aloud, in place of whatever is being read.
    virtual void say(const QString &text) = 0;
    virtual void stop() = 0;

signals:
    void availabilityChanged();
    void speakingChanged(bool speaking);
};

// The program's speaker: the one installed, or a speaker without a voice.
// Install it before the windows are made (they connect to it then) and
// uninstall it (nullptr) before it goes; the caller keeps it.
Speaker *speaker();
void installSpeaker(Speaker *speaker);

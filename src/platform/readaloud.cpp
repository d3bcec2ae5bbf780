/*
 * Links one screen's speak button and auto-read box to the shared speaker and to the remembered
 * auto-read setting. The constructor wires the R key, the speaker's availability and the setting's
 * changes, then shows the current state at once. questionShown keeps the question's text, so that
 * a later speak() can read it again.
 */
#include "platform/readaloud.h"

#include "platform/guard.h"
#include "platform/preference.h"
#include "platform/speaker.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QKeySequence>
#include <QShortcut>

namespace {

Preference *autoReadSetting()
{
    return Preference::of(QStringLiteral("speech/autoRead"));
}

} // namespace

ReadAloud::ReadAloud(QAbstractButton *speak, QCheckBox *autoRead)
    : QObject(speak)
    , m_speak(speak)
    , m_autoRead(autoRead)
{
    // The key does what a click does, at once (a button's own shortcut
    // clicks only after a moment of showing the button down).
    auto *key = new QShortcut(QKeySequence(Qt::Key_R), m_speak->window());
    onSignal(key, &QShortcut::activated, this, [this] {
        // A hidden or disabled button ignores the key, as it is while the speaker has no voice.
        if (m_speak->isVisible() && m_speak->isEnabled())
            m_speak->click();
    });
    onSignal(speaker(), &Speaker::availabilityChanged, this, &ReadAloud::showAvailability);
    onSignal(autoReadSetting(), &Preference::changed, this, &ReadAloud::showAutoRead);
    // Both run once here, so the controls match the current state before any signal arrives.
    showAvailability();
    showAutoRead();
}

void ReadAloud::showAvailability()
{
    const bool available = speaker()->isAvailable();
    const QString reason = speaker()->unavailableReason();
    m_speak->setEnabled(available);
    m_autoRead->setEnabled(available);
    m_speak->setToolTip(available ? QStringLiteral("朗读题目和选项（快捷键：R）") : reason);
    m_autoRead->setToolTip(available ? QStringLiteral("每道新题出现时自动朗读") : reason);
}

void ReadAloud::showAutoRead()
{
    m_autoRead->setChecked(autoReadSetting()->value(false).toBool());
}

void ReadAloud::questionShown(const QString &readingText)
{
    m_text = readingText;
    // Otherwise stop ends whatever was still being read of the previous question.
    if (m_autoRead->isChecked() && speaker()->isAvailable())
        speaker()->say(m_text);
    else
        speaker()->stop();
}

void ReadAloud::speak()
{
    if (!m_text.isEmpty() && speaker()->isAvailable())
        speaker()->say(m_text);
}

void ReadAloud::setAutoRead(bool on)
{
    autoReadSetting()->setValue(on);
}

void ReadAloud::stop()
{
    speaker()->stop();
}

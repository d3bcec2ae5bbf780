#include "platform/systemspeaker.h"

#include <QTextToSpeech>
#include <QThread>
#include <QVoice>
#include <algorithm>

// The engine's side, in the speech thread.
class SpeechEngine : public QObject
{
    Q_OBJECT
public:
    void start();
    void say(const QString &text);
    void stop();

signals:
    void started(bool available, const QString &reason);
    void speakingChanged(bool speaking);

private:
    // A Mandarin voice, best first; none when the engine has none.
    bool chooseMandarinVoice();

    QTextToSpeech *m_speech = nullptr;
};

namespace {

const QString kPackages = QStringLiteral("speech-dispatcher 和 speech-dispatcher-espeak-ng");

bool isMandarin(const QVoice &voice)
{
    // espeak-ng's Mandarin voices carry a language code Qt knows no locale
    // for ("cmn"): they come under the C locale and say so in their names.
    return voice.name().contains(QLatin1String("Mandarin"), Qt::CaseInsensitive)
        || (voice.locale().language() == QLocale::Chinese
            && voice.locale().territory() != QLocale::HongKong
            && voice.locale().territory() != QLocale::Macao);
}

// The better of two Mandarin voices: a plain voice over a variant ("+f2"),
// and espeak-ng's "latin as Pinyin" voice first, the one that reads Chinese
// characters as Mandarin (its "latin as English" voice, in Debian 12's
// espeak-ng, spells out the pinyin of each character in English).
int voiceRank(const QVoice &voice)
{
    int rank = 0;
    if (voice.name().contains(QLatin1Char('+')))
        rank += 2;
    if (!voice.name().contains(QLatin1String("Pinyin"), Qt::CaseInsensitive))
        rank += 1;
    return rank;
}

} // namespace

void SpeechEngine::start()
{
    if (QTextToSpeech::availableEngines().isEmpty()) {
        emit started(false,
            QStringLiteral("没有语音引擎，无法朗读：请安装 qt6-speech-speechd-plugin、")
                + kPackages);
        return;
    }
    m_speech = new QTextToSpeech(this);
    if (m_speech->state() == QTextToSpeech::Error) {
        emit started(false,
            QStringLiteral("语音引擎无法启动（%1），无法朗读：请确认已安装 ")
                    .arg(m_speech->errorString())
                + kPackages);
        return;
    }
    if (!chooseMandarinVoice()) {
        emit started(false, QStringLiteral("没有普通话语音，无法朗读：请安装 ") + kPackages);
        return;
    }
    connect(m_speech, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
        emit speakingChanged(state == QTextToSpeech::Speaking);
    });
    emit started(true, QString());
}

bool SpeechEngine::chooseMandarinVoice()
{
    // The locales of Mandarin first, then the C locale of voices without one.
    QList<QLocale> locales;
    for (const QLocale &locale : m_speech->availableLocales())
        if (locale.language() == QLocale::Chinese && locale.territory() != QLocale::HongKong
            && locale.territory() != QLocale::Macao)
            locales.append(locale);
    locales.append(QLocale::c());
    for (const QLocale &locale : locales) {
        m_speech->setLocale(locale);
        QList<QVoice> voices;
        for (const QVoice &voice : m_speech->availableVoices())
            if (isMandarin(voice))
                voices.append(voice);
        if (voices.isEmpty())
            continue;
        std::stable_sort(voices.begin(), voices.end(),
            [](const QVoice &a, const QVoice &b) { return voiceRank(a) < voiceRank(b); });
        m_speech->setVoice(voices.first());
        return true;
    }
    return false;
}

void SpeechEngine::say(const QString &text)
{
    if (!m_speech)
        return;
    m_speech->stop();
    m_speech->say(text);
}

void SpeechEngine::stop()
{
    if (m_speech)
        m_speech->stop();
}

SystemSpeaker::SystemSpeaker(QObject *parent)
    : Speaker(parent)
    , m_thread(new QThread)
    , m_engine(new SpeechEngine)
    , m_reason(QStringLiteral("正在启动语音引擎……"))
{
    m_thread->setObjectName(QStringLiteral("speech"));
    m_engine->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_engine, &QObject::deleteLater);
    connect(m_engine, &SpeechEngine::started, this, &SystemSpeaker::started);
    connect(m_engine, &SpeechEngine::speakingChanged, this, &SystemSpeaker::speakingNow);
    m_thread->start();
    QMetaObject::invokeMethod(m_engine, &SpeechEngine::start, Qt::QueuedConnection);
}

SystemSpeaker::~SystemSpeaker()
{
    QMetaObject::invokeMethod(m_engine, &SpeechEngine::stop, Qt::QueuedConnection);
    m_thread->quit();
    // An engine stuck in a broken speech service must not keep the program
    // from ending: after a while the thread is left to the end of the
    // process.
    if (m_thread->wait(2000))
        delete m_thread;
}

void SystemSpeaker::say(const QString &text)
{
    QMetaObject::invokeMethod(
        m_engine, [engine = m_engine, text] { engine->say(text); }, Qt::QueuedConnection);
}

void SystemSpeaker::stop()
{
    QMetaObject::invokeMethod(m_engine, &SpeechEngine::stop, Qt::QueuedConnection);
}

void SystemSpeaker::started(bool available, const QString &reason)
{
    m_available = available;
    m_reason = reason;
    emit availabilityChanged();
}

void SystemSpeaker::speakingNow(bool speaking)
{
    if (speaking == m_speaking)
        return;
    m_speaking = speaking;
    emit speakingChanged(speaking);
}

#include "systemspeaker.moc"

// Reading questions aloud on the practice and exam screens, against a
// stand-in for the speech engine: what "朗读" reads, "自动朗读", stopping
// when the question changes, and the controls without a voice.
#include "app/application.h"
#include "core/cardtext.h"
#include "fakespeaker.h"
#include "program.h"
#include "testbank.h"
#include "windows/exam/ExamCard.h"
#include "windows/exam/QZMNFrm2.h"
#include "windows/main/MainFrm.h"
#include "windows/main/PracticeCard.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <memory>

namespace {

using Screen = QuestionScreen;

// What "朗读" reads for a question of sampleRows: odd ids are choice
// questions, even ids true/false.
QString readingOf(const QString &id)
{
    const QString question = QString("第%1题：机动车在道路上行驶应当怎样？").arg(id);
    if (id.toInt() % 2 == 0)
        return question;
    return question + QString("A，选项甲%1。B，选项乙%1。C，选项丙%1。D，选项丁%1。").arg(id);
}

QString shownId(const Screen &s)
{
    return readCell(s.card->currentText()).id;
}

void activate(QWidget *window)
{
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

} // namespace

class TestReadAloud : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void speakReadsTheQuestion_data();
    void speakReadsTheQuestion();
    void movingOnStopsReading_data();
    void movingOnStopsReading();
    void autoReadsEachNewQuestion_data();
    void autoReadsEachNewQuestion();
    void withoutAVoice_data();
    void withoutAVoice();
    void closingTheExamStopsReading();

private:
    void screens();
    std::unique_ptr<BankDir> m_dir;
};

// Every case on a bank of 120 questions.
void TestReadAloud::init()
{
    m_dir = std::make_unique<BankDir>();
    createBank(m_dir->path(), sampleRows(120));
}

void TestReadAloud::cleanup()
{
    stopProgram();
    m_dir.reset();
    QSettings().remove(QStringLiteral("speech/autoRead"));
}

void TestReadAloud::screens()
{
    QTest::addColumn<QString>("screen");
    QTest::newRow("practice") << "practice";
    QTest::newRow("exam") << "exam";
}

void TestReadAloud::speakReadsTheQuestion_data()
{
    screens();
}

// The button and its key R read the question on screen with its options.
void TestReadAloud::speakReadsTheQuestion()
{
    QFETCH(QString, screen);
    FakeSpeaker voice;
    startProgram();
    const Screen s = questionScreen(screen);
    QCOMPARE(s.speak->text(), QString("朗读"));
    QCOMPARE(s.autoSpeak->text(), QString("自动朗读"));
    QVERIFY(s.speak->isEnabled());
    QVERIFY(s.speak->toolTip().contains("R"));
    QVERIFY(!s.autoSpeak->isChecked());
    QVERIFY(voice.said.isEmpty()); // nothing is read unasked

    s.speak->click();
    QCOMPARE(voice.said, QStringList { readingOf(shownId(s)) });
    QVERIFY(voice.isSpeaking());
    // A true/false question too (the exam's paper is drawn at random).
    while (shownId(s).toInt() % 2 == 1)
        s.next->click();
    activate(s.window);
    QTest::keyClick(s.window, Qt::Key_R);
    QCOMPARE(voice.said.size(), 2);
    QCOMPARE(voice.said.last(), readingOf(shownId(s)));
    QVERIFY(!readingOf(shownId(s)).contains("A，"));
}

void TestReadAloud::movingOnStopsReading_data()
{
    screens();
}

void TestReadAloud::movingOnStopsReading()
{
    QFETCH(QString, screen);
    FakeSpeaker voice;
    startProgram();
    const Screen s = questionScreen(screen);
    s.speak->click();
    QVERIFY(voice.isSpeaking());
    s.next->click();
    QVERIFY(!voice.isSpeaking());
    QCOMPARE(voice.said.size(), 1); // the next one is not read unasked
    // A click on a card cell shows its question: reading stops too.
    s.speak->click();
    s.card->setFocus();
    QTest::keyClick(s.card, Qt::Key_Right);
    QVERIFY(!voice.isSpeaking());
}

void TestReadAloud::autoReadsEachNewQuestion_data()
{
    screens();
}

// "自动朗读" reads every question that comes on screen, on both screens, and
// is remembered for the next start.
void TestReadAloud::autoReadsEachNewQuestion()
{
    QFETCH(QString, screen);
    FakeSpeaker voice;
    startProgram();
    const Screen s = questionScreen(screen);
    s.autoSpeak->click();
    QVERIFY(s.autoSpeak->isChecked());
    QVERIFY(FrmMain->cbAutoSpeak->isChecked() && FrmQZMN2->cbAutoSpeak->isChecked());
    voice.said.clear();
    s.next->click();
    QCOMPARE(voice.said, QStringList { readingOf(shownId(s)) });
    s.next->click();
    QCOMPARE(voice.said.size(), 2);
    QCOMPARE(voice.said.last(), readingOf(shownId(s)));

    stopProgram();
    voice.said.clear();
    startProgram(); // question 1 of the practice screen comes up: it is read
    QVERIFY(FrmMain->cbAutoSpeak->isChecked());
    QCOMPARE(voice.said, QStringList { readingOf("1") });
    FrmMain->cbAutoSpeak->click();
    QVERIFY(!FrmQZMN2->cbAutoSpeak->isChecked());
    FrmMain->btnNext->click();
    QCOMPARE(voice.said.size(), 1);
}

void TestReadAloud::withoutAVoice_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("standIn"); // false: no speaker installed at all
    QTest::addColumn<QString>("reason");
    QTest::newRow("practice, no Mandarin voice")
        << "practice" << true << "没有普通话语音，无法朗读";
    QTest::newRow("exam, no Mandarin voice") << "exam" << true << "没有普通话语音，无法朗读";
    QTest::newRow("practice, no speech engine")
        << "practice" << false << "没有可用的语音，无法朗读";
}

// The controls are disabled and say why; the key does nothing. A voice that
// comes later (the engine starts in the background) enables them.
void TestReadAloud::withoutAVoice()
{
    QFETCH(QString, screen);
    QFETCH(bool, standIn);
    QFETCH(QString, reason);
    std::unique_ptr<FakeSpeaker> voice;
    if (standIn)
        voice = std::make_unique<FakeSpeaker>(false, reason);
    startProgram();
    const Screen s = questionScreen(screen);
    QVERIFY(!s.speak->isEnabled());
    QVERIFY(!s.autoSpeak->isEnabled());
    QCOMPARE(s.speak->toolTip(), reason);
    QCOMPARE(s.autoSpeak->toolTip(), reason);
    activate(s.window);
    QTest::keyClick(s.window, Qt::Key_R);
    if (!voice)
        return;
    QVERIFY(voice->said.isEmpty());

    voice->setAvailable(true);
    QVERIFY(s.speak->isEnabled());
    QVERIFY(s.autoSpeak->isEnabled());
    QVERIFY(s.speak->toolTip().contains("R"));
    QTest::keyClick(s.window, Qt::Key_R);
    QCOMPARE(voice->said, QStringList { readingOf(shownId(s)) });
}

void TestReadAloud::closingTheExamStopsReading()
{
    FakeSpeaker voice;
    startProgram();
    const Screen s = questionScreen("exam");
    s.speak->click();
    QVERIFY(voice.isSpeaking());
    FrmQZMN2->close();
    QVERIFY(!voice.isSpeaking());
}

QTEST_MAIN(TestReadAloud)
#include "tst_readaloud.moc"

// The learner's record as the screens write it: every answer with its
// record in one transaction, kept through restarts and mode starts; the
// explanation beside the correct answer; scored exams, the close box's
// question and the unanswered questions named on hand-in.
#include "app/application.h"
#include "core/cardtext.h"
#include "core/examrules.h"
#include "platform/messages.h"
#include "platform/picturebox.h"
#include "program.h"
#include "testbank.h"
#include "windows/exam/ExamCard.h"
#include "windows/exam/QZMNFrm2.h"
#include "windows/exam/SubmitFrm.h"
#include "windows/main/MainFrm.h"
#include "windows/main/PracticeCard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QtTest/qtestspontaneevent.h>

namespace {

int count(const QString &bank, const QString &sql)
{
    return bankValue(bank, sql).toInt();
}

bool visible(QWidget *w)
{
    return w->isVisibleTo(w->window());
}

void answerPractice(bool right)
{
    const QString correct = FrmMain->lblAnswer->text();
    answerButton(FrmMain, right ? correct : wrongAnswerTo(correct))->click();
}

void startExam()
{
    FrmQZMN2->show();
    FrmQZMN2->activateWindow();
    FrmQZMN2->tmTimeout->setInterval(3600 * 1000);
}

void answerExam(bool right)
{
    const QString correct = FrmQZMN2->lblAnswer->text();
    answerButton(FrmQZMN2, right ? correct : wrongAnswerTo(correct))->click();
}

// Answers the question routine's asks with `giveUp`, counting them.
struct Asked
{
    explicit Asked(bool giveUp)
    {
        setQuestionRoutine([this, giveUp](const QString &text) {
            texts << text;
            return giveUp;
        });
    }
    ~Asked() { setQuestionRoutine({}); }
    QStringList texts;
};

} // namespace

class TestRecords : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void answersKeptThroughModesAndRestarts();
    void recordRefusedTakesTheAnswerBack();
    void explanationWithTheAnswer_data();
    void explanationWithTheAnswer();
    void scoredExamRecorded();
    void closeBoxAsks_data();
    void closeBoxAsks();
    void handInNamesUnanswered();
};

void TestRecords::cleanup()
{
    stopProgram();
}

void TestRecords::answersKeptThroughModesAndRestarts()
{
    BankDir dir;
    const QString bank = createBank(dir.path(), sampleRows(12));
    startProgram();
    answerPractice(true);
    // Committed when shown: another connection reads it at once, as after a
    // program killed right now.
    QCOMPARE(count(bank, "select count(*) from tb_answer"), 1);
    FrmMain->btnNext->click();
    answerPractice(false);
    FrmMain->sbtnSJLX->click(); // a mode start clears the stored answers only
    QCOMPARE(stored(bank, 1), QString());
    answerPractice(true);
    stopProgram();
    startProgram();
    FrmMain->SelectCardCell("2");
    answerPractice(true);
    QCOMPARE(count(bank, "select count(*) from tb_answer"), 4);
    // (The random practice's draw may be question 2 too: the rows are told
    // apart by their order.)
    QCOMPARE(bankValue(bank, "select questionId || '/' || isRight from tb_answer where id=2")
                 .toString(),
        QString("2/0"));
    QCOMPARE(bankValue(bank, "select questionId || '/' || isRight from tb_answer where id=4")
                 .toString(),
        QString("2/1"));
    QCOMPARE(
        bankValue(bank, "select mode from tb_answer where id=1").toString(), QString("顺序练习"));
    QCOMPARE(
        bankValue(bank, "select mode from tb_answer where id=3").toString(), QString("随机练习"));
    QCOMPARE(bankValue(bank, "select answer from tb_answer where id=2").toString(),
        wrongAnswerTo(bankValue(bank, "select Answer from tb_test where id=2").toString()));
    QVERIFY(QDateTime::fromString(
        bankValue(bank, "select answeredAt from tb_answer where id=1").toString(),
        "yyyy-MM-dd HH:mm:ss")
                .isValid());
}

void TestRecords::recordRefusedTakesTheAnswerBack()
{
    BankDir dir;
    const QString bank = createBank(dir.path(), sampleRows(12));
    MessageLog log;
    startProgram();
    answerPractice(true); // makes the record's table
    FrmMain->btnNext->click();
    bankExec(bank,
        "create trigger refuse before insert on tb_answer begin select raise(abort, 'refused'); "
        "end");
    answerPractice(true);
    QCOMPARE(log.errors.size(), 1);
    QVERIFY2(log.errors.first().contains("refused"), qPrintable(log.errors.first()));
    // Neither the answer nor its record is in, and nothing shows it.
    QCOMPARE(stored(bank, 2), QString());
    QCOMPARE(count(bank, "select count(*) from tb_answer"), 1);
    QCOMPARE(FrmMain->lblUserAnswer->text(), QString());
    QCOMPARE(FrmMain->sg->cell(1, 0), QString("2"));
}

void TestRecords::explanationWithTheAnswer_data()
{
    QTest::addColumn<bool>("explained"); // the bank has the columns
    QTest::addColumn<QString>("how"); // right, wrong, reveal
    QTest::addColumn<bool>("answerShown");
    QTest::newRow("wrong shows the answer") << true << "wrong" << true;
    QTest::newRow("right shows nothing") << true << "right" << false;
    QTest::newRow("revealed before an answer") << true << "reveal" << true;
    QTest::newRow("no columns, wrong") << false << "wrong" << true;
    QTest::newRow("no columns, revealed") << false << "reveal" << true;
}

void TestRecords::explanationWithTheAnswer()
{
    QFETCH(bool, explained);
    QFETCH(QString, how);
    QFETCH(bool, answerShown);
    BankDir dir;
    const QString bank = createBank(dir.path(), sampleRows(12));
    if (explained)
        addExplanations(bank);
    startProgram();
    FrmMain->SelectCardCell("3"); // a picture question: the explanation leaves it clear
    QVERIFY(!visible(FrmMain->lblAnswer) && !visible(FrmMain->lblExplain));
    if (how == "reveal")
        FrmMain->btnShowCorrectAnswer->click();
    else
        answerPractice(how == "right");
    QCOMPARE(visible(FrmMain->lblAnswer), answerShown);
    QCOMPARE(visible(FrmMain->lblCorrectAnswerCaption), answerShown);
    QCOMPARE(visible(FrmMain->lblExplain), answerShown && explained);
    if (explained)
        QCOMPARE(
            FrmMain->lblExplain->text(), "解析：" + explanationOf(3) + "\n出处：" + sourceOf(3));
    if (visible(FrmMain->lblExplain)) {
        const QRect explain = FrmMain->lblExplain->geometry();
        QVERIFY(!explain.intersects(FrmMain->imgTest->geometry()));
        QVERIFY(explain.bottom() < FrmMain->btnSaveWrong->y());
    }
    // The next question, not yet answered, shows its answer only when revealed.
    FrmMain->btnNext->click();
    QCOMPARE(visible(FrmMain->lblAnswer), how == "reveal");
    QCOMPARE(visible(FrmMain->lblExplain), how == "reveal" && explained);
    // Back on the wrong one, its answer shows again, its explanation clear
    // of its picture although the question before had none.
    FrmMain->btnPre->click();
    QCOMPARE(visible(FrmMain->lblAnswer), answerShown);
    QCOMPARE(visible(FrmMain->lblExplain), answerShown && explained);
    if (visible(FrmMain->lblExplain))
        QVERIFY(!FrmMain->lblExplain->geometry().intersects(FrmMain->imgTest->geometry()));
}

void TestRecords::scoredExamRecorded()
{
    BankDir dir;
    const QString bank = createBank(dir.path(), sampleRows(120));
    MessageLog log;
    startProgram();
    ::startExam();
    const QString firstId = readCell(currentCardText(FrmQZMN2)).id;
    answerExam(true);
    FrmQZMN2->SelectCardCell("2");
    answerExam(false);
    FrmQZMN2->lblTimeout->setText("40:00");
    whenModal(FrmSubmit, [] { FrmSubmit->btnSubmit->click(); });
    FrmQZMN2->btnSubmit->click();
    QCOMPARE(log.messages, QStringList { examResultText(1) });
    QCOMPARE(count(bank, "select count(*) from tb_answer"), 2);
    QCOMPARE(
        bankValue(bank, "select mode from tb_answer where id=2").toString(), QString("全真模拟"));
    QCOMPARE(count(bank, "select count(*) from tb_exam"), 1);
    QCOMPARE(count(bank, "select score from tb_exam"), 1);
    QCOMPARE(count(bank, "select passed from tb_exam"), 0);
    QCOMPARE(count(bank, "select points from tb_exam"), 100);
    QCOMPARE(count(bank, "select passMark from tb_exam"), 90);
    QCOMPARE(count(bank, "select secondsUsed from tb_exam"), 300);
    QCOMPARE(count(bank, "select count(*) from tb_examquestion"), 100);
    QCOMPARE(bankValue(bank, "select questionId from tb_examquestion where position=1").toString(),
        firstId);
    QCOMPARE(count(bank, "select isRight from tb_examquestion where position=1"), 1);
    QCOMPARE(count(bank, "select count(*) from tb_examquestion where answer<>''"), 2);
}

void TestRecords::closeBoxAsks_data()
{
    QTest::addColumn<bool>("giveUp");
    QTest::newRow("continue") << false;
    QTest::newRow("give up") << true;
}

void TestRecords::closeBoxAsks()
{
    QFETCH(bool, giveUp);
    BankDir dir;
    const QString bank = createBank(dir.path(), sampleRows(120));
    MessageLog log;
    Asked asked(giveUp);
    startProgram();
    ::startExam();
    answerExam(true);
    // The window system's close, as the close box sends it.
    QCloseEvent closeBox;
    QSpontaneKeyEvent::setSpontaneous(&closeBox);
    qApp->notify(FrmQZMN2, &closeBox); // sendEvent would make it not spontaneous
    QCOMPARE(asked.texts, QStringList { "放弃本次考试？" });
    QCOMPARE(FrmQZMN2->isVisible(), !giveUp);
    QCOMPARE(FrmQZMN2->tmTimeout->isActive(), !giveUp);
    QVERIFY(log.messages.isEmpty());
    // Not a record: not even its table is made.
    QCOMPARE(count(bank, "select count(*) from sqlite_master where name='tb_exam'"), 0);
    // The program's own closing after a score asks nothing.
    if (!giveUp) {
        whenModal(FrmSubmit, [] { FrmSubmit->btnSubmit->click(); });
        FrmQZMN2->btnSubmit->click();
        QCOMPARE(asked.texts.size(), 1);
        QVERIFY(!FrmQZMN2->isVisible());
        QCOMPARE(count(bank, "select count(*) from tb_exam"), 1);
    }
}

void TestRecords::handInNamesUnanswered()
{
    BankDir dir;
    createBank(dir.path(), sampleRows(120));
    MessageLog log;
    startProgram();
    ::startExam();
    for (int position = 1; position <= 100; ++position) {
        if (position == 3 || position == 7 || (position >= 61 && position <= 63))
            continue;
        FrmQZMN2->SelectCardCell(QString::number(position));
        answerExam(true);
    }
    QString shown;
    whenModal(FrmSubmit, [&] {
        shown = FrmSubmit->lblUnanswered->text();
        FrmSubmit->btnGOON->click();
    });
    FrmQZMN2->btnSubmit->click();
    QCOMPARE(shown, QString("尚有5题未作答：第3、7、61～63题"));
    QVERIFY(FrmQZMN2->isVisible());
}

QTEST_MAIN(TestRecords)
#include "tst_records.moc"

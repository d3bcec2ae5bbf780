// The practice clock and the timed advance, driven by calling the tick
// handlers: no test waits for real time, and the real timers are stopped
// once their state has been looked at.
#include "app/application.h"
#include "core/cardtext.h"
#include "core/clocktext.h"
#include "platform/messages.h"
#include "platform/questionlabel.h"
#include "platform/stringgrid.h"
#include "program.h"
#include "testbank.h"
#include "windows/main/MainFrm.h"
#include "windows/main/PracticeCard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// The countdown to the automatic move, as the label shows it.
QString count()
{
    return FrmMain->lblAutoNext->text();
}

// Picks an entry of the delay list and stops the real timer it starts.
void pickDelay(int index)
{
    // Choosing an entry starts tmAutoNext. Stopping it leaves tick() as the only source of ticks.
    FrmMain->cbAutoNext->setCurrentIndex(index);
    FrmMain->tmAutoNext->stop();
}

void tick(int times = 1)
{
    // Calls the handler that the timer would call, so the count moves without waiting for real
    // time.
    for (int i = 0; i < times; ++i)
        FrmMain->tmAutoNextTimer();
}

void startOnSmallBank(const BankDir &dir)
{
    createBank(dir.path(), sampleRows(30));
    startProgram();
    // The practice clock is stopped at once so that it cannot tick during a test.
    FrmMain->tmTimeout->stop();
}

} // namespace

class TestClock : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void clockText_data();
    void clockText();
    void clockTicks();
    void advanceCycle_data();
    void advanceCycle();
    void advanceOffAndOn();
    void countRestarts_data();
    void countRestarts();
    void failedMove();
};

void TestClock::cleanup()
{
    stopProgram();
}

void TestClock::clockText_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("first tick") << "00:00:00"
                                << "00:00:01";
    QTest::newRow("a minute") << "00:00:59"
                              << "00:01:00";
    QTest::newRow("an hour") << "00:59:59"
                             << "01:00:00";
    QTest::newRow("afternoon") << "12:34:56"
                               << "12:34:57";
    QTest::newRow("wrap after 23:59:59") << "23:59:59"
                                         << "00:00:00";
    // Text that is not a time is taken as 00:00:00 and moves on to 00:00:01.
    QTest::newRow("not a time") << "lblTimeout"
                                << "00:00:01";
}

void TestClock::clockText()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QCOMPARE(nextClockText(before), after);
}

void TestClock::clockTicks()
{
    BankDir dir;
    createBank(dir.path(), sampleRows(30));
    startProgram();
    // The clock runs from the window's creation, once a second.
    QVERIFY(FrmMain->tmTimeout->isActive());
    QCOMPARE(FrmMain->tmTimeout->interval(), 1000);
    FrmMain->tmTimeout->stop();
    QLabel *clock = FrmMain->lblTimeout;
    QCOMPARE(clock->text(), QString("00:00:00"));

    FrmMain->tmTimeoutTimer();
    QCOMPARE(clock->text(), QString("00:00:01"));
    // A new practice mode does not reset it.
    FrmMain->sbtnSJLX->click();
    FrmMain->tmTimeoutTimer();
    QCOMPARE(clock->text(), QString("00:00:02"));
    // The clock wraps after 23:59:59 instead of counting past a day.
    clock->setText("23:59:59");
    FrmMain->tmTimeoutTimer();
    QCOMPARE(clock->text(), QString("00:00:00"));
}

void TestClock::advanceCycle_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("full");
    // The full count is index + 2: index 1 gives 3, index 23 gives 25, and the last entry, 24,
    // gives 26.
    QTest::newRow("3秒后自动跳转") << 1 << 3;
    QTest::newRow("25秒后自动跳转") << 23 << 25;
    QTest::newRow("the empty last entry") << 24 << 26;
}

// With N seconds the count shows N, N-1, ..., 0, and the tick after 0 moves
// on and shows N again: one advance every N + 1 ticks.
void TestClock::advanceCycle()
{
    QFETCH(int, index);
    QFETCH(int, full);
    BankDir dir;
    startOnSmallBank(dir);

    // Picking an entry starts the timer at one tick per second and shows the full count.
    FrmMain->cbAutoNext->setCurrentIndex(index);
    QVERIFY(FrmMain->tmAutoNext->isActive());
    QCOMPARE(FrmMain->tmAutoNext->interval(), 1000);
    FrmMain->tmAutoNext->stop();
    QVERIFY(FrmMain->lblAutoNext->isVisibleTo(FrmMain));
    QCOMPARE(count(), QString::number(full));

    // Runs two cycles, question 1 to 2 and then 2 to 3. With 3 seconds the ticks show 2, 1 and 0,
    // and the fourth tick moves on and shows 3.
    for (int position = 2; position <= 3; ++position) {
        for (int left = full - 1; left >= 0; --left) {
            tick();
            QCOMPARE(count(), QString::number(left));
            // The question stays put while the count runs down.
            QCOMPARE(currentPosition(FrmMain), position - 1);
        }
        tick();
        QCOMPARE(currentPosition(FrmMain), position);
        QCOMPARE(count(), QString::number(full));
        // The question text starts with its number and a dot.
        QVERIFY(FrmMain->lblQuestion->text().startsWith(QString::number(position) + "."));
    }
}

void TestClock::advanceOffAndOn()
{
    BankDir dir;
    startOnSmallBank(dir);
    QVERIFY(!FrmMain->tmAutoNext->isActive());
    QVERIFY(!FrmMain->lblAutoNext->isVisibleTo(FrmMain));

    pickDelay(1);
    tick(2);
    // Entry 0 switches the advance off: the timer stops and the count is hidden.
    FrmMain->cbAutoNext->setCurrentIndex(0);
    QVERIFY(!FrmMain->tmAutoNext->isActive());
    QVERIFY(!FrmMain->lblAutoNext->isVisibleTo(FrmMain));

    FrmMain->cbAutoNext->setCurrentIndex(2);
    QVERIFY(FrmMain->tmAutoNext->isActive());
    QVERIFY(FrmMain->lblAutoNext->isVisibleTo(FrmMain));
    // Entry 2 gives 4 and entry 5 gives 7, which is index + 2 as above.
    QCOMPARE(count(), QString("4"));
    // Another entry while running: a fresh count, the timer still running.
    FrmMain->cbAutoNext->setCurrentIndex(5);
    QVERIFY(FrmMain->tmAutoNext->isActive());
    QCOMPARE(count(), QString("7"));
}

void TestClock::countRestarts_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("countAfter");
    QTest::newRow("下一题") << "next"
                            << "3";
    QTest::newRow("上一题") << "previous"
                            << "3";
    QTest::newRow("answer with automatic advance") << "answer and advance"
                                                   << "3";
    QTest::newRow("answer without advance") << "answer"
                                            << "1";
    QTest::newRow("a click on a card cell") << "cell"
                                            << "1";
}

void TestClock::countRestarts()
{
    QFETCH(QString, action);
    QFETCH(QString, countAfter);
    BankDir dir;
    startOnSmallBank(dir);
    // Question 4 leaves room to move both back and forward.
    FrmMain->SelectCardCell("4");
    pickDelay(1);
    // From 3, two ticks leave 1.
    tick(2);
    QCOMPARE(count(), QString("1"));

    // Choice questions show btnA and true/false questions show btnCorrect; whichever is visible is
    // used to answer.
    QAbstractButton *answer = FrmMain->btnA->isVisibleTo(FrmMain)
        ? static_cast<QAbstractButton *>(FrmMain->btnA)
        : FrmMain->btnCorrect;
    if (action == "next") {
        FrmMain->btnNext->click();
    } else if (action == "previous") {
        FrmMain->btnPre->click();
    } else if (action == "answer and advance") {
        FrmMain->cbRightAutoNext->setChecked(true);
        FrmMain->cbWrongAutoNext->setChecked(true);
        answer->click();
        // With both automatic-advance boxes checked, answering moves from question 4 to 5, and the
        // count restarts.
        QCOMPARE(currentPosition(FrmMain), 5);
    } else if (action == "answer") {
        answer->click();
    } else {
        StringGrid *sg = FrmMain->sg;
        // Column 9 of the first row is the tenth question. The click moves there but leaves the
        // count running from 1.
        QTest::mouseClick(
            sg->viewport(), Qt::LeftButton, {}, sg->visualRect(sg->model()->index(0, 9)).center());
        QCOMPARE(currentPosition(FrmMain), 10);
    }
    QCOMPARE(count(), countAfter);
}

// A move that fails shows its error once and starts the count again at its
// full value: the count never goes below 0.
void TestClock::failedMove()
{
    BankDir dir;
    startOnSmallBank(dir);
    pickDelay(1);
    // From 3, three ticks reach 0, so the next tick will try to move.
    tick(3);
    QCOMPARE(count(), QString("0"));

    // Renaming the table makes the move fail.
    bankExec(dir.bankPath(), "alter table tb_test rename to tb_saved");
    QStringList errors;
    QStringList countsWhileShown;
    // Replaces the message box. It records the text and ticks five times while the box would be
    // open.
    setMessageRoutine([&](MessageKind, const QString &text) {
        errors << text;
        // Ticks that come while the error box is open wait.
        for (int i = 0; i < 5; ++i) {
            tick();
            countsWhileShown << count();
        }
    });
    // Restores the default routine even when a check below returns early.
    const auto restore = qScopeGuard([] { setMessageRoutine({}); });
    tick();

    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains("tb_test"), qPrintable(errors.first()));
    // The count was reset to 3 before the error showed, and the ticks that came while it was open
    // left it there.
    QCOMPARE(countsWhileShown, QStringList(5, "3"));
    QCOMPARE(count(), QString("3"));
    // The failed move leaves the position on question 1.
    QCOMPARE(currentPosition(FrmMain), 1);

    bankExec(dir.bankPath(), "alter table tb_saved rename to tb_test");
    // With the table back, the count runs down again. The tick after 0 then moves to question 2
    // without another error.
    for (const char *left : { "2", "1", "0" }) {
        tick();
        QCOMPARE(count(), QString(left));
    }
    tick();
    QCOMPARE(errors.size(), 1);
    QCOMPARE(currentPosition(FrmMain), 2);
    QCOMPARE(count(), QString("3"));
}

QTEST_MAIN(TestClock)
#include "tst_clock.moc"

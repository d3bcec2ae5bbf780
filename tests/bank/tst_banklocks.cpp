/*
 * Tests how bank reads and writes behave while a second connection holds the bank in an exclusive
 * transaction. lockIsWaitedFor releases the lock from another thread after a tenth of
 * kBusyTimeoutMs, so the action must wait and succeed; lockHeldTooLong keeps it, so the action
 * must fail with "database is locked" once the busy timeout runs out. Each test runs twice through
 * addActions, once for a write and once for a read.
 */
#include "bank/bank.h"
#include "bank/bankerror.h"
#include "testbank.h"

#include <QTest>
#include <chrono>
#include <functional>
#include <thread>

// Another process's lock on the bank, played by a second connection that
// holds an exclusive transaction: nobody else may read or write meanwhile.

using Action = std::function<void()>;
Q_DECLARE_METATYPE(Action)

class TestBankLocks : public QObject
{
    Q_OBJECT

private slots:
    void lockIsWaitedFor_data();
    void lockIsWaitedFor();
    void lockHeldTooLong_data();
    void lockHeldTooLong();

private:
    void addActions();
};

// Both data functions share these two rows, so each lock case is tried for a write and a read.
void TestBankLocks::addActions()
{
    QTest::addColumn<Action>("action");
    QTest::newRow("write") << Action([] { MarkWrong("2"); });
    QTest::newRow("read") << Action([] { QueryBank("select id from tb_test where id=2"); });
}

void TestBankLocks::lockIsWaitedFor_data()
{
    addActions();
}

void TestBankLocks::lockIsWaitedFor()
{
    QFETCH(Action, action);
    BankDir dir;
    createBank(dir.path(), sampleRows(3));
    BankConnection other(dir.bankPath());
    other.exec("BEGIN EXCLUSIVE");
    // The pending update gives the commit something to prove: frequency 99 afterwards shows the
    // other transaction committed, not lost.
    other.exec("update tb_test set frequency=99 where id=1");

    // Released well inside the busy timeout, while the action waits.
    bool committed = false;
    std::thread releaser([&] {
        // A tenth of the timeout, so the action has started waiting and the lock goes well before
        // it would give up.
        std::this_thread::sleep_for(std::chrono::milliseconds(kBusyTimeoutMs / 10));
        // tryExec returns whether COMMIT worked; committed is read only after join.
        committed = other.tryExec("COMMIT");
    });
    QString error;
    try {
        action();
    } catch (const BankError &e) {
        error = e.text();
    }
    releaser.join();
    QCOMPARE(error, QString());
    QVERIFY(committed);
    QCOMPARE(bankValue(dir.bankPath(), "select frequency from tb_test where id=1"), 99);
}

void TestBankLocks::lockHeldTooLong_data()
{
    addActions();
}

void TestBankLocks::lockHeldTooLong()
{
    QFETCH(Action, action);
    BankDir dir;
    createBank(dir.path(), sampleRows(3));
    BankConnection other(dir.bankPath());
    other.exec("BEGIN EXCLUSIVE");

    QString error;
    try {
        action();
    } catch (const BankError &e) {
        error = e.text();
    }
    // The error must carry the engine's code 5 and end with its message, whatever statement it
    // quotes.
    QVERIFY2(error.contains("Error [5]: database is locked.\r"), qPrintable(error));
    QVERIFY2(error.endsWith("\": database is locked"), qPrintable(error));
    // Rolling back frees the bank so it can be read; no marked question proves the write never
    // landed.
    other.exec("ROLLBACK");
    QCOMPARE(bankValue(dir.bankPath(), "select count(*) from tb_test where easyWrong='Y'"), 0);
}

QTEST_MAIN(TestBankLocks)
#include "tst_banklocks.moc"

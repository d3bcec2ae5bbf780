// One program per bank: the lock beside a bank, taken, moved to another bank
// and let go. Two locks of one process stand for two programs here; the
// fault suite runs real ones.
#include "core/banklock.h"
#include "testbank.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>

class TestBankLock : public QObject
{
    Q_OBJECT
private slots:
    void onlyOneHoldsABank();
    void movingToAnotherBank();
};

void TestBankLock::onlyOneHoldsABank()
{
    BankDir dir;
    createBank(dir.path(), sampleRows(3));
    QVERIFY(QFile::link(dir.bankPath(), dir.path() + "/link.db"));
    BankLock first;
    BankLock second;
    QCOMPARE(first.take(dir.bankPath()), BankLock::Result::Taken);
    QCOMPARE(first.take(dir.bankPath()), BankLock::Result::Taken); // taken already
    QVERIFY(QFile::exists(dir.bankPath() + ".lock"));
    QCOMPARE(second.take(dir.bankPath()), BankLock::Result::HeldByOther);
    QCOMPARE(second.holder(), QCoreApplication::applicationPid());
    // A link to the bank is the bank.
    QCOMPARE(second.take(dir.path() + "/link.db"), BankLock::Result::HeldByOther);
    QCOMPARE(second.bank(), QString());
    first.release();
    QVERIFY(!QFile::exists(dir.bankPath() + ".lock"));
    QCOMPARE(second.take(dir.path() + "/link.db"), BankLock::Result::Taken);
    QCOMPARE(second.bank(), dir.bankPath());
}

void TestBankLock::movingToAnotherBank()
{
    BankDir dir;
    createBank(dir.path(), sampleRows(3));
    QVERIFY(QDir(dir.path()).mkdir("other"));
    const QString other = createBank(dir.path() + "/other", sampleRows(3));
    BankLock moving;
    BankLock staying;
    QCOMPARE(moving.take(dir.bankPath()), BankLock::Result::Taken);
    QCOMPARE(staying.take(other), BankLock::Result::Taken);
    // The other bank is held: the move fails and the first bank stays held.
    QCOMPARE(moving.take(other), BankLock::Result::HeldByOther);
    QCOMPARE(moving.bank(), dir.bankPath());
    QCOMPARE(staying.take(dir.bankPath()), BankLock::Result::HeldByOther);
    // Once free, the move takes the other bank and lets the first one go.
    staying.release();
    QCOMPARE(moving.take(other), BankLock::Result::Taken);
    QCOMPARE(moving.bank(), other);
    QCOMPARE(staying.take(dir.bankPath()), BankLock::Result::Taken);
}

QTEST_MAIN(TestBankLock)
#include "tst_banklock.moc"

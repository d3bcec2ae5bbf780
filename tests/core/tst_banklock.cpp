// One program per bank: the lock beside a bank, taken, moved to another bank
// and let go, and the locks left behind judged. Two locks of one process
// stand for two programs here; the fault suite runs real ones.
#include "core/banklock.h"
#include "files.h"
#include "testbank.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTest>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A process number no process has: a child that has ended and been reaped.
qint64 deadProcess()
{
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

// The name QLockFile records for this program: its executable's.
QByteArray programName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8();
}

// A lock file's contents as QLockFile writes them: process, program, machine.
QByteArray lockOf(qint64 pid, const QByteArray &program, const QByteArray &host)
{
    return QByteArray::number(pid) + '\n' + program + '\n' + host + '\n';
}

} // namespace

class TestBankLock : public QObject
{
    Q_OBJECT
private slots:
    void onlyOneHoldsABank();
    void movingToAnotherBank();
    void locksLeftBehind_data();
    void locksLeftBehind();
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

enum class Left {
    Empty,
    Garbage,
    Directory,
    DeadProcess,
    ReusedProcess,
    ForeignDeadProcess,
    ForeignLiveProcess,
    LiveProgram
};
Q_DECLARE_METATYPE(Left)

void TestBankLock::locksLeftBehind_data()
{
    QTest::addColumn<Left>("left");
    QTest::addColumn<bool>("held"); // a start is refused
    QTest::addColumn<bool>("confirmed"); // ... for good: the holder runs on this machine
    QTest::addColumn<bool>("beside"); // the lock taken is beside the bank
    // Crashed between creating the lock file and writing it.
    QTest::newRow("empty") << Left::Empty << false << false << true;
    QTest::newRow("garbage") << Left::Garbage << false << false << true;
    QTest::newRow("a directory") << Left::Directory << false << false << false;
    QTest::newRow("a process that is gone") << Left::DeadProcess << false << false << true;
    // The process number now belongs to another program.
    QTest::newRow("a reused process number") << Left::ReusedProcess << false << false << true;
    QTest::newRow("another machine, process gone here")
        << Left::ForeignDeadProcess << false << false << true;
    QTest::newRow("another machine, process alive here")
        << Left::ForeignLiveProcess << true << false << true;
    QTest::newRow("this program running") << Left::LiveProgram << true << true << true;
}

void TestBankLock::locksLeftBehind()
{
    QFETCH(Left, left);
    QFETCH(bool, held);
    QFETCH(bool, confirmed);
    QFETCH(bool, beside);
    BankDir dir;
    createBank(dir.path(), sampleRows(3));
    const QString lockPath = dir.bankPath() + ".lock";
    const qint64 alive = QCoreApplication::applicationPid();
    const QByteArray here = QSysInfo::machineHostName().toUtf8();
    BankLock running;
    switch (left) {
    case Left::Empty:
        writeFile(lockPath, {});
        break;
    case Left::Garbage:
        writeFile(lockPath, "\xff\xfe not a lock\n");
        break;
    case Left::Directory:
        QVERIFY(QDir().mkdir(lockPath));
        writeFile(lockPath + "/inside", "kept");
        break;
    case Left::DeadProcess:
        writeFile(lockPath, lockOf(deadProcess(), programName(), here));
        break;
    case Left::ReusedProcess:
        writeFile(lockPath, lockOf(alive, "another-program", here));
        break;
    case Left::ForeignDeadProcess:
        writeFile(lockPath, lockOf(deadProcess(), programName(), "another-machine"));
        break;
    case Left::ForeignLiveProcess:
        writeFile(lockPath, lockOf(alive, programName(), "another-machine"));
        break;
    case Left::LiveProgram:
        QCOMPARE(running.take(dir.bankPath()), BankLock::Result::Taken);
        break;
    }

    BankLock starting;
    QCOMPARE(starting.take(dir.bankPath()),
        held ? BankLock::Result::HeldByOther : BankLock::Result::Taken);
    if (held) {
        QCOMPARE(starting.holderConfirmed(), confirmed);
        QCOMPARE(starting.holder(), alive);
        // Taking over: refused where the holder runs here, else the user's choice.
        QCOMPARE(starting.takeOver(dir.bankPath()),
            confirmed ? BankLock::Result::HeldByOther : BankLock::Result::Taken);
        if (confirmed)
            return;
    }
    QCOMPARE(starting.bank(), dir.bankPath());
    QCOMPARE(starting.lockFile() == lockPath, beside);
    // Whatever was left, the lock now keeps a second program away.
    BankLock second;
    QCOMPARE(second.take(dir.bankPath()), BankLock::Result::HeldByOther);
    QVERIFY(second.holderConfirmed());
    starting.release();
    QCOMPARE(second.take(dir.bankPath()), BankLock::Result::Taken);
    if (left == Left::Directory)
        QCOMPARE(fileBytes(lockPath + "/inside"), QByteArray("kept")); // nobody's lock to remove
}

QTEST_MAIN(TestBankLock)
#include "tst_banklock.moc"

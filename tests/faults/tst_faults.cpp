// Faults with nothing lost: the program's windows in a process of their own
// (faultchild), on a real bank file, killed in the middle of their work,
// starved of disk space, handed a read-only bank, or run twice on one bank.
#include "childprocess.h"
#include "files.h"
#include "testbank.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>
#include <sqlite3.h>

namespace {

// What a child reported as done: the last answer per question, the questions
// that went into the wrong-question book.
struct Reported
{
    QMap<int, QString> answers;
    QSet<int> inBook;
    int done = 0;
};

Reported reportedBy(const QStringList &lines)
{
    Reported r;
    for (const QString &line : lines) {
        const QStringList words = line.split(QLatin1Char(' '));
        if (words.value(0) == QLatin1String("done") && words.size() == 4) {
            r.answers[words[1].toInt()] = words[2];
            if (words[3] == QLatin1String("wrong"))
                r.inBook.insert(words[1].toInt());
            ++r.done;
        } else if (words.value(0) == QLatin1String("marked") && words.size() == 2) {
            r.inBook.insert(words[1].toInt());
        }
    }
    return r;
}

// Every answer and book mark the window showed as done is in the file.
void verifyNothingLost(const QString &bank, const Reported &reported)
{
    QCOMPARE(bankValue(bank, QStringLiteral("pragma integrity_check")).toString(), QString("ok"));
    for (auto it = reported.answers.cbegin(); it != reported.answers.cend(); ++it) {
        QCOMPARE(stored(bank, it.key(), "userAnswer"), it.value());
        // The learner's record holds every answer the screen showed.
        QVERIFY2(bankValue(bank,
                     QStringLiteral("select count(*) from tb_answer where questionId=%1 and "
                                    "answer=(select userAnswer from tb_test where id=%1)")
                         .arg(it.key()))
                     .toInt()
                >= 1,
            qPrintable(QStringLiteral("record of question %1").arg(it.key())));
    }
    for (int id : reported.inBook)
        QCOMPARE(stored(bank, id, "easyWrong"), QString("Y"));
}

QStringList errorBoxes(const ChildProcess &child)
{
    return child.linesStartingWith(QStringLiteral("box error "));
}

// The pictures of a bank: for each question that names one, its stored bytes
// and the bytes of its file in the picture folder, which differ.
struct Pictures
{
    QVector<int> ids; // in bank order, as the import goes
    QMap<int, QByteArray> old;
    QMap<int, QByteArray> incoming;
};

// A bank of n questions, every third a picture question, and a picture folder
// beside it with a new picture for each.
Pictures prepareImport(const BankDir &dir, int n)
{
    Pictures p;
    const QVector<QuestionRow> rows = sampleRows(n);
    createBank(dir.path(), rows);
    const QDir folder(QDir(dir.path()).filePath(QStringLiteral("Vestrel驾考图片")));
    QDir().mkpath(folder.path());
    for (const QuestionRow &row : rows) {
        if (row.picName.toString().isEmpty())
            continue;
        p.ids.append(row.id);
        p.old[row.id] = row.pic;
        p.incoming[row.id]
            = jpegBytes(QSize(300 + row.id % 40, 200), QColor::fromHsv(row.id % 360, 90, 250));
        QFile file(folder.filePath(row.picName.toString() + QStringLiteral(".JPEG")));
        file.open(QIODevice::WriteOnly);
        file.write(p.incoming[row.id]);
    }
    return p;
}

// The ids whose picture is the new one, read while the import may still run.
QSet<int> newPictures(const QString &bank, const Pictures &p)
{
    QSet<int> found;
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(bank).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_busy_timeout(db, 60000);
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db, "select id, pic from tb_test where picName<>''", -1, &stmt, nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const int id = sqlite3_column_int(stmt, 0);
        const QByteArray pic(
            static_cast<const char *>(sqlite3_column_blob(stmt, 1)), sqlite3_column_bytes(stmt, 1));
        if (pic == p.incoming.value(id))
            found.insert(id);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return found;
}

} // namespace

class TestFaults : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void killedWhileAnswering_data();
    void killedWhileAnswering();
    void killedWhileImporting_data();
    void killedWhileImporting();
    void failedWriteIsReported_data();
    void failedWriteIsReported();
    void lockIsWaitedFor();
    void lockedAtStartAnswersNothing();
    void walBankInReadOnlyFolder();
    void walBankInReadOnlyFolderIsLocked();
    void secondProgramLeavesTheFirstAlone();
    void killedProgramsLockIsTakenOver();
    void twoInstancesOnOneBank();
};

void TestFaults::initTestCase()
{
    QVERIFY2(QFile::exists(faultChildProgram()), qPrintable(faultChildProgram()));
}

void TestFaults::killedWhileAnswering_data()
{
    // The kill comes right after the child reported this many answers.
    QTest::addColumn<int>("killAfter");
    QTest::newRow("after the first answer") << 1;
    QTest::newRow("after a few answers") << 7;
    const int random = QRandomGenerator::global()->bounded(2, 120);
    QTest::addRow("after %d answers (drawn)", random) << random;
}

void TestFaults::killedWhileAnswering()
{
    QFETCH(int, killAfter);
    BankDir dir;
    createBank(dir.path(), sampleRows(300));
    ChildProcess child(dir.path(), { "answer", "1", "1", "300" });
    QVERIFY(child.readUntilLine("ready"));
    child.send("go");
    int done = 0;
    QVERIFY(child.readUntil([&](const QString &line) {
        return line.startsWith(QLatin1String("done ")) && ++done == killAfter;
    }));
    child.killHard();

    const Reported reported = reportedBy(child.lines());
    QVERIFY(reported.done >= killAfter);
    QCOMPARE(errorBoxes(child), QStringList());
    verifyNothingLost(dir.bankPath(), reported);
}

void TestFaults::killedWhileImporting_data()
{
    // The kill comes once this many pictures are seen stored.
    QTest::addColumn<int>("killAfter");
    QTest::newRow("after the first picture") << 1;
    const int random = QRandomGenerator::global()->bounded(2, 60);
    QTest::addRow("after %d pictures (drawn)", random) << random;
}

void TestFaults::killedWhileImporting()
{
    QFETCH(int, killAfter);
    BankDir dir;
    const Pictures pictures = prepareImport(dir, 600);
    ChildProcess child(dir.path(), { "import" });
    QVERIFY(child.readUntilLine("ready"));
    child.send("go");
    QSet<int> storedBefore;
    while (storedBefore.size() < killAfter && child.process().state() == QProcess::Running)
        storedBefore = newPictures(dir.bankPath(), pictures);
    child.killHard();

    QCOMPARE(bankValue(dir.bankPath(), "pragma integrity_check").toString(), QString("ok"));
    const QSet<int> storedAfter = newPictures(dir.bankPath(), pictures);
    QVERIFY(storedAfter.contains(storedBefore));
    // One picture at a time in bank order, each whole: the new ones come
    // first, every other one is the old picture, byte for byte.
    for (int i = 0; i < pictures.ids.size(); ++i) {
        const int id = pictures.ids.at(i);
        if (i < storedAfter.size()) {
            QVERIFY2(storedAfter.contains(id), qPrintable(QString::number(id)));
        } else {
            QCOMPARE(
                bankValue(dir.bankPath(), QString("select pic from tb_test where id=%1").arg(id))
                    .toByteArray(),
                pictures.old.value(id));
        }
    }
    QCOMPARE(errorBoxes(child), QStringList());
}

void TestFaults::failedWriteIsReported_data()
{
    QTest::addColumn<QString>("write");
    QTest::addColumn<bool>("fullDisk");
    QTest::addColumn<QString>("message");
    const QString readOnly = QStringLiteral("attempt to write a readonly database");
    // A file-size limit makes the write fail with EFBIG, which the engine
    // reports as an I/O error (a full file system would read "database or
    // disk is full").
    const QString full = QStringLiteral("Error [10]: disk I/O error");
    for (const char *write : { "answer", "mark", "mode", "exam-answer", "import" }) {
        QTest::addRow("%s, read-only bank", write) << write << false << readOnly;
        QTest::addRow("%s, full disk", write) << write << true << full;
    }
}

void TestFaults::failedWriteIsReported()
{
    QFETCH(QString, write);
    QFETCH(bool, fullDisk);
    QFETCH(QString, message);
    BankDir dir;
    prepareImport(dir, 120);
    ChildProcess child(dir.path(), { "write", write, fullDisk ? "fsize" : "" });
    QVERIFY(child.readUntilLine("ready"));
    if (!fullDisk)
        makeReadOnly(dir.bankPath());
    const QByteArray before = fileHash(dir.bankPath());
    child.send("go");
    QVERIFY(child.finish());

    const QStringList errors = errorBoxes(child);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains(message), qPrintable(errors.first()));
    // Nothing else: the file is as it was, no journal is left behind, and
    // the card shows no answer the bank refused.
    QCOMPARE(fileHash(dir.bankPath()), before);
    QVERIFY(!QFile::exists(dir.bankPath() + QStringLiteral("-journal")));
    for (const QString &cell : child.linesStartingWith(QStringLiteral("cell ")))
        QVERIFY2(!cell.contains(QChar(0x221A)) && !cell.contains(QChar(0x00D7)), qPrintable(cell));
}

void TestFaults::lockIsWaitedFor()
{
    BankDir dir;
    createBank(dir.path(), sampleRows(30));
    ChildProcess child(dir.path(), { "answer", "5", "1", "1", "paced" });
    QVERIFY(child.readUntilLine("ready"));
    child.send("go");
    QVERIFY(child.readUntilLine("clicking 5"));

    // Another process holds the bank while the child answers.
    sqlite3 *other = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(dir.bankPath()).constData(), &other), SQLITE_OK);
    QCOMPARE(sqlite3_exec(other, "begin exclusive", nullptr, nullptr, nullptr), SQLITE_OK);
    child.send("click");
    // Whatever the timing, nothing can be done while the lock is held.
    child.readFor(300);
    QCOMPARE(child.linesStartingWith(QStringLiteral("done ")), QStringList());
    QCOMPARE(sqlite3_exec(other, "commit", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);

    QVERIFY(child.finish());
    QCOMPARE(errorBoxes(child), QStringList());
    const Reported reported = reportedBy(child.lines());
    QCOMPARE(reported.done, 1);
    verifyNothingLost(dir.bankPath(), reported);
}

// Another process holds the bank while the program starts: question 1 is
// never shown, and the designed caption "题目" with its answer "A" is no
// question to answer once the bank is free again.
void TestFaults::lockedAtStartAnswersNothing()
{
    BankDir dir;
    createBank(dir.path(), sampleRows(30)); // question 1's answer is "A"
    sqlite3 *other = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(dir.bankPath()).constData(), &other), SQLITE_OK);
    QCOMPARE(sqlite3_exec(other, "begin exclusive", nullptr, nullptr, nullptr), SQLITE_OK);
    ChildProcess child(dir.path(), { "placeholder" });
    QVERIFY(child.readUntilLine("ready"));
    QCOMPARE(sqlite3_exec(other, "commit", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    child.send("go");
    QVERIFY(child.finish());

    const QStringList errors = errorBoxes(child);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains("database is locked"), qPrintable(errors.first()));
    QCOMPARE(child.linesStartingWith("cell "), QStringList { "cell 1" });
    QCOMPARE(child.linesStartingWith("label "), QStringList { "label " });
    QCOMPARE(bankValue(dir.bankPath(),
                 "select count(*) from tb_test where userAnswer<>'' or easyWrong='Y'")
                 .toInt(),
        0);
}

// A bank in write-ahead-log mode in a folder the program may not write to:
// it is read as any bank, and every write is refused as on a read-only bank.
void TestFaults::walBankInReadOnlyFolder()
{
    BankDir dir;
    createBank(dir.path(), sampleRows(30));
    bankExec(dir.bankPath(), "pragma journal_mode = wal");
    QVERIFY(!QFile::exists(dir.bankPath() + "-wal"));
    const QByteArray before = fileHash(dir.bankPath());
    const auto readable = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
        | QFile::ReadOther | QFile::ExeOther;
    QVERIFY(QFile::setPermissions(dir.path(), readable));
    // Root may write anywhere: its child runs as nobody, for whom the
    // folder's permissions hold.
    // No lock can be made beside the bank there, and the program starts all the same.
    ChildProcess child(dir.path(), { "browse", "--hold-bank", "--as-nobody" });
    const bool started = child.readUntilLine("ready");
    child.send("go");
    const bool finished = child.finish();
    QFile::setPermissions(dir.path(), readable | QFile::WriteOwner);
    QVERIFY(started && finished);

    // Starting clears the answers and answering stores one: both refused.
    const QStringList errors = errorBoxes(child);
    QCOMPARE(errors.size(), 2);
    for (const QString &error : errors)
        QVERIFY2(error.contains("attempt to write a readonly database")
                && error.contains("\"update tb_test"),
            qPrintable(error));
    const QuestionRow second = sampleRows(2).at(1);
    QCOMPARE(child.linesStartingWith("question "),
        QStringList {
            QString("question 2.(频率%1)%2").arg(second.frequency.toString(), second.question) });
    QCOMPARE(child.linesStartingWith("cell "), QStringList { "cell 2" });
    QCOMPARE(fileHash(dir.bankPath()), before);
    QVERIFY(!QFile::exists(dir.bankPath() + "-wal") && !QFile::exists(dir.bankPath() + "-shm"));
}

// The same folder, but with the log files there and writable: the bank can
// be written, and the lock, which cannot be made beside the bank, is held in
// the user's own folder. A second program is refused and clears nothing.
void TestFaults::walBankInReadOnlyFolderIsLocked()
{
    BankDir dir;
    createBank(dir.path(), sampleRows(30));
    bankExec(dir.bankPath(), "pragma journal_mode = wal");
    // An open connection keeps the log files in being.
    sqlite3 *keeper = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(dir.bankPath()).constData(), &keeper), SQLITE_OK);
    QCOMPARE(
        sqlite3_exec(keeper, "select count(*) from tb_test", nullptr, nullptr, nullptr), SQLITE_OK);
    const auto everyone = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
        | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    for (const char *log : { "-wal", "-shm" })
        QVERIFY(QFile::setPermissions(dir.bankPath() + log, everyone));
    QVERIFY(QFile::setPermissions(dir.bankPath(), everyone));
    const auto readable = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
        | QFile::ReadOther | QFile::ExeOther;
    QVERIFY(QFile::setPermissions(dir.path(), readable));
    ChildProcess first(dir.path(), { "placeholder", "--hold-bank", "--as-nobody" });
    const bool firstStarted = first.readUntilLine("ready");
    ChildProcess second(dir.path(), { "placeholder", "--hold-bank", "--as-nobody" });
    const bool secondRefused = second.readUntilLine("held elsewhere");
    second.finish();
    first.send("go");
    const bool firstFinished = first.finish();
    QFile::setPermissions(dir.path(), readable | QFile::WriteOwner);
    sqlite3_close(keeper);
    QVERIFY(firstStarted && secondRefused && firstFinished);

    QCOMPARE(second.process().exitCode(), 1);
    const QStringList refused = errorBoxes(second);
    QCOMPARE(refused.size(), 1);
    QVERIFY2(
        refused.first().contains("正在被另一个运行中的本程序使用"), qPrintable(refused.first()));
    QCOMPARE(errorBoxes(first), QStringList());
    // The first program's answer stands.
    QCOMPARE(bankValue(dir.bankPath(), "select userAnswer from tb_test where id=1").toString(),
        QString("B"));
    QVERIFY(!QFile::exists(dir.bankPath() + ".lock"));
}

// A second program started on a bank that a running one holds says so and
// ends: it clears nothing, and every answer the first one shows is stored.
void TestFaults::secondProgramLeavesTheFirstAlone()
{
    BankDir dir;
    createBank(dir.path(), sampleRows(60));
    ChildProcess first(dir.path(), { "answer", "1", "1", "20", "human", "--hold-bank" });
    QVERIFY(first.readUntilLine("ready"));
    const qint64 firstProcess = first.process().processId();
    first.send("go");
    int done = 0;
    QVERIFY(first.readUntil([&](const QString &line) {
        return line.startsWith(QLatin1String("done ")) && ++done == 8;
    }));
    ChildProcess second(dir.path(), { "placeholder", "--hold-bank" });
    QVERIFY(second.readUntilLine("held elsewhere"));
    QVERIFY(!second.finish());
    QCOMPARE(second.process().exitCode(), 1);
    QVERIFY(first.finish());

    const QStringList refused = errorBoxes(second);
    QCOMPARE(refused.size(), 1);
    QVERIFY2(
        refused.first().contains("正在被另一个运行中的本程序使用"), qPrintable(refused.first()));
    QVERIFY2(refused.first().contains(QString("（进程 %1）").arg(firstProcess)),
        qPrintable(refused.first()));
    QCOMPARE(second.linesStartingWith("ready"), QStringList());
    QCOMPARE(errorBoxes(first), QStringList());
    const Reported reported = reportedBy(first.lines());
    QCOMPARE(reported.done, 20);
    verifyNothingLost(dir.bankPath(), reported);
}

// A program killed while it holds the bank leaves its lock file; the next
// program takes it over and starts as usual.
void TestFaults::killedProgramsLockIsTakenOver()
{
    BankDir dir;
    createBank(dir.path(), sampleRows(30));
    {
        ChildProcess killed(dir.path(), { "placeholder", "--hold-bank" });
        QVERIFY(killed.readUntilLine("ready"));
        killed.killHard();
    }
    QVERIFY(QFile::exists(dir.bankPath() + ".lock"));
    ChildProcess next(dir.path(), { "placeholder", "--hold-bank" });
    QVERIFY(next.readUntilLine("ready"));
    next.send("go");
    QVERIFY(next.finish());
    QCOMPARE(errorBoxes(next), QStringList());
    QVERIFY(!QFile::exists(dir.bankPath() + ".lock"));
}

void TestFaults::twoInstancesOnOneBank()
{
    BankDir dir;
    createBank(dir.path(), sampleRows(300));
    // Two writers of one bank, without the lock that keeps a second program
    // away (secondProgramLeavesTheFirstAlone): the bank layer alone must
    // lose nothing. Both start before either answers: starting clears the
    // stored answers.
    // They answer as fast as a quick user: an instance that never paused
    // could keep the bank busy for longer than the other waits on a slow disk.
    ChildProcess odd(dir.path(), { "answer", "1", "2", "80", "human" });
    ChildProcess even(dir.path(), { "answer", "2", "2", "80", "human" });
    QVERIFY(odd.readUntilLine("ready"));
    QVERIFY(even.readUntilLine("ready"));
    odd.send("go");
    even.send("go");
    QVERIFY(odd.finish());
    QVERIFY(even.finish());

    QCOMPARE(errorBoxes(odd), QStringList());
    QCOMPARE(errorBoxes(even), QStringList());
    const Reported fromOdd = reportedBy(odd.lines());
    const Reported fromEven = reportedBy(even.lines());
    QCOMPARE(fromOdd.done, 80);
    QCOMPARE(fromEven.done, 80);
    verifyNothingLost(dir.bankPath(), fromOdd);
    verifyNothingLost(dir.bankPath(), fromEven);
    QCOMPARE(bankValue(dir.bankPath(), "select count(*) from tb_test where userAnswer<>''").toInt(),
        160);
}

QTEST_MAIN(TestFaults)
#include "tst_faults.moc"

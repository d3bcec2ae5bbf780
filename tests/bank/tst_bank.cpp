/*
 * Tests the question bank's free functions against throwaway bank files, each in a temporary
 * directory a BankDir makes current for its lifetime and gives back when it ends. A test builds a
 * bank from sampleRows with createBank, or writes raw bytes, then runs a read or a write and
 * compares the exact text of the BankError thrown, or the false result with its error text,
 * against one built by failure(). Most tests then check that the file's bytes are what they were
 * before, so a failed call leaves nothing behind. The bank functions find drv2013.db through the
 * current directory, so the test's BankDir must be alive while they are called.
 */
#include "bank/bank.h"
#include "bank/bankerror.h"
#include "bank/codepage.h"
#include "files.h"
#include "testbank.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <functional>
#include <unistd.h>

using Action = std::function<void()>;
// Wrapping each bank call in std::function as a metatype lets a data table list the calls as rows.
Q_DECLARE_METATYPE(Action)

namespace {

// The text of the BankError the action throws, or a note that it threw none.
QString errorOf(const Action &action)
{
    // Only BankError is caught; any other exception ends the test with Qt's own failure.
    try {
        action();
    } catch (const BankError &error) {
        return error.text();
    }
    return QStringLiteral("<no error>");
}

QString failure(
    const char *kind, int code, const char *description, const QString &sql, const QString &message)
{
    // The parts are joined by carriage returns; e.g. ("Error executing SQL", 1, "SQL error or
    // missing database", sql, "no such table: tb_none") gives "Error executing SQL.\rError [1]:
    // SQL error or missing database.\r\"sql\": no such table: tb_none".
    return QStringLiteral("%1.\rError [%2]: %3.\r\"%4\": %5")
        .arg(QLatin1String(kind))
        .arg(code)
        .arg(QLatin1String(description), sql, message);
}

} // namespace

class TestBank : public QObject
{
    Q_OBJECT

private slots:
    void pathFollowsCurrentDirectory();
    void missingBankIsNotCreated_data();
    void missingBankIsNotCreated();
    void createModeMakesNewBank();
    void queryFailure_data();
    void queryFailure();
    void writeFailure_data();
    void writeFailure();
    void idParam_data();
    void idParam();
    void wrongBook();
    void idsThatAreNoNumbersChangeNothing_data();
    void idsThatAreNoNumbersChangeNothing();
    void oneRowWritesCountTheirRows_data();
    void oneRowWritesCountTheirRows();
    void clearUserAnswers();
    void storedAnswerEqualsBankAnswer_data();
    void storedAnswerEqualsBankAnswer();
    void chineseInStatement();
    void readOnlyBank_data();
    void readOnlyBank();
    void realBank();
};

void TestBank::pathFollowsCurrentDirectory()
{
    BankDir first;
    // DBFilePath resolves a file name against whatever the current directory is at the moment of
    // the call.
    QCOMPARE(DBFilePath("other.db"), QDir::currentPath() + "/other.db");
    {
        BankDir second;
        // While the inner BankDir lives, the bank path follows it; once it ends, the path is back
        // in the first directory.
        QCOMPARE(BankFilePath(), second.path() + "/drv2013.db");
    }
    QCOMPARE(BankFilePath(), first.path() + "/drv2013.db");
}

void TestBank::missingBankIsNotCreated_data()
{
    QTest::addColumn<Action>("action");
    // Every entry point, reading or writing, is listed so each is checked against a directory with
    // no bank in it.
    QTest::newRow("QueryBank") << Action([] { QueryBank("select id from tb_test"); });
    QTest::newRow("ExecBank") << Action([] { ExecBank("update tb_test set easyWrong=''"); });
    QTest::newRow("ExecOnFile") << Action([] { ExecOnFile("drv2013.db", "delete from tb_test"); });
    QTest::newRow("WriteBank") << Action([] { WriteBank("update tb_test set easyWrong=''"); });
    QTest::newRow("MarkWrong") << Action([] { MarkWrong("1"); });
    QTest::newRow("UnmarkWrong") << Action([] { UnmarkWrong("1"); });
    QTest::newRow("ClearUserAnswers") << Action([] { ClearUserAnswers(); });
    QTest::newRow("StoreUserAnswer") << Action([] { StoreUserAnswer("1", QStringLiteral("对")); });
    QTest::newRow("BankConnection") << Action([] { BankConnection connection(BankFilePath()); });
}

void TestBank::missingBankIsNotCreated()
{
    QFETCH(Action, action);
    BankDir dir;
    QCOMPARE(errorOf(action),
        "Failed to open database \"" + dir.path() + "/drv2013.db\" : unable to open database file");
    // A failed open leaves the directory empty: no new bank file and no journal beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void TestBank::createModeMakesNewBank()
{
    BankDir dir;
    {
        // Only Create mode may make the file; the connection ends with the scope, before bankValue
        // opens the bank to read it.
        BankConnection connection(dir.bankPath(), BankConnection::Mode::Create);
        connection.exec("create table tb_test (id INTEGER PRIMARY KEY, question TEXT)");
        connection.exec("insert into tb_test values (?, ?)", { 7, QStringLiteral("题") });
    }
    QCOMPARE(bankValue(dir.bankPath(), "select question from tb_test where id=7").toString(),
        QStringLiteral("题"));
}

void TestBank::queryFailure_data()
{
    // QByteArray() is null while QByteArray("") is empty but not null, so the second row writes a
    // zero-length file rather than a fixture bank.
    QTest::addColumn<QByteArray>("file"); // content of drv2013.db; null: a fixture bank
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("text");

    QTest::newRow("missing table")
        << QByteArray() << " select * from tb_none "
        << failure("Error executing SQL", 1, "SQL error or missing database",
               " select * from tb_none ", "no such table: tb_none");
    // A zero-length file opens as an empty database, so the error is a missing table, not "not a
    // database".
    QTest::newRow("empty file is a bank without tb_test")
        << QByteArray("") << "select id from tb_test"
        << failure("Error executing SQL", 1, "SQL error or missing database",
               "select id from tb_test", "no such table: tb_test");
    QTest::newRow("not a database")
        << QByteArray("This is a text file and no question bank at all, whatever its name.\n")
        << "select id from tb_test"
        << failure("Error executing SQL", 26, "file is encrypted or is not a database",
               "select id from tb_test", "file is not a database");
    QTest::newRow("engine message quotes Chinese")
        << QByteArray() << QStringLiteral("select 题目 from tb_test")
        << failure("Error executing SQL", 1, "SQL error or missing database",
               QStringLiteral("select 题目 from tb_test"), QStringLiteral("no such column: 题目"));
    // The statement prepares fine and fails only when a row is fetched: for id 1,
    // -9223372036854775807 - 1 is the smallest 64-bit integer, whose absolute value does not fit,
    // hence the other error kind.
    QTest::newRow("row cannot be read")
        << QByteArray() << "select abs(-9223372036854775807 - id) from tb_test"
        << failure("Could not retrieve data", 1, "SQL error or missing database",
               "select abs(-9223372036854775807 - id) from tb_test", "integer overflow");
}

void TestBank::queryFailure()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, sql);
    QFETCH(QString, text);
    BankDir dir;
    if (file.isNull())
        createBank(dir.path(), sampleRows(3));
    else
        writeFile(dir.bankPath(), file);
    const QByteArray before = fileBytes(dir.bankPath());

    QCOMPARE(errorOf([&] { QueryBank(sql); }), text);
    // A failed read leaves the file byte for byte as it was.
    QCOMPARE(fileBytes(dir.bankPath()), before);
}

void TestBank::writeFailure_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QVariantList>("params");
    QTest::addColumn<QString>("text");

    QTest::newRow("unknown column")
        << "update tb_test set nosuch=1" << QVariantList()
        << failure("Error executing SQL", 1, "SQL error or missing database",
               "update tb_test set nosuch=1", "no such column: nosuch");
    // The statement is valid, but id 2 is already among the three sample rows, so it fails only
    // when it runs.
    QTest::newRow("constraint fails when run")
        << "insert into tb_test (id) values (?)" << QVariantList { 2 }
        << failure("Error executing SQL", 19, "constraint failed",
               "insert into tb_test (id) values (?)", "UNIQUE constraint failed: tb_test.id");
    // Two values for a single placeholder fail at binding, with code 25.
    QTest::newRow("more values than parameters")
        << "update tb_test set easyWrong='Y' where id=?" << QVariantList { 1, 2 }
        << failure("Error executing SQL", 25, "bind or column index out of range",
               "update tb_test set easyWrong='Y' where id=?", "column index out of range");
    // A select given to a write produces a row on its first step, and anything but completion
    // counts as failure, with code 100.
    QTest::newRow("a query does not run to its end")
        << "select id from tb_test" << QVariantList()
        << failure("Error executing SQL", 100, "another row available", "select id from tb_test",
               "another row available");
}

void TestBank::writeFailure()
{
    QFETCH(QString, sql);
    QFETCH(QVariantList, params);
    QFETCH(QString, text);
    BankDir dir;
    createBank(dir.path(), sampleRows(3));
    const QByteArray before = fileBytes(dir.bankPath());

    QString error;
    // The same statement goes through all three write paths: ExecBank and ExecOnFile return false
    // and fill the error text, WriteBank throws; the texts must be identical and the file
    // unchanged.
    QVERIFY(!ExecBank(sql, params, &error));
    QCOMPARE(error, text);
    error.clear();
    QVERIFY(!ExecOnFile("drv2013.db", sql, params, &error));
    QCOMPARE(error, text);
    QCOMPARE(errorOf([&] { WriteBank(sql, params); }), text);
    QCOMPARE(fileBytes(dir.bankPath()), before);
}

void TestBank::idParam_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QVariant>("param");
    // idParam turns a plain decimal id into a qlonglong, so "07" becomes 7 and "-3" stays
    // negative; the rows below stay the same text.
    QTest::newRow("number") << "902" << QVariant(qlonglong(902));
    QTest::newRow("leading zero") << "07" << QVariant(qlonglong(7));
    QTest::newRow("negative") << "-3" << QVariant(qlonglong(-3));
    // Empty text, blanks around a number, extra SQL and a number too large for 64 bits are all
    // kept as text, unchanged.
    QTest::newRow("empty") << "" << QVariant(QString(""));
    QTest::newRow("blank around") << " 5" << QVariant(QString(" 5"));
    QTest::newRow("spliced condition") << "1 or 1=1" << QVariant(QString("1 or 1=1"));
    QTest::newRow("too large") << "99999999999999999999"
                               << QVariant(QString("99999999999999999999"));
}

void TestBank::idParam()
{
    QFETCH(QString, id);
    QFETCH(QVariant, param);
    const QVariant actual = ::idParam(id);
    // The type is compared on its own, so a number may not come back as its text or the reverse.
    QCOMPARE(actual.typeId(), param.typeId());
    QCOMPARE(actual, param);
}

void TestBank::wrongBook()
{
    BankDir dir;
    createBank(dir.path(), sampleRows(6));
    const QString path = dir.bankPath();
    const QString book = "select group_concat(id) from tb_test where easyWrong='Y'";

    MarkWrong("5");
    MarkWrong("2");
    // Marking question 5 a second time adds no second entry: the book still lists "2,5".
    MarkWrong("5");
    QCOMPARE(bankValue(path, book).toString(), "2,5");
    UnmarkWrong("5");
    QCOMPARE(bankValue(path, book).toString(), "2");
    // Unmarking stores the empty text, not NULL: typeof gives "text" and the empty value adds
    // nothing to it.
    QCOMPARE(
        bankValue(path, "select typeof(easyWrong) || easyWrong from tb_test where id=5"), "text");
    // Question 6 exists, so the update changes its one row, and it succeeds though the question
    // was never marked.
    UnmarkWrong("6"); // not in the book: nothing to do, no error
    QCOMPARE(bankValue(path, book).toString(), "2");
}

void TestBank::idsThatAreNoNumbersChangeNothing_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("empty") << "";
    QTest::newRow("spliced condition") << "1 or 1=1";
    QTest::newRow("second statement") << "1; drop table tb_test";
    QTest::newRow("text") << "abc";
}

void TestBank::idsThatAreNoNumbersChangeNothing()
{
    QFETCH(QString, id);
    BankDir dir;
    createBank(dir.path(), sampleRows(4));
    const QByteArray before = fileBytes(dir.bankPath());

    // Each names no question: a write that changes no row is a failure.
    for (const Action &write : { Action([&] { MarkWrong(id); }), Action([&] { UnmarkWrong(id); }),
             Action([&] { StoreUserAnswer(id, "A"); }) }) {
        // Each of the three writes must fail with the no-row-changed text; the message shows the
        // whole error when it does not.
        const QString error = errorOf(write);
        QVERIFY2(
            error.startsWith("Error executing SQL.\rNo row changed where exactly one was due."),
            qPrintable(error));
    }
    // None of the failed writes may change a byte of the bank.
    QCOMPARE(fileBytes(dir.bankPath()), before);
}

void TestBank::oneRowWritesCountTheirRows_data()
{
    QTest::addColumn<QString>("setup"); // run on a bank of questions 1 to 4
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("othersWritable");

    // With question 2 deleted the update matches nothing; the text quotes the statement and its
    // bound values ('B', 2).
    QTest::newRow("no question with the id")
        << "delete from tb_test where id=2"
        << "Error executing SQL.\rNo row changed where exactly one was due.\r"
           "\"update tb_test set userAnswer=? where id=?\" with ('B', 2)"
        << true;
    // raise(ignore) skips the row, so nothing changes though the question exists; as it covers
    // every update, other questions cannot be written either.
    QTest::newRow("a trigger ignores the update")
        << "create trigger keep before update on tb_test begin select raise(ignore); end"
        << "Error executing SQL.\rNo row changed where exactly one was due.\r"
           "\"update tb_test set userAnswer=? where id=?\" with ('B', 2)"
        << false;
    // A table made by "create table as select" has no primary key, so row 2 can be inserted twice
    // and the update changes two rows.
    QTest::newRow("the id held twice")
        << "create table t as select * from tb_test; drop table tb_test;"
           " alter table t rename to tb_test; insert into tb_test select * from tb_test where id=2"
        << "Error executing SQL.\r2 rows changed where exactly one was due.\r"
           "\"update tb_test set userAnswer=? where id=?\" with ('B', 2)"
        << true;
    // The engine itself refuses to update a view, so this is an engine error with code 1, not a
    // row count.
    QTest::newRow("tb_test is a view")
        << "alter table tb_test rename to questions; create view tb_test as select * from questions"
        << failure("Error executing SQL", 1, "SQL error or missing database",
               "update tb_test set userAnswer=? where id=?",
               "cannot modify tb_test because it is a view")
        << false;
    // An instead-of trigger lets the update run without error, but it changes no row, so the count
    // still fails it.
    QTest::newRow("a view with a trigger that does nothing")
        << "alter table tb_test rename to questions; create view tb_test as select * from "
           "questions; create trigger keep instead of update on tb_test begin select 1; end"
        << "Error executing SQL.\rNo row changed where exactly one was due.\r"
           "\"update tb_test set userAnswer=? where id=?\" with ('B', 2)"
        << false;
}

void TestBank::oneRowWritesCountTheirRows()
{
    QFETCH(QString, setup);
    QFETCH(QString, error);
    QFETCH(bool, othersWritable);
    BankDir dir;
    createBank(dir.path(), sampleRows(4));
    bankExec(dir.bankPath(), setup);
    const QByteArray before = fileBytes(dir.bankPath());

    // The bank of questions 1 to 4 has had the row's setup applied; storing an answer for question
    // 2 must fail with exactly this text.
    QCOMPARE(errorOf([] { StoreUserAnswer("2", "B"); }), error);
    // Nothing of it stays, not even what a statement of several rows changed.
    QCOMPARE(fileBytes(dir.bankPath()), before);
    // No rollback journal is left beside the bank once the failure has been handled.
    QVERIFY(!QFile::exists(dir.bankPath() + "-journal"));
    // The wrong-question book is held to the same count.
    QVERIFY(errorOf([] { MarkWrong("2"); }).startsWith("Error executing SQL.\r"));
    QCOMPARE(fileBytes(dir.bankPath()), before);
    // Every other question is written as before, where the bank lets it.
    if (othersWritable) {
        // Where the setup leaves the table writable, question 3 still takes an answer and a mark.
        StoreUserAnswer("3", "A");
        MarkWrong("3");
        QCOMPARE(stored(dir.bankPath(), 3), "A");
        QCOMPARE(stored(dir.bankPath(), 3, "easyWrong"), "Y");
    }
}

void TestBank::clearUserAnswers()
{
    QVector<QuestionRow> rows = sampleRows(4);
    rows[0].userAnswer = "A";
    rows[1].userAnswer = QStringLiteral("对");
    rows[2].userAnswer = QVariant(); // NULL reads as not answered and stays
    BankDir dir;
    createBank(dir.path(), rows);

    ClearUserAnswers();
    // Answers become the empty text while the NULL of question 3 stays NULL.
    QCOMPARE(bankValue(dir.bankPath(),
                 "select group_concat(id || ':' || typeof(userAnswer), ',') from tb_test"),
        "1:text,2:text,3:null,4:text");
    // After clearing, no row holds a non-empty answer; NULL rows never satisfy <> either.
    QCOMPARE(bankValue(dir.bankPath(), "select count(*) from tb_test where userAnswer<>''"), 0);
}

void TestBank::storedAnswerEqualsBankAnswer_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("answer");
    QTest::newRow("true") << "4" << QStringLiteral("对");
    QTest::newRow("false") << "2" << QStringLiteral("错");
    QTest::newRow("choice") << "3" << QStringLiteral("B");
}

void TestBank::storedAnswerEqualsBankAnswer()
{
    QFETCH(QString, id);
    QFETCH(QString, answer);
    BankDir dir;
    createBank(dir.path(), sampleRows(4));
    const QString where = " from tb_test where id=" + id;

    StoreUserAnswer(id, answer);
    // Equal bytes in the bank, not merely equal after decoding.
    QCOMPARE(bankValue(dir.bankPath(), "select userAnswer = Answer" + where), 1);
    const ResultTable table = QueryBank("select userAnswer, Answer" + where);
    QCOMPARE(table.text("userAnswer"), answer);
    QCOMPARE(table.text("Answer"), answer);
    // The stored bytes are the code page encoding of the answer, as toCodePage gives it.
    QCOMPARE(table.value("userAnswer").bytes, toCodePage(answer));
}

void TestBank::chineseInStatement()
{
    BankDir dir;
    createBank(dir.path(), sampleRows(12));
    // The Chinese literal is inside the statement text, not bound; of 12 sample rows it matches
    // ids 4, 8 and 12.
    ResultTable table = QueryBank(QStringLiteral("select id from tb_test where Answer='对'"));
    QStringList ids;
    for (; !table.eof(); table.next())
        ids << table.text("id");
    QCOMPARE(ids, QStringList({ "4", "8", "12" }));
    QVERIFY(ExecBank(QStringLiteral("update tb_test set userAnswer='错' where Answer='对'")));
    // The written literal is checked by its stored bytes in hex, so text in a statement reaches
    // the bank in its code page, for all three matched rows.
    QCOMPARE(
        bankValue(dir.bankPath(), "select count(*) from tb_test where hex(userAnswer)='B4ED'"), 3);
}

void TestBank::readOnlyBank_data()
{
    QTest::addColumn<bool>("byPermissions");
    // The header's write version above 2 makes the engine treat the file as
    // read-only, whoever opens it.
    QTest::newRow("write-protected file format") << false;
    QTest::newRow("read-only file permissions") << true;
}

void TestBank::readOnlyBank()
{
    QFETCH(bool, byPermissions);
    QVector<QuestionRow> rows = sampleRows(4);
    rows[0].userAnswer = "C";
    BankDir dir;
    const QString path = createBank(dir.path(), rows);
    if (byPermissions) {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        // Some users can write even to a file without write permission; the row is skipped for
        // them, as the test could not fail.
        if (access(QFile::encodeName(path).constData(), W_OK) == 0)
            QSKIP("this user may write to read-only files (root)");
    } else {
        QByteArray bytes = fileBytes(path);
        // Offset 18 of the file header is the byte the existing comment above refers to.
        bytes[18] = 3;
        writeFile(path, bytes);
    }
    const QByteArray before = fileBytes(path);

    const QString readOnly = "attempt to write a readonly database";
    QCOMPARE(errorOf([] { MarkWrong("1"); }),
        failure("Error executing SQL", 8, "attempt to write a readonly database",
            "update tb_test set easyWrong='Y' where  id=?", readOnly));
    QCOMPARE(errorOf([] { UnmarkWrong("1"); }),
        failure("Error executing SQL", 8, "attempt to write a readonly database",
            "update tb_test set easyWrong='' where  id=?", readOnly));
    QCOMPARE(errorOf([] { ClearUserAnswers(); }),
        failure("Error executing SQL", 8, "attempt to write a readonly database",
            "update tb_test  set userAnswer='' where userAnswer<>''", readOnly));
    QCOMPARE(errorOf([] { StoreUserAnswer("2", QStringLiteral("对")); }),
        failure("Error executing SQL", 8, "attempt to write a readonly database",
            "update tb_test set userAnswer=? where id=?", readOnly));
    // ExecBank reports the refusal by returning false instead of throwing.
    QVERIFY(!ExecBank("delete from tb_test"));
    // Reading goes on as before.
    QCOMPARE(QueryBank("select userAnswer from tb_test where id=1").text("userAnswer"), "C");
    // Neither refused write touched the file.
    QCOMPARE(fileBytes(path), before);
}

void TestBank::realBank()
{
    BankDir dir;
    // copyRealBank returns an empty path when it finds no real bank, and the test is skipped.
    if (copyRealBank(dir.path()).isEmpty())
        QSKIP("the real-world bank is not beside the project");

    ResultTable table = QueryBank("select id, question, optionA, optionB, optionC, optionD, "
                                  "Answer, testCategory, pic from tb_test");
    // The real bank holds 902 questions, numbered 1 to 902 in order, as the loop checks row by
    // row.
    QCOMPARE(table.rowCount(), 902);
    const QStringList answers { "A", "B", "C", "D", QStringLiteral("对"), QStringLiteral("错") };
    for (int id = 1; !table.eof(); table.next(), ++id) {
        QCOMPARE(table.text("id"), QString::number(id));
        for (const char *column : { "question", "optionA", "optionB", "optionC", "optionD" })
            QVERIFY2(isValidCodePage(table.value(column).bytes), column);
        QVERIFY(answers.contains(table.text("Answer")));
        // A picture that begins with the bytes FF D8 (the start of a JPEG) is present exactly when
        // testCategory is "2".
        QCOMPARE(table.blob("pic").startsWith("\xFF\xD8"), table.text("testCategory") == "2");
    }

    const ResultTable trueFalse = QueryBank("select id, Answer from tb_test where testType=2");
    // A ResultTable reads its current row, here the first true-false question, and its own answer
    // is stored back.
    StoreUserAnswer(trueFalse.text("id"), trueFalse.text("Answer"));
    // Only that question can now have an answer equal to the bank's, so exactly one row is
    // counted.
    QCOMPARE(QueryBank("select count(*) as n from tb_test where userAnswer=Answer").text("N"), "1");
}

QTEST_MAIN(TestBank)
#include "tst_bank.moc"

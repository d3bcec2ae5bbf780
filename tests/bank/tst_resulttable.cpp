/*
 * Exercises ResultTable, the result of QueryBank, against a sample bank of six rows that init
 * creates fresh for each test function and cleanup discards. The tests cover how stored values
 * become text and blobs, which storage kind each value keeps, and how damaged code-page text is
 * shown. They also cover case-insensitive column lookup and the exact BankError messages for reads
 * at end, on empty results or on wrong columns. Finally they walk rows with next, first and eof
 * and show that the table stays readable after the bank file is deleted.
 */
#include "bank/bank.h"
#include "bank/bankerror.h"
#include "testbank.h"

#include <QFile>
#include <QTest>

namespace {

// Runs the action and returns the text of the BankError it throws, or the marker '<no error>' so
// that a call that throws nothing fails the comparison with a readable value; other exception
// types are not caught.
QString errorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const BankError &error) {
        return error.text();
    }
    return QStringLiteral("<no error>");
}

} // namespace

class TestResultTable : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void textOfValues_data();
    void textOfValues();
    void storageKinds();
    void invalidCodePageText_data();
    void invalidCodePageText();
    void pictures_data();
    void pictures();
    void lookupIgnoresCase_data();
    void lookupIgnoresCase();
    void misuse_data();
    void misuse();
    void walksRowsInBankOrder();
    void outlivesTheFile();

private:
    // Owned by the fixture: init creates it and cleanup deletes it, so each test function gets its
    // own bank directory.
    BankDir *m_dir = nullptr;
    // The rows written into the bank, kept so tests can compare what they read with what was
    // stored; m_rows[1] holds the row with id 2, m_rows[2] the one with id 3.
    QVector<QuestionRow> m_rows;
};

void TestResultTable::init()
{
    m_dir = new BankDir;
    m_rows = sampleRows(6);
    createBank(m_dir->path(), m_rows);
}

void TestResultTable::cleanup()
{
    delete m_dir;
    // Resetting to null makes a later delete of the pointer harmless.
    m_dir = nullptr;
}

void TestResultTable::textOfValues_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("text");
    QTest::newRow("integer") << "42"
                             << "42";
    QTest::newRow("negative integer") << "-7"
                                      << "-7";
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so this row fails if integers pass
    // through floating point on their way to text.
    QTest::newRow("large integer") << "9007199254740993"
                                   << "9007199254740993";
    QTest::newRow("real") << "2.5"
                          << "2.5";
    // 1.0/3 shows that reals are written to 15 significant digits, and 1e20 that large reals
    // switch to exponent form with an explicit sign.
    QTest::newRow("real to 15 digits") << "1.0/3"
                                       << "0.333333333333333";
    QTest::newRow("large real") << "1e20"
                                << "1e+20";
    QTest::newRow("ascii text") << "'A'"
                                << "A";
    QTest::newRow("empty text") << "''"
                                << "";
    // NULL reads as empty text, the same as ''.
    QTest::newRow("NULL") << "NULL"
                          << "";
    // Text and blob values alike are decoded from the code page, so the blob X'B4ED' still reads
    // as 错.
    QTest::newRow("code page text") << "CAST(X'B6D4' AS TEXT)" << QStringLiteral("对");
    QTest::newRow("blob read as text") << "X'B4ED'" << QStringLiteral("错");
    // A zero-byte blob reads as empty text; storageKinds shows it even has kind Null.
    QTest::newRow("zero-byte blob") << "X''"
                                    << "";
    // The last two rows read real stored data: question 1's text and its integer bigCategory.
    QTest::newRow("question column") << "question" << sampleRows(1)[0].question;
    QTest::newRow("integer column") << "bigCategory"
                                    << "1";
}

void TestResultTable::textOfValues()
{
    QFETCH(QString, expression);
    QFETCH(QString, text);
    // Every row selects id=1, so exactly one row exists and text() reads it without any call to
    // next().
    const ResultTable table = QueryBank("select " + expression + " as v from tb_test where id=1");
    QCOMPARE(table.text("v"), text);
}

// Values keep the storage type they have in the bank; zero bytes are no value.
void TestResultTable::storageKinds()
{
    const ResultTable table
        = QueryBank("select NULL as a, X'' as b, X'00FF' as c, 3 as d, 0.5 as e, '' as f");
    // Column names come back in select order under their aliases.
    QCOMPARE(table.columnNames(), QStringList({ "a", "b", "c", "d", "e", "f" }));
    using V = ResultTable::Value;
    QCOMPARE(table.value("a").kind, V::Null);
    // X'' is reported as Null rather than as an empty Blob, while a blob holding bytes, even 0x00,
    // keeps kind Blob and its exact bytes.
    QCOMPARE(table.value("b").kind, V::Null);
    QCOMPARE(table.value("c").kind, V::Blob);
    QCOMPARE(table.value("c").bytes, QByteArray("\x00\xFF", 2));
    QCOMPARE(table.value("d").kind, V::Integer);
    QCOMPARE(table.value("e").kind, V::Real);
    QCOMPARE(table.value("f").kind, V::Text);
}

void TestResultTable::invalidCodePageText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("lone lead byte at end") << QByteArray("A\xB6");
    QTest::newRow("trail byte out of range") << QByteArray("A\xB6\x30Z");
    QTest::newRow("single 0xFF") << QByteArray("A\xFF\xFFZ");
    QTest::newRow("utf-8 instead of code page") << QByteArray("A\xE5\xAF\xB9");
}

// A damaged text in the bank still shows; what is intact stays readable.
void TestResultTable::invalidCodePageText()
{
    QFETCH(QByteArray, bytes);
    // The damaged bytes go into the SQL hex-encoded and are cast to TEXT, so they land in the bank
    // exactly as given, with text storage.
    bankExec(m_dir->bankPath(),
        "update tb_test set question=CAST(X'" + QString::fromLatin1(bytes.toHex())
            + "' AS TEXT) where id=2");
    const ResultTable table = QueryBank("select question, optionA from tb_test where id=2");
    // value().bytes gives the stored bytes unchanged, while text() decodes them lossily and still
    // keeps the leading 'A'.
    QCOMPARE(table.value("question").bytes, bytes);
    QVERIFY(table.text("question").startsWith(QLatin1Char('A')));
    // Another column of the same row must still read correctly.
    QCOMPARE(table.text("optionA"), m_rows[1].optionA);
}

void TestResultTable::pictures_data()
{
    QTest::addColumn<QString>("pic"); // SQL value stored in pic of question 3
    QTest::addColumn<bool>("picture");
    // A null pic means no update is run, so question 3 keeps the picture the sample rows gave it.
    QTest::newRow("JPEG") << QString() << true;
    QTest::newRow("NULL") << "NULL" << false;
    QTest::newRow("zero bytes") << "X''" << false;
}

void TestResultTable::pictures()
{
    QFETCH(QString, pic);
    QFETCH(bool, picture);
    if (!pic.isNull())
        bankExec(m_dir->bankPath(), "update tb_test set pic=" + pic + " where id=3");
    const ResultTable table = QueryBank("select * from tb_test where id=3");
    // Blob lookup ignores case like text lookup; a NULL or zero-byte pic gives an empty QByteArray
    // rather than an error.
    QCOMPARE(table.blob("PIC"), picture ? m_rows[2].pic : QByteArray());
    QCOMPARE(table.blob("pic").isEmpty(), !picture);
}

void TestResultTable::lookupIgnoresCase_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("as written") << "rowcount";
    QTest::newRow("mixed case") << "rowCount";
    QTest::newRow("upper case") << "ROWCOUNT";
}

void TestResultTable::lookupIgnoresCase()
{
    QFETCH(QString, name);
    // The leading, doubled and trailing blanks match the statements the scope dialogs build.
    const ResultTable table = QueryBank(" select count(*) as rowcount from  tb_test ");
    QCOMPARE(table.text(name), "6");
}

void TestResultTable::misuse_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<int>("moves"); // next() calls before the read
    QTest::addColumn<QString>("column");
    QTest::addColumn<bool>("asBlob");
    QTest::addColumn<QString>("text");

    const QString one = "select id, question, pic from tb_test where id=3";
    const QString none = " select id from tb_test where easyWrong='Y' ";
    // With one matching row, a single next() moves past it, so any read then reports end of file.
    QTest::newRow("text at end") << one << 1 << "id" << false << "Table is at End of File";
    QTest::newRow("blob at end") << one << 1 << "pic" << true << "Table is at End of File";
    // On an empty result the message names the column even when no such column exists, so
    // emptiness is reported ahead of an unknown column.
    QTest::newRow("empty dataset")
        << none << 0 << "id" << false << "Field id Not found. Empty dataset";
    QTest::newRow("empty dataset, unknown column")
        << none << 0 << "nothing" << false << "Field nothing Not found. Empty dataset";
    QTest::newRow("empty dataset, blob")
        << none << 0 << "pic" << true << "Field pic Not found. Empty dataset";
    QTest::newRow("unknown column")
        << one << 0 << "nothing" << false << "Field not found in dataset: nothing";
    // blob() throws 'Not a Blob field' for a text column, and also for a blob-valued expression
    // that is no table column, although value() reports kind Blob for such expressions.
    QTest::newRow("text column as blob") << one << 0 << "question" << true << "Not a Blob field";
    QTest::newRow("blob expression as blob")
        << "select X'FFD8' as pic" << 0 << "pic" << true << "Not a Blob field";
}

void TestResultTable::misuse()
{
    QFETCH(QString, sql);
    QFETCH(int, moves);
    QFETCH(QString, column);
    QFETCH(bool, asBlob);
    QFETCH(QString, text);
    ResultTable table = QueryBank(sql);
    for (int i = 0; i < moves; ++i)
        table.next();
    // The lambda captures the table by reference so the reads happen after the moves above;
    // errorOf turns the thrown BankError into its message.
    QCOMPARE(errorOf([&] {
        if (asBlob)
            table.blob(column);
        else
            table.text(column);
    }),
        text);
}

void TestResultTable::walksRowsInBankOrder()
{
    ResultTable table = QueryBank("select id, Answer from tb_test");
    // rowCount and columnCount are known before any row is walked.
    QCOMPARE(table.rowCount(), 6);
    QCOMPARE(table.columnCount(), 2);
    QStringList answers;
    // The statement has no ORDER BY, and the rows it yields must match the order in which the
    // sample rows were written.
    for (; !table.eof(); table.next())
        answers << table.text("Answer");
    QStringList expected;
    for (const QuestionRow &row : m_rows)
        expected << row.answer;
    QCOMPARE(answers, expected);

    table.next(); // nothing happens at end
    QVERIFY(table.eof());
    // first() rewinds to the first row after eof has been reached.
    table.first();
    QCOMPARE(table.text("id"), "1");

    const ResultTable empty = QueryBank("select id from tb_test where id > 100");
    QCOMPARE(empty.rowCount(), 0);
    // An empty result starts at eof.
    QVERIFY(empty.eof());
}

void TestResultTable::outlivesTheFile()
{
    const ResultTable table = QueryBank("select question, pic from tb_test where id=6");
    // Deleting the bank file first shows that the table keeps its values in memory rather than
    // reading the file on demand.
    QVERIFY(QFile::remove(m_dir->bankPath()));
    QCOMPARE(table.text("question"), m_rows[5].question);
    QCOMPARE(table.blob("pic"), m_rows[5].pic);
}

QTEST_MAIN(TestResultTable)
#include "tst_resulttable.moc"

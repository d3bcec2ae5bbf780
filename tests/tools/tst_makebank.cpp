// makebank run as the user runs it, and the bank it writes read back with
// plain SQLite reads: counts, ids, answer notation, pictures, options and
// code page.
#include "files.h"
#include "testbank.h"

#include "bank/codepage.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Outcome of one makebank run. exitCode stays -1 when the process timed out or did not exit
// normally, and no test accepts -1 as success.
struct Run
{
    int exitCode = -1;
    QString output;
};

// Runs the built makebank with the given arguments and waits up to two minutes. Standard error is
// merged into the output, so a failed check can print everything the tool said. A timeout returns
// the default Run, with exit code -1.
Run makebank(const QStringList &arguments)
{
    QProcess process;
    process.setProgram(QStringLiteral(MAKEBANK_EXE));
    process.setArguments(arguments);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start();
    if (!process.waitForFinished(120000))
        return {};
    return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
        QString::fromLocal8Bit(process.readAll()) };
}

} // namespace

class TestMakeBank : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void counts_data();
    void counts();
    void idsRunWithoutGaps();
    void columnsHoldTheirTypes_data();
    void columnsHoldTheirTypes();
    void answersFollowTheNotation();
    void choiceQuestionsHaveFourDistinctOptions();
    void picturesMatchTheirKind();
    void everyPictureDecodesAndIsItsOwn();
    void textIsValidCodePage();
    void textFitsTheQuestionLabel();
    void sameBankOnEveryRun();
    void keepsAnExistingFileWithoutForce();
    void refusesBadArguments_data();
    void refusesBadArguments();

private:
    // These helpers read the bank built in initTestCase through bankValue. count takes a SQL
    // condition on tb_test. text returns any column as a string, so numeric columns come back as
    // digits such as "2".
    QVariant value(const QString &sql) const { return bankValue(m_bank, sql); }
    int count(const QString &where) const
    {
        return value(QStringLiteral("select count(*) from tb_test where ") + where).toInt();
    }
    QString text(int id, const QString &column) const
    {
        return value(QStringLiteral("select %1 from tb_test where id=%2").arg(column).arg(id))
            .toString();
    }

    // The folder lives for the whole test case, so the bank in m_bank stays readable until the
    // last test function has run.
    QTemporaryDir m_dir;
    QString m_bank;
};

// Builds the one bank that every later test function reads, so a failure here stops them and
// prints the tool's output. After a successful run no ".part" file may be left next to the bank.
void TestMakeBank::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_bank = QDir(m_dir.path()).filePath(QStringLiteral("drv2013.db"));
    const Run run = makebank({ m_bank });
    QVERIFY2(run.exitCode == 0, qPrintable(run.output));
    QVERIFY(QFileInfo::exists(m_bank));
    QVERIFY2(!QFileInfo::exists(m_bank + QStringLiteral(".part")), "no partial file left");
}

void TestMakeBank::counts_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("expected");
    // The chapter rows add up to the whole bank (337+269+187+109 = 902). So do the text/picture
    // split (450+452) and the choice/true-false split (547+355). The last rows must match every
    // one of the 902 rows: frequency in range, userAnswer and easyWrong empty, explanation and
    // source present.
    QTest::newRow("whole bank") << "1" << 902;
    QTest::newRow("chapter 1, laws and regulations") << "bigCategory=1" << 337;
    QTest::newRow("chapter 2, traffic signals") << "bigCategory=2" << 269;
    QTest::newRow("chapter 3, safe driving") << "bigCategory=3" << 187;
    QTest::newRow("chapter 4, vehicle operation") << "bigCategory=4" << 109;
    QTest::newRow("text questions") << "testCategory=1" << 450;
    QTest::newRow("picture questions") << "testCategory=2" << 452;
    QTest::newRow("choice questions") << "testType=1" << 547;
    QTest::newRow("true/false questions") << "testType=2" << 355;
    QTest::newRow("no other chapter") << "bigCategory not between 1 and 4" << 0;
    QTest::newRow("frequency 1 to 5") << "frequency between 1 and 5" << 902;
    QTest::newRow("no stored answer") << "userAnswer=''" << 902;
    QTest::newRow("wrong-question book empty") << "easyWrong=''" << 902;
    QTest::newRow("every question explained") << "length(explanation) > 4" << 902;
    QTest::newRow("every question has a source") << "length(source) > 4" << 902;
}

void TestMakeBank::counts()
{
    QFETCH(QString, where);
    QFETCH(int, expected);
    QCOMPARE(count(where), expected);
}

void TestMakeBank::idsRunWithoutGaps()
{
    // A minimum of 1, a maximum of 902 and 902 distinct ids together mean the ids run from 1 to
    // 902 with none missing or repeated.
    QCOMPARE(value(QStringLiteral("select min(id) from tb_test")).toInt(), 1);
    QCOMPARE(value(QStringLiteral("select max(id) from tb_test")).toInt(), 902);
    QCOMPARE(value(QStringLiteral("select count(distinct id) from tb_test")).toInt(), 902);
    // Bank order is id order, chapter by chapter.
    QCOMPARE(count(QStringLiteral("bigCategory < (select max(bigCategory) from tb_test t "
                                  "where t.id < tb_test.id)")),
        0);
}

void TestMakeBank::columnsHoldTheirTypes_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("type");
    // Each column gets its own data row named after it. The test then asks SQLite's typeof for
    // that storage class on all 902 rows, so one NULL, or one number stored as text, fails the
    // row.
    for (const char *column : { "id", "bigCategory", "testCategory", "testType", "frequency" })
        QTest::newRow(column) << column << "integer";
    for (const char *column : { "question", "optionA", "optionB", "optionC", "optionD", "Answer",
             "userAnswer", "easyWrong", "picName" })
        QTest::newRow(column) << column << "text";
}

void TestMakeBank::columnsHoldTheirTypes()
{
    QFETCH(QString, column);
    QFETCH(QString, type);
    QCOMPARE(count(QStringLiteral("typeof(%1)='%2'").arg(column, type)), 902);
}

void TestMakeBank::answersFollowTheNotation()
{
    // Every choice answer must be a single capital letter. Below, each letter must also appear
    // more than 547 / 6 = 91 times in integer division.
    QCOMPARE(count(QStringLiteral("testType=1 and Answer in ('A','B','C','D')")), 547);
    // Text compares as stored (code page 936), so the true/false answers are
    // read back and decoded.
    const QStringList truthAnswers = value(
        QStringLiteral("select group_concat(distinct Answer) from tb_test where testType=2"))
                                         .toString()
                                         .split(QLatin1Char(','));
    // group_concat joins the distinct stored answers with commas, so the split yields each
    // distinct answer once. The set must be exactly the two truth words, no more and no fewer.
    QCOMPARE(QSet<QString>(truthAnswers.begin(), truthAnswers.end()),
        QSet<QString>({ QStringLiteral("对"), QStringLiteral("错") }));
    // Every letter and both truths are used, so no answer can be guessed.
    for (const char *letter : { "A", "B", "C", "D" })
        QVERIFY2(count(QStringLiteral("testType=1 and Answer='%1'").arg(letter)) > 547 / 6, letter);
    // Counts the true/false rows whose answer equals that of the lowest-id true/false row. In
    // integer arithmetic the bounds below are more than 88 and fewer than 266 of the 355, so
    // neither truth may be rare.
    const int right = value(QStringLiteral("select count(*) from tb_test where testType=2 and "
                                           "Answer=(select Answer from tb_test where testType=2 "
                                           "order by id limit 1)"))
                          .toInt();
    QVERIFY(right > 355 / 4 && right < 355 * 3 / 4);
}

void TestMakeBank::choiceQuestionsHaveFourDistinctOptions()
{
    // The not in chains compare each option with every later one, six pairs in all. Any two equal
    // options, or an empty one, drop the row out of the count of 547.
    QCOMPARE(count(QStringLiteral("testType=1 and optionA<>'' and optionB<>'' and optionC<>'' "
                                  "and optionD<>'' and optionA not in (optionB, optionC, optionD) "
                                  "and optionB not in (optionC, optionD) and optionC<>optionD")),
        547);
    // True/false questions keep all four options empty, and no question at all may have empty
    // text.
    QCOMPARE(count(QStringLiteral("testType=2 and optionA='' and optionB='' and optionC='' "
                                  "and optionD=''")),
        355);
    QCOMPARE(count(QStringLiteral("question=''")), 0);
}

void TestMakeBank::picturesMatchTheirKind()
{
    // Text questions carry neither pic nor picName and picture questions carry both. The distinct
    // count that follows makes every picName unique.
    QCOMPARE(count(QStringLiteral("testCategory=1 and pic is null and picName=''")), 450);
    QCOMPARE(count(QStringLiteral("testCategory=2 and length(pic)>0 and picName<>''")), 452);
    QCOMPARE(
        value(QStringLiteral("select count(distinct picName) from tb_test where testCategory=2"))
            .toInt(),
        452);
    // picName becomes a file name of the picture import: no separators.
    QCOMPARE(
        count(QStringLiteral("picName like '%/%' or picName like '%\\%' or picName like '%.%'")),
        0);
}

void TestMakeBank::everyPictureDecodesAndIsItsOwn()
{
    QSet<QByteArray> seen;
    // The query also filters on testCategory=2, so a text question returns NULL. That reads as an
    // empty array and is skipped. Each picture must start with the JPEG start bytes before QImage
    // decodes it.
    for (int id = 1; id <= 902; ++id) {
        const QByteArray pic = value(
            QStringLiteral("select pic from tb_test where id=%1 and testCategory=2").arg(id))
                                   .toByteArray();
        if (pic.isEmpty())
            continue;
        QVERIFY2(
            pic.startsWith("\xff\xd8"), qPrintable(QStringLiteral("id %1 is no JPEG").arg(id)));
        QImage image;
        QVERIFY2(image.loadFromData(pic), qPrintable(QStringLiteral("id %1").arg(id)));
        // Width must be 200 to 360 pixels and exactly twice the height. The SHA-1 of the raw bytes
        // goes into a set, so a final size of 452 means no two picture questions share the same
        // picture bytes.
        QVERIFY2(image.width() >= 200 && image.width() <= 360,
            qPrintable(QStringLiteral("id %1 is %2 wide").arg(id).arg(image.width())));
        // Twice as wide as high, as the picture areas are.
        QCOMPARE(image.width(), image.height() * 2);
        seen.insert(QCryptographicHash::hash(pic, QCryptographicHash::Sha1));
    }
    QCOMPARE(seen.size(), 452);
}

void TestMakeBank::textIsValidCodePage()
{
    const QStringList columns
        = { QStringLiteral("question"), QStringLiteral("optionA"), QStringLiteral("optionB"),
              QStringLiteral("optionC"), QStringLiteral("optionD"), QStringLiteral("Answer"),
              QStringLiteral("explanation"), QStringLiteral("source") };
    // cast to blob returns the stored bytes undecoded, so isValidCodePage checks exactly what is
    // stored, for all eight text columns of every row.
    for (int id = 1; id <= 902; ++id) {
        for (const QString &column : columns) {
            const QByteArray bytes
                = value(QStringLiteral("select cast(%1 as blob) from tb_test where id=%2")
                            .arg(column)
                            .arg(id))
                      .toByteArray();
            QVERIFY2(isValidCodePage(bytes),
                qPrintable(QStringLiteral("id %1, %2").arg(id).arg(column)));
        }
    }
    // Chinese text, not ASCII only: the conversion did happen.
    QVERIFY(text(1, QStringLiteral("question"))
                .contains(QRegularExpression(QStringLiteral("\\p{Han}"))));
}

// The question label wraps at about 32 characters and the picture covers its
// right half below the first line (the exam window's is the tighter), so
// picture questions keep short texts and options, and a text question with
// its options stays within seven lines. Lengths count characters of the
// decoded text.
void TestMakeBank::textFitsTheQuestionLabel()
{
    for (int id = 1; id <= 902; ++id) {
        // testCategory and testType come back as text through text(), hence the comparisons with
        // "2" and "1".
        const bool picture = text(id, QStringLiteral("testCategory")) == QLatin1String("2");
        const bool choice = text(id, QStringLiteral("testType")) == QLatin1String("1");
        const QString question = text(id, QStringLiteral("question"));
        // The question limit depends on the kind. Picture choice questions allow 30 characters,
        // picture true/false 48, text choice 85 and text true/false 90. Only choice questions have
        // their options checked: 16 characters beside a picture, 28 otherwise.
        const int questionLimit = picture ? (choice ? 30 : 48) : (choice ? 85 : 90);
        QVERIFY2(question.size() <= questionLimit,
            qPrintable(QStringLiteral("%1: %2").arg(id).arg(question)));
        if (!choice)
            continue;
        for (const QString &column : { QStringLiteral("optionA"), QStringLiteral("optionB"),
                 QStringLiteral("optionC"), QStringLiteral("optionD") }) {
            const QString option = text(id, column);
            QVERIFY2(option.size() <= (picture ? 16 : 28),
                qPrintable(QStringLiteral("%1: %2").arg(id).arg(option)));
        }
    }
}

// A second run into another folder must reproduce the bank row for row.
void TestMakeBank::sameBankOnEveryRun()
{
    QTemporaryDir other;
    const QString second = QDir(other.path()).filePath(QStringLiteral("drv2013.db"));
    const Run run = makebank({ second });
    QVERIFY2(run.exitCode == 0, qPrintable(run.output));
    // The dump concatenates each row's columns, with text and blobs as hex, so stored bytes are
    // compared rather than decoded text. Rows are taken in id order so that group_concat's order
    // is fixed.
    const QString dump = QStringLiteral(
        "select group_concat(id || bigCategory || testCategory || testType || hex(question) "
        "|| hex(optionA) || hex(optionB) || hex(optionC) || hex(optionD) || hex(Answer) "
        "|| frequency || picName || hex(pic), ',') from (select * from tb_test order by id)");
    QCOMPARE(bankValue(second, dump), value(dump));
}

void TestMakeBank::keepsAnExistingFileWithoutForce()
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("drv2013.db"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a bank");
    }
    // A file that is not a bank sits at the output path. Without --force the tool exits 1, names
    // --force and leaves the bytes untouched. With --force the file is replaced by the full bank
    // of 902 questions.
    const Run refused = makebank({ path });
    QCOMPARE(refused.exitCode, 1);
    QVERIFY2(refused.output.contains(QStringLiteral("--force")), qPrintable(refused.output));
    QCOMPARE(fileBytes(path), QByteArray("not a bank"));

    const Run forced = makebank({ QStringLiteral("--force"), path });
    QVERIFY2(forced.exitCode == 0, qPrintable(forced.output));
    QCOMPARE(bankValue(path, QStringLiteral("select count(*) from tb_test")).toInt(), 902);
}

void TestMakeBank::refusesBadArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no output") << QStringList();
    QTest::newRow("two outputs") << QStringList({ "a.db", "b.db" });
    QTest::newRow("unknown option") << QStringList({ "--fast", "a.db" });
    QTest::newRow("a subject other than 1 or 4") << QStringList({ "--subject", "2", "a.db" });
    QTest::newRow("--info without --rows") << QStringList({ "--info", "i.csv", "a.db" });
}

// Unlike makebank(), this runs inside an empty temporary folder as working directory, so a
// relative output such as a.db would land there. Exit code 2 and a still-empty folder show the
// arguments were refused before anything was written.
void TestMakeBank::refusesBadArguments()
{
    QFETCH(QStringList, arguments);
    QTemporaryDir dir;
    QProcess process;
    process.setWorkingDirectory(dir.path());
    process.setProgram(QStringLiteral(MAKEBANK_EXE));
    process.setArguments(arguments);
    process.start();
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 2);
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

QTEST_GUILESS_MAIN(TestMakeBank)
#include "tst_makebank.moc"

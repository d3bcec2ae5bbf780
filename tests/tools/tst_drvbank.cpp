// drvbank run as a maintainer runs it: its exit codes and messages, the round
// trip text -> bank -> text -> bank, refused rows with their line numbers,
// and that a refused import writes nothing.
#include "bank/schema.h"
#include "core/banklock.h"
#include "files.h"
#include "testbank.h"
#include "toollocale.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

namespace {

// Runs the drvbank binary as a child process under a chosen locale, and checks its exit codes (0
// for done, 1 for refused or problems found, 2 for a usage mistake), what it writes to stdout and
// stderr, and the files it leaves. init gives each test function and each data row a fresh
// temporary folder, so path() and writePictures() always act on an empty one. Many runs use that
// folder as drvbank's working directory to check relative names. dump joins every question column
// in id order, so two banks compare as one string. A refused import must leave the folder as it
// was, file for file and byte for byte.
struct Run
{
    // Stays -1 on a timeout, a failed start, or an abnormal exit.
    int exitCode = -1;
    QString out;
    QString err;
};

// drvbank run under a locale: English unless the test asks for another.
Run drvbank(const QStringList &arguments, const QString &workingDir = QString(),
    const QString &locale = kEnglishLocale)
{
    // Waits up to 120000 ms; on a timeout the default Run comes back with exit code -1 and empty
    // texts. Both streams are read as UTF-8 whatever the locale.
    QProcess process;
    process.setProcessEnvironment(localeEnvironment(locale));
    process.setProgram(QStringLiteral(DRVBANK_EXE));
    process.setArguments(arguments);
    // An empty workingDir leaves the test's own directory in place, so those runs pass absolute
    // paths.
    if (!workingDir.isEmpty())
        process.setWorkingDirectory(workingDir);
    process.start();
    if (!process.waitForFinished(120000))
        return {};
    return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
        QString::fromUtf8(process.readAllStandardOutput()),
        QString::fromUtf8(process.readAllStandardError()) };
}

// Every column of every question, in id order, as one text.
QString dump(const QString &bank)
{
    // Columns are separated by | and rows by commas. ifnull turns a null picture into an empty
    // one, because a NULL anywhere in the || chain makes the whole row NULL, and group_concat
    // leaves NULL rows out.
    return bankValue(bank,
        "select group_concat(id || '|' || bigCategory || '|' || testCategory || '|' || testType "
        "|| '|' || hex(question) || '|' || hex(optionA) || '|' || hex(optionB) || '|' || "
        "hex(optionC) || '|' || hex(optionD) || '|' || hex(Answer) || '|' || hex(userAnswer) || "
        "'|' || hex(easyWrong) || '|' || frequency || '|' || hex(ifnull(pic, '')) || '|' || "
        "hex(picName), ',') from (select * from tb_test order by id)")
        .toString();
}

// A missing or unreadable file reads as empty bytes, so comparing two missing files passes.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A small question file: a choice question whose text runs over two lines, a
// true/false picture question, and a choice picture question.
const QByteArray kRows
    = "id,chapter,kind,question,optionA,optionB,optionC,optionD,answer,frequency,"
      "picture,source\n"
      "1,1,choice,\"机动车实行（　）通行，\n第二行\",右侧,左侧,中间,\"自由,选择\",A,3,,"
      "《道路交通安全法》第三十五条\n"
      "2,2,truefalse,这个标志表示禁止通行。,,,,,对,1,P0002,\n"
      "3,3,choice,遇到这个标志应当怎样做？,减速,加速,鸣喇叭,停车,A,5,P0003,\n";

} // namespace

// QTest calls init before every test function and data row, so no slot sees another's files.
class TestDrvbank : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void help();
    void usageMistakes_data();
    void usageMistakes();
    void roundTrip_data();
    void roundTrip();
    void badRowRefusedWithItsLine();
    void largeJsonFileRefusedWithItsLine();
    void everyRowRefusedListedAndCounted_data();
    void everyRowRefusedListedAndCounted();
    void problemsSummarisedByKind();
    void missingPictureWritesNothing();
    void outputLinkKeepsTheLink();
    void killedImportLeavesNothingForGood();
    void checkReportsAndExits();
    void exportRefusesWhatTheFormatCannotHold();
    void exportShowsBrokenText_data();
    void exportShowsBrokenText();
    void exportWritesOnlyIntoItsFolder_data();
    void exportWritesOnlyIntoItsFolder();
    void multipleAndRulesRoundTrip_data();
    void multipleAndRulesRoundTrip();
    void badRulesRefusedWithTheirLine();
    void realBankRoundTrip();
    void messagesFollowTheLocale_data();
    void messagesFollowTheLocale();
    void cleanRemovesEveryLearnersTrace();
    void cleanRefusesAHeldBank();
    void importKeepsTheLearnersRecord_data();
    void importKeepsTheLearnersRecord();
    void rulesRunWithoutTheBanksTriggers();
    void exportNeverReplacesABank();

private:
    // Absolute path of name inside the current test's folder.
    QString path(const QString &name) const { return QDir(m_dir->path()).filePath(name); }
    void writePictures();
    // init replaces it, and the previous QTemporaryDir is destroyed and removed with its files.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestDrvbank::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Writes the two pictures that kRows names. P0003.JPEG holds PNG bytes, and roundTrip checks that
// those bytes go into the bank unchanged.
void TestDrvbank::writePictures()
{
    QDir(m_dir->path()).mkdir("pics");
    writeFile(path("pics/P0002.JPEG"), jpegBytes(QSize(60, 30), Qt::red));
    writeFile(path("pics/P0003.JPEG"), pngBytes(QSize(60, 30), Qt::green));
}

void TestDrvbank::help()
{
    const Run general = drvbank({ "--help" });
    QCOMPARE(general.exitCode, 0);
    QVERIFY(general.out.contains("check [BANK]"));
    QVERIFY(general.out.contains("import FILE.csv|FILE.json [--pictures DIR] -o BANK"));
    QVERIFY(general.out.contains("export BANK -o FILE.csv|FILE.json [--pictures DIR]"));
    QVERIFY(general.out.contains("template DIR [--encoding utf-8|gbk]"));
    QVERIFY(general.out.contains("rules BANK [NAME=VALUE ...]"));
    // The description of the format, in the source tree for a built program.
    QVERIFY2(general.out.contains(
                 "The text format: " + QStringLiteral(DRV_SOURCE_DIR "/docs/bank-format.md")),
        qPrintable(general.out));
    // --help writes only to stdout.
    QCOMPARE(general.err, QString());
    const Run import = drvbank({ "import", "--help" });
    QCOMPARE(import.exitCode, 0);
    // A command's own --help starts with that command's usage line.
    QVERIFY(import.out.startsWith("Usage: drvbank import"));
}

void TestDrvbank::usageMistakes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("nothing") << QStringList {} << "a command is needed";
    QTest::newRow("unknown command") << QStringList { "convert" } << "unknown command";
    QTest::newRow("import without output") << QStringList { "import", "rows.csv" } << "-o";
    QTest::newRow("unknown option") << QStringList { "check", "--fix" } << "unknown option";
}

// Every usage mistake exits with 2, writes only to stderr, points to drvbank --help, and creates
// no file in the working folder. The import row's rows.csv does not exist, yet the message must
// still be about -o.
void TestDrvbank::usageMistakes()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const Run run = drvbank(arguments, m_dir->path());
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QString());
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QVERIFY(run.err.contains("drvbank --help"));
    QVERIFY(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

void TestDrvbank::roundTrip_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("csv") << "csv";
    QTest::newRow("json") << "json";
}

void TestDrvbank::roundTrip()
{
    QFETCH(QString, format);
    writeFile(path("rows.csv"), kRows);
    writePictures();
    // The first import, from kRows: three questions, two of which carry pictures.
    const Run first
        = drvbank({ "import", path("rows.csv"), "--pictures", path("pics"), "-o", path("a.db") });
    QCOMPARE(first.exitCode, 0);
    QCOMPARE(first.out, path("a.db") + ": 3 questions, 2 pictures\n");
    QCOMPARE(first.err, QString());
    // The pictures went in byte for byte, through the picture import.
    QCOMPARE(bankValue(path("a.db"), "select pic from tb_test where id=3").toByteArray(),
        readFile(path("pics/P0003.JPEG")));
    // The quoted CSV field keeps its line break inside the question text.
    QCOMPARE(bankValue(path("a.db"), "select question from tb_test where id=1").toString(),
        QStringLiteral("机动车实行（　）通行，\n第二行"));

    const QString text = path("out." + format);
    // The extension of text picks the format, csv or json.
    const Run exported
        = drvbank({ "export", path("a.db"), "-o", text, "--pictures", path("out-pics") });
    QCOMPARE(exported.exitCode, 0);
    QCOMPARE(exported.err, QString());
    // Export writes each picture under its name with .JPEG, with the same bytes.
    QCOMPARE(readFile(path("out-pics/P0002.JPEG")), readFile(path("pics/P0002.JPEG")));

    const Run second
        = drvbank({ "import", text, "--pictures", path("out-pics"), "-o", path("b.db") });
    QCOMPARE(second.exitCode, 0);
    // bank to text to bank: every column must survive the trip.
    QCOMPARE(dump(path("b.db")), dump(path("a.db")));
    // Guards against the two dumps being equal only because both are empty.
    QVERIFY(!dump(path("a.db")).isEmpty());
    // And the text itself comes back the same.
    QCOMPARE(drvbank({ "export", path("b.db"), "-o", path("again." + format) }).exitCode, 0);
    // A second export of the re-imported bank must give the same bytes as the first.
    QCOMPARE(readFile(path("again." + format)), readFile(text));
}

void TestDrvbank::badRowRefusedWithItsLine()
{
    // The bad answer sits on line 6: the quoted question of the first
    // question runs over lines 2 and 3.
    QByteArray rows = kRows;
    // The fourth question's answer E is out of range; counting lines: the header on 1, question 1
    // on 2 and 3, question 2 on 4, question 3 on 5, so this row is on 6.
    rows += "4,1,choice,第四题,甲,乙,丙,丁,E,1,,\n";
    writeFile(path("rows.csv"), rows);
    writePictures();
    // An old bank at the target, which a refused import must leave as it was.
    writeFile(path("drv2013.db"), "the old bank");
    // A snapshot of the folder, to show that no temporary or half-written file is left behind.
    const QStringList before = QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden);
    const Run run = drvbank(
        { "import", "rows.csv", "--pictures", "pics", "-o", "drv2013.db" }, m_dir->path());
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QString());
    QVERIFY2(run.err.contains(QStringLiteral("rows.csv:6: answer: “E”不是 A、B、C 或 D")),
        qPrintable(run.err));
    QVERIFY(run.err.contains("nothing written"));
    QCOMPARE(readFile(path("drv2013.db")), QByteArray("the old bank"));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), before);
}

void TestDrvbank::everyRowRefusedListedAndCounted_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("csv") << "csv";
    QTest::newRow("json") << "json";
}

// A file read a question at a time still lists the first 50 problems, each
// on its line (a question over two lines counts both), counts the rest, and
// writes nothing, not even a temporary file.
void TestDrvbank::everyRowRefusedListedAndCounted()
{
    QFETCH(QString, format);
    // 120 questions, more than the 50 problems that are listed one by one.
    constexpr int kQuestions = 120;
    // The CSV header has no id column; each JSON object takes one line after the opening bracket.
    QByteArray text = format == "csv"
        ? "chapter,kind,question,optionA,optionB,optionC,optionD,answer,frequency,picture\n"
        : "[\n";
    for (int i = 1; i <= kQuestions; ++i) {
        const QByteArray n = QByteArray::number(i);
        if (format == "csv")
            text += "1,choice,\"第" + n + "题\n两行\",甲,乙,丙,丁,Z,1,\n";
        else
            text += "  {\"chapter\": 1, \"kind\": \"choice\", \"question\": \"第" + n
                + "题\", \"options\": [\"甲\", \"乙\", \"丙\", \"丁\"], \"answer\": \"Z\", "
                  "\"frequency\": 1}"
                + (i < kQuestions ? ",\n" : "\n]\n");
    }
    writeFile(path("rows." + format), text);
    const Run run = drvbank({ "import", "rows." + format, "-o", "drv2013.db" }, m_dir->path());
    QCOMPARE(run.exitCode, 1);
    const QStringList lines = run.err.split('\n', Qt::SkipEmptyParts);
    // 54 lines: 50 listed problems, the line counting the rest, the total, the by-kind header, and
    // one kind.
    QCOMPARE(lines.size(), 54);
    const int step = format == "csv" ? 2 : 1;
    QVERIFY2(lines.first().startsWith(QString("rows.%1:2: answer:").arg(format)),
        qPrintable(lines.first()));
    QVERIFY2(lines.at(49).startsWith(QString("rows.%1:%2: answer:").arg(format).arg(2 + 49 * step)),
        qPrintable(lines.at(49)));
    // 120 problems less the 50 listed leaves 70.
    QCOMPARE(lines.at(50), QString("drvbank: 还有 70 处 (... and 70 more)"));
    QCOMPARE(lines.at(51), QString("drvbank: 共 120 处问题，什么也没有写 (nothing written)"));
    // The one kind of fault, counted, with its first lines.
    QCOMPARE(lines.at(52), QString("drvbank: problems by kind (how many, the first lines):"));
    QStringList firstLines;
    for (int i = 0; i < 5; ++i)
        firstLines << QString::number(2 + i * step);
    const QString ofAKind
        = QString("rows.%1: 120 times, lines %2, ...: answer: “Z”不是 A、B、C 或 D")
              .arg(format, firstLines.join(", "));
    QVERIFY2(lines.at(53).startsWith(ofAKind), qPrintable(lines.at(53)));
    // Only the input file is left: no bank and no temporary file.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
        QStringList { "rows." + format });
}

// A public bank's faults: true/false answers on half the choice rows (正确
// and 错误 alike are one kind), an empty option on every fifth. Past the
// listing, each kind is counted with its first lines, the commonest first.
void TestDrvbank::problemsSummarisedByKind()
{
    QByteArray rows
        = "chapter,kind,question,optionA,optionB,optionC,optionD,answer,frequency,picture\n";
    for (int i = 1; i <= 100; ++i) {
        // Odd i gets the sound answer A. Even i gets a true/false answer, 错误 when i is a multiple
        // of 4 and 正确 otherwise: 50 rows of one kind.
        const QByteArray answer = i % 2 ? "A" : i % 4 ? "正确" : "错误";
        // Every fifth row has an empty optionC: 20 rows, the even ones among them also carrying
        // the answer fault, for 50+20 = 70 problems in all.
        rows += "1,choice,第" + QByteArray::number(i) + "题,甲,乙," + (i % 5 ? "丙" : "") + ",丁,"
            + answer + ",1,\n";
    }
    writeFile(path("rows.csv"), rows);
    const Run run = drvbank({ "import", "rows.csv", "-o", "drv2013.db" }, m_dir->path());
    QCOMPARE(run.exitCode, 1);
    const QStringList lines = run.err.split('\n', Qt::SkipEmptyParts);
    // 50 listed, the count of the rest and the total, then the header and the two kinds.
    QCOMPARE(lines.size(), 50 + 2 + 3);
    QCOMPARE(lines.at(51), QString("drvbank: 共 70 处问题，什么也没有写 (nothing written)"));
    QCOMPARE(lines.at(52), QString("drvbank: problems by kind (how many, the first lines):"));
    QVERIFY2(lines.at(53).startsWith(QStringLiteral(
                 "rows.csv: 50 times, lines 3, 5, 7, 9, 11, ...: answer: “正确”不是")),
        qPrintable(lines.at(53)));
    QVERIFY2(lines.at(54).startsWith(
                 QStringLiteral("rows.csv: 20 times, lines 6, 11, 16, 21, 26, ...: optionC: ")),
        qPrintable(lines.at(54)));
    QVERIFY(!QFile::exists(path("drv2013.db")));
}

// 20,000 questions as drvbank writes them, one a line after the opening
// bracket: each problem is placed on its line in one pass over the file (a
// pass per question took half a minute here, and ten for 100,000).
void TestDrvbank::largeJsonFileRefusedWithItsLine()
{
    constexpr int kQuestions = 20000;
    QByteArray rows = "[\n";
    for (int i = 1; i <= kQuestions; ++i) {
        const char *answer = i == 9999 || i == kQuestions ? "E" : "B";
        rows += QByteArray("  {\"chapter\": 1, \"kind\": \"choice\", \"question\": \"第")
            + QByteArray::number(i)
            + "题\", \"options\": [\"甲\", \"乙\", \"丙\", \"丁\"], \"answer\": \"" + answer
            + "\", \"frequency\": 1}" + (i < kQuestions ? ",\n" : "\n");
    }
    rows += "]\n";
    writeFile(path("rows.json"), rows);
    const Run run = drvbank({ "import", "rows.json", "-o", "drv2013.db" }, m_dir->path());
    QCOMPARE(run.exitCode, 1);
    // The first problem must open stderr.
    QVERIFY2(run.err.startsWith(QStringLiteral("rows.json:10000: answer: “E”不是 A、B、C 或 D")),
        qPrintable(run.err));
    QVERIFY2(run.err.contains(QStringLiteral("\nrows.json:20001: answer: “E”不是 A、B、C 或 D")),
        qPrintable(run.err));
    QVERIFY(!QFile::exists(path("drv2013.db")));
}

// -o names a link: the bank it leads to is replaced, the link stays.
void TestDrvbank::outputLinkKeepsTheLink()
{
    writeFile(path("rows.csv"), kRows);
    QVERIFY(QDir(m_dir->path()).mkdir("real"));
    writeFile(path("real/drv2013.db"), "the old bank");
    // The link's target is relative, resolved from the link's own folder.
    QVERIFY(QFile::link("real/drv2013.db", path("link.db")));
    const Run run = drvbank({ "import", "rows.csv", "-o", "link.db" }, m_dir->path());
    QCOMPARE(run.exitCode, 0);
    // The import wrote through the link: it is still a link, and real/ holds a bank of kRows'
    // three questions.
    QVERIFY(QFileInfo(path("link.db")).isSymLink());
    QCOMPARE(bankValue(path("real/drv2013.db"), "select count(*) from tb_test").toInt(), 3);
    // Nothing else is left in real/, not even a temporary file.
    QCOMPARE(QDir(path("real")).entryList(QDir::Files | QDir::Hidden), QStringList("drv2013.db"));
}

// An import killed before its end leaves its temporary file beside the
// target (never a journal); the next import into that folder removes it,
// and what a running import has there is left alone.
void TestDrvbank::killedImportLeavesNothingForGood()
{
    // Enough pictures that the import is under way for a while.
    constexpr int kQuestions = 3000;
    // Every row is a true/false question with its own picture, P1 to P3000.
    QByteArray rows = "chapter,kind,question,optionA,optionB,optionC,optionD,answer,frequency,"
                      "picture\n";
    QDir(m_dir->path()).mkdir("pics");
    for (int i = 1; i <= kQuestions; ++i) {
        const QByteArray name = "P" + QByteArray::number(i);
        rows += "1,truefalse,第" + QByteArray::number(i) + "题,,,,,对,1," + name + "\n";
        // Sizes and colours vary with i, so the pictures are not all the same bytes.
        writeFile(path("pics/" + name + ".JPEG"),
            jpegBytes(QSize(40 + i % 50, 30), QColor::fromHsv(i % 360, 200, 200)));
    }
    writeFile(path("rows.csv"), rows);
    // Everything in the folder before any import: rows.csv and pics.
    const QStringList inputs
        = QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    QProcess killed;
    killed.setWorkingDirectory(m_dir->path());
    killed.start(DRVBANK_EXE, { "import", "rows.csv", "--pictures", "pics", "-o", "drv2013.db" });
    QVERIFY(killed.waitForStarted());
    const qint64 killedPid = killed.processId();
    QStringList left;
    // Polls every millisecond until a hidden file starting with .drv2013.db. appears or the import
    // ends, whichever comes first.
    while (left.isEmpty() && !killed.waitForFinished(1))
        left = QDir(m_dir->path()).entryList({ ".drv2013.db.*" }, QDir::Files | QDir::Hidden);
    killed.kill();
    QVERIFY(killed.waitForFinished());
    QVERIFY2(!left.isEmpty(), "the import ended before its temporary file was seen");
    left = QDir(m_dir->path()).entryList({ ".drv2013.db.*" }, QDir::Files | QDir::Hidden);
    QCOMPARE(left.size(), 1);
    // The temporary file's name carries the writer's process id after .drv2013.db.drvbank-.
    QVERIFY(left.first().startsWith(QString(".drv2013.db.drvbank-%1-").arg(killedPid)));
    // A file of this very process, which runs: another import at work.
    const QString running
        = QString(".drv2013.db.drvbank-%1-abcdef").arg(QCoreApplication::applicationPid());
    writeFile(path(running), "in use");

    const Run run = drvbank(
        { "import", "rows.csv", "--pictures", "pics", "-o", "drv2013.db" }, m_dir->path());
    QCOMPARE(run.exitCode, 0);
    // After the second import: the inputs, the live process's file, and the new bank. The killed
    // run's file is gone.
    QStringList expected = inputs + QStringList { running, "drv2013.db" };
    expected.sort();
    QStringList found
        = QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    found.sort();
    QCOMPARE(found, expected);
}

void TestDrvbank::missingPictureWritesNothing()
{
    writeFile(path("rows.csv"), kRows);
    writePictures();
    // Question 3 names P0003, which is now missing.
    QVERIFY(QFile::remove(path("pics/P0003.JPEG")));
    const QStringList before = QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden);
    const Run run
        = drvbank({ "import", "rows.csv", "--pictures", "pics", "-o", "new.db" }, m_dir->path());
    QCOMPARE(run.exitCode, 1);
    // The error gives the full path of the missing picture.
    QVERIFY2(run.err.contains(path("pics/P0003.JPEG")), qPrintable(run.err));
    QVERIFY(run.err.contains("nothing written"));
    QVERIFY(!QFile::exists(path("new.db")));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), before);
}

void TestDrvbank::checkReportsAndExits()
{
    // createBank writes drv2013.db into the folder, here with 12 sample questions.
    createBank(m_dir->path(), sampleRows(12));
    // Answer Z makes question 1 a problem for check.
    bankExec(path("drv2013.db"), "update tb_test set Answer='Z' where id=1");
    // Without a file name, drv2013.db in the current directory.
    const Run run = drvbank({ "check" }, m_dir->path());
    // Problems found give exit code 1, and the report goes to stdout.
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.out.contains("drv2013.db: question 1: the answer \"Z\" is not A, B, C or D"),
        qPrintable(run.out));
    // A class's few questions are no copy of the 2013 bank: no notes on its counts.
    QVERIFY2(!run.out.contains("stated by"), qPrintable(run.out));
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    // The summary comes last, counting one problem among the 12 questions.
    QVERIFY2(lines.last().startsWith("drv2013.db: 1 problem; 12 questions"), qPrintable(run.out));
    QCOMPARE(run.err, QString());

    // A missing bank is reported and is not created.
    const Run missing = drvbank({ "check", "absent.db" }, m_dir->path());
    QCOMPARE(missing.exitCode, 1);
    QVERIFY(missing.out.contains("Failed to open database"));
    QVERIFY(!QFile::exists(path("absent.db")));
}

void TestDrvbank::exportRefusesWhatTheFormatCannotHold()
{
    createBank(m_dir->path(), sampleRows(6));
    // testType 7 has no form in the text format: the refusal names question 4, and no file is
    // written.
    bankExec(path("drv2013.db"), "update tb_test set testType=7 where id=4");
    const Run run = drvbank({ "export", "drv2013.db", "-o", "out.csv" }, m_dir->path());
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(
        run.err.contains("question 4: testType \"7\" is neither 1 nor 2"), qPrintable(run.err));
    QVERIFY(!QFile::exists(path("out.csv")));
}

void TestDrvbank::exportShowsBrokenText_data()
{
    QTest::addColumn<QString>("question"); // question 2's text, as an SQL value
    QTest::addColumn<QString>("shown"); // in the UTF-8 file
    // Each row stores raw bytes as question 2's text; shown is what the UTF-8 export must write
    // for them, with U+FFFD where they break.
    QTest::newRow("half a character at the end")
        << "cast(x'BBFAB6AFB3B5BB' as text)" << QString("机动车\uFFFD");
    QTest::newRow("a lone 0x80 in the middle")
        << "cast(x'BBFA80B6AF' as text)" << QString("机\uFFFD动");
}

// A text the bank holds broken is exported with the break showing (U+FFFD),
// which the import refuses with its line; a GBK file cannot hold it, and
// export --encoding gbk refuses it rather than drop or widen it.
void TestDrvbank::exportShowsBrokenText()
{
    QFETCH(QString, question);
    QFETCH(QString, shown);
    createBank(m_dir->path(), sampleRows(6));
    // question is an SQL expression, pasted into the update as it stands.
    bankExec(path("drv2013.db"), "update tb_test set question=" + question + " where id=2");

    const Run utf8 = drvbank({ "export", "drv2013.db", "-o", "out.csv" }, m_dir->path());
    QVERIFY2(utf8.exitCode == 0, qPrintable(utf8.err));
    // The broken text sits between commas, unquoted.
    QVERIFY(QString::fromUtf8(readFile(path("out.csv"))).contains("," + shown + ","));
    const Run back = drvbank({ "import", "out.csv", "-o", "back.db" }, m_dir->path());
    QCOMPARE(back.exitCode, 1);
    QVERIFY2(back.err.contains("out.csv:3: question: 字符“\uFFFD” (U+FFFD)"), qPrintable(back.err));

    const Run gbk = drvbank(
        { "export", "drv2013.db", "-o", "gbk.csv", "--encoding", "gbk" }, m_dir->path());
    QCOMPARE(gbk.exitCode, 1);
    QVERIFY2(gbk.err.contains("question 2: question: 字符“\uFFFD” (U+FFFD)不在 GBK 里"),
        qPrintable(gbk.err));
    QVERIFY(gbk.err.contains("(not in GBK)"));
    // The refused GBK export leaves no file.
    QVERIFY(!QFile::exists(path("gbk.csv")));
}

void TestDrvbank::exportWritesOnlyIntoItsFolder_data()
{
    QTest::addColumn<QString>("picName"); // question 3's picture name, as an SQL value
    QTest::addColumn<bool>("link"); // its file in the folder is a link to a file outside
    QTest::addColumn<QString>("refusal"); // empty: exported
    QTest::newRow("a name leaving the folder")
        << "'../escaped'" << false
        << "question 3: the picture name \"../escaped\" contains a path separator";
    QTest::newRow("an absolute path")
        << "'/tmp/escaped'" << false
        << "question 3: the picture name \"/tmp/escaped\" contains a path separator";
    // A name whose bytes are not valid code page 936 text; the message lists those bytes.
    QTest::newRow("a name that would lose its last byte")
        << "cast(x'503030303381' as text)" << false
        << "question 3: the picture name (bytes 50 30 30 30 33 81) is not valid code page 936 "
           "text";
    // An empty refusal means the export must succeed and replace the link.
    QTest::newRow("a link under the picture's name") << "'P0003'" << true << QString();
}

// Export writes every picture inside its folder, under a new name first and
// then renamed, so that a link in the folder is replaced and its target
// left alone; a name the import would refuse is refused before anything is
// written.
void TestDrvbank::exportWritesOnlyIntoItsFolder()
{
    QFETCH(QString, picName);
    QFETCH(bool, link);
    QFETCH(QString, refusal);
    createBank(m_dir->path(), sampleRows(6));
    bankExec(path("drv2013.db"), "update tb_test set picName=" + picName + " where id=3");
    QVERIFY(QDir(m_dir->path()).mkdir("out"));
    // A file outside out/; in the link row it is the target of out/P0003.JPEG.
    writeFile(path("victim"), "not to be overwritten");
    if (link)
        QVERIFY(QFile::link(path("victim"), path("out/P0003.JPEG")));
    const Run run
        = drvbank({ "export", "drv2013.db", "-o", "out.csv", "--pictures", "out" }, m_dir->path());

    QCOMPARE(readFile(path("victim")), QByteArray("not to be overwritten"));
    // ../escaped would have landed in the test folder, and /tmp/escaped in /tmp.
    QVERIFY(!QFile::exists(path("escaped.JPEG")) && !QFile::exists("/tmp/escaped.JPEG"));
    const QStringList written
        = QDir(path("out")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    if (refusal.isEmpty()) {
        QCOMPARE(run.exitCode, 0);
        // Only the two picture files are in out/, with no temporary left; P0003.JPEG is now a
        // plain file holding the bank's bytes.
        QCOMPARE(written, QStringList({ "P0003.JPEG", "P0006.JPEG" }));
        QVERIFY(!QFileInfo(path("out/P0003.JPEG")).isSymLink());
        QCOMPARE(readFile(path("out/P0003.JPEG")),
            bankValue(path("drv2013.db"), "select pic from tb_test where id=3").toByteArray());
    } else {
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(refusal), qPrintable(run.err));
        // A refusal leaves out/ empty and writes no CSV.
        QCOMPARE(written, QStringList());
        QVERIFY(!QFile::exists(path("out.csv")));
    }
}

void TestDrvbank::multipleAndRulesRoundTrip_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("csv") << "csv";
    QTest::newRow("json") << "json";
}

// A multiple-answer question and a bank's rules go in and come out again.
void TestDrvbank::multipleAndRulesRoundTrip()
{
    QFETCH(QString, format);
    writeFile(path("rows.csv"),
        "chapter,kind,question,optionA,optionB,optionC,optionD,answer,frequency,picture\n"
        "1,multiple,下列做法中，正确的有？,系安全带,酒后驾驶,礼让行人,疲劳驾驶,AC,2,\n"
        "2,truefalse,黄灯亮时，已越过停止线的车辆可以继续通行。,,,,,对,1,\n");
    writeFile(path("rules.csv"),
        "name,value\ntitle,科目四\nsubject,4\nexamMinutes,30\npointsMultiple,2\n");
    // --info names the rules file, whose rules go into tb_info.
    const Run first
        = drvbank({ "import", path("rows.csv"), "-o", path("a.db"), "--info", path("rules.csv") });
    QCOMPARE(first.exitCode, 0);
    QCOMPARE(first.err, QString());
    QCOMPARE(stored(path("a.db"), 1, "testType"), QString("3"));
    QCOMPARE(stored(path("a.db"), 1, "Answer"), QString("AC"));
    QCOMPARE(stored(path("a.db"), 1, "optionC"), QStringLiteral("礼让行人"));
    QCOMPARE(bankValue(path("a.db"), "select value from tb_info where name='title'").toString(),
        QStringLiteral("科目四"));
    // check accepts a bank with a multiple-answer question and rules.
    QCOMPARE(drvbank({ "check", path("a.db") }).exitCode, 0);

    const QString text = path("out." + format);
    const Run exported
        = drvbank({ "export", path("a.db"), "-o", text, "--info", path("out-rules.csv") });
    QCOMPARE(exported.exitCode, 0);
    QVERIFY(readFile(text).contains("multiple"));
    // The exported rules come out byte for byte, in the order they were written.
    QCOMPARE(readFile(path("out-rules.csv")),
        QByteArray("name,value\ntitle,科目四\nsubject,4\nexamMinutes,30\npointsMultiple,2\n"));
    const Run second
        = drvbank({ "import", text, "-o", path("b.db"), "--info", path("out-rules.csv") });
    QCOMPARE(second.exitCode, 0);
    QCOMPARE(dump(path("b.db")), dump(path("a.db")));
    QCOMPARE(bankValue(path("b.db"), "select group_concat(name || '=' || value) from tb_info"),
        bankValue(path("a.db"), "select group_concat(name || '=' || value) from tb_info"));
}

void TestDrvbank::badRulesRefusedWithTheirLine()
{
    writeFile(path("rows.csv"), kRows);
    writeFile(path("rules.csv"), "name,value\nexamMinutes,30\nexamTime,45\nsubject,2\n");
    const Run run = drvbank(
        { "import", path("rows.csv"), "-o", path("new.db"), "--info", path("rules.csv") });
    QCOMPARE(run.exitCode, 1);
    // Both faulty lines are reported in one run, each with the file's full path and its line
    // number.
    QVERIFY2(
        run.err.contains(path("rules.csv")
            + QStringLiteral(":3: examTime: 程序不认识这个名称 (the name \"examTime\" is not one")),
        qPrintable(run.err));
    QVERIFY2(run.err.contains(path("rules.csv")
                 + QStringLiteral(":4: subject: 程序不用这个值 (subject \"2\" is neither 1 nor 4")),
        qPrintable(run.err));
    QVERIFY(run.err.contains("nothing written"));
    QVERIFY(!QFile::exists(path("new.db")));
}

void TestDrvbank::realBankRoundTrip()
{
    // Empty when no real bank is at hand, in which case the test is skipped.
    const QString source = realBankSource();
    if (source.isEmpty())
        QSKIP("the real bank is not available");
    QCOMPARE(
        drvbank({ "export", source, "-o", path("real.csv"), "--pictures", path("pics") }).exitCode,
        0);
    const Run run = drvbank(
        { "import", path("real.csv"), "--pictures", path("pics"), "-o", path("real.db") });
    QCOMPARE(run.exitCode, 0);
    // The real bank's 902 questions, 239 of which carry pictures.
    QCOMPARE(run.out, path("real.db") + ": 902 questions, 239 pictures\n");
    QCOMPARE(dump(path("real.db")), dump(source));
}

void TestDrvbank::messagesFollowTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out"); // what stdout holds
    QTest::addColumn<QString>("err"); // what stderr holds; empty: nothing

    // Each command has an expected text for each language. out and err are checked with contains,
    // so long output is given only by its start.
    const struct
    {
        const char *name;
        QStringList arguments;
        int exitCode;
        const char *chinese[2]; // out, err
        const char *english[2];
    } commands[] = {
        { "help", { "--help" }, 0, { "用法：drvbank 命令 ...\n\n训练程序题库", "" },
            { "Usage: drvbank COMMAND ...\n\nTools for the trainer's question bank", "" } },
        { "command help", { "check", "--help" }, 0, { "用法：drvbank check [题库]", "" },
            { "Usage: drvbank check [BANK]", "" } },
        { "usage mistake", { "merge" }, 2,
            { "", "drvbank: 没有“merge”这个命令\n请看 drvbank --help。" },
            { "", "drvbank: unknown command \"merge\"\nTry 'drvbank --help'." } },
        { "check", { "check" }, 1,
            { "drv2013.db: 第 1 题：答案“Z”不是 A、B、C 或 D；这道选择题永远答不对\n"
              "drv2013.db: 一、道路交通安全法律、法规和规章(2题)：选择题 2，判断题 0；文字题 2，"
              "图片题 0\n",
                "" },
            { "drv2013.db: question 1: the answer \"Z\" is not A, B, C or D; the choice question "
              "can never be answered right\n"
              "drv2013.db: 一、道路交通安全法律、法规和规章(2题): 2 choice, 0 true/false; 2 text, "
              "0 "
              "picture\n",
                "" } },
        { "check summary", { "check" }, 1,
            { "drv2013.db: 1 处问题；8 道题：按章节 2/2/2/2，文字题 6/图片题 2，选择题 4/判断题 "
              "4\n",
                "" },
            { "drv2013.db: 1 problem; 8 questions: 2/2/2/2 by chapter, 6 text/2 picture, 4 "
              "choice/4 true-false\n",
                "" } },
        { "export", { "export", "drv2013.db", "-o", "out.csv", "--encoding", "gbk" }, 0,
            { "out.csv: 8 道题，GBK (GB18030)\n", "" },
            { "out.csv: 8 questions, GBK (GB18030)\n", "" } },
        { "import", { "import", "rows.csv", "--pictures", "pics", "-o", "new.db" }, 0,
            { "new.db: 3 道题，2 张图片\n", "" }, { "new.db: 3 questions, 2 pictures\n", "" } },
        { "export refused", { "export", "drv2013.db", "-o", "out.txt" }, 1,
            { "", "drvbank: out.txt: 文件名要以 .csv 或 .json 结尾\n" },
            { "", "drvbank: out.txt: the file name must end in .csv or .json\n" } },
    };
    // Only the zh locales, Taiwan's included, expect Chinese; C and German get English.
    const struct
    {
        const char *locale;
        bool chinese;
    } locales[] = { { "zh_CN.UTF-8", true }, { "zh_TW.UTF-8", true }, { "zh_CN", true },
        { "en_US.UTF-8", false }, { "C", false }, { "de_DE.UTF-8", false } };
    // Every command for every locale: 8 commands × 6 locales = 48 rows.
    for (const auto &locale : locales) {
        for (const auto &command : commands) {
            const char *const *texts = locale.chinese ? command.chinese : command.english;
            QTest::addRow("%s, %s", command.name, locale.locale)
                << QString(locale.locale) << command.arguments << command.exitCode
                << QString::fromUtf8(texts[0]) << QString::fromUtf8(texts[1]);
        }
    }
}

void TestDrvbank::messagesFollowTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    // The same setup for every row: an 8-question bank whose question 1 has answer Z, plus kRows
    // and its pictures, so check finds one problem and the import succeeds.
    createBank(m_dir->path(), sampleRows(8));
    bankExec(path("drv2013.db"), "update tb_test set Answer='Z' where id=1");
    writeFile(path("rows.csv"), kRows);
    writePictures();
    const Run run = drvbank(arguments, m_dir->path(), locale);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.out.contains(out), qPrintable(run.out));
    // An empty err means stderr must be empty, not merely that it may hold anything.
    if (err.isEmpty())
        QCOMPARE(run.err, QString());
    else
        QVERIFY2(run.err.contains(err), qPrintable(run.err));
}

// A bank a teacher tried out: answers, exams, a wrong-question book. Cleaned,
// it is the bank that was imported, in everything the trainer reads, and the
// removed record is not left in the file's free pages either.
void TestDrvbank::cleanRemovesEveryLearnersTrace()
{
    const QVector<QuestionRow> rows = sampleRows(12);
    const QString bank = createBank(m_dir->path(), rows);
    QDir(m_dir->path()).mkdir("fresh");
    // The same rows, never used: the reference the cleaned bank must equal.
    const QString fresh = createBank(path("fresh"), rows);
    bankExec(bank, kAnswerRecordSchema);
    bankExec(bank, kExamRecordSchema);
    bankExec(bank, kExamQuestionRecordSchema);
    // Seven answers, each marked TEACHERS-TRACE, so that the raw file bytes can be searched for
    // the marker.
    for (int i = 1; i <= 7; ++i)
        bankExec(bank,
            QString("insert into tb_answer (answeredAt, questionId, answer, isRight, mode) values "
                    "('2026-12-01 10:00:0%1', %1, 'B', 0, 'TEACHERS-TRACE')")
                .arg(i));
    bankExec(bank,
        "insert into tb_exam values (1, '2026-12-01 11:00:00', 600, 80, 100, 90, 0, 3, 45), "
        "(2, '2026-12-02 11:00:00', 500, 100, 100, 90, 1, 3, 45)");
    // Three questions on each of the two exams: 6 rows.
    for (int exam = 1; exam <= 2; ++exam)
        for (int position = 1; position <= 3; ++position)
            bankExec(bank,
                QString("insert into tb_examquestion values (%1, %2, %2, 1, 'A', 1)")
                    .arg(exam)
                    .arg(position));
    // Five stored answers and, below, four questions in the book, the counts clean must report.
    bankExec(bank, "update tb_test set userAnswer='B' where id <= 5");
    bankExec(bank, "update tb_test set easyWrong='Y' where id in (2, 4, 6, 8)");
    // The marker is in the file before clean, so its absence afterwards shows the free pages were
    // cleared too.
    QVERIFY(fileBytes(bank).contains("TEACHERS-TRACE"));

    const Run run = drvbank({ "clean", "drv2013.db" }, m_dir->path());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out,
        QString("drv2013.db: answers (tb_answer): 7 removed\n"
                "drv2013.db: exams (tb_exam): 2 removed\n"
                "drv2013.db: exam papers' questions (tb_examquestion): 6 removed\n"
                "drv2013.db: stored answers (userAnswer): cleared on 5 questions\n"
                "drv2013.db: wrong-question book (easyWrong): 4 questions taken out\n"));
    // The record tables are dropped, not just emptied.
    QCOMPARE(bankValue(bank,
                 "select count(*) from sqlite_master where name in ('tb_answer', 'tb_exam', "
                 "'tb_examquestion')")
                 .toInt(),
        0);
    QCOMPARE(bookSize(bank), 0);
    QCOMPARE(dump(bank), dump(fresh));
    // bankDump, beyond dump's tb_test columns, must also match the fresh bank.
    QCOMPARE(bankDump(bank), bankDump(fresh));
    QVERIFY(!fileBytes(bank).contains("TEACHERS-TRACE"));

    // Cleaned again: nothing left to remove, said in the locale's language.
    const Run again = drvbank({ "clean", "drv2013.db" }, m_dir->path(), "zh_CN.UTF-8");
    QCOMPARE(again.exitCode, 0);
    QCOMPARE(again.out,
        QString("drv2013.db: 作答记录（tb_answer）：删掉 0 条\n"
                "drv2013.db: 考试（tb_exam）：删掉 0 场\n"
                "drv2013.db: 考卷上的题（tb_examquestion）：删掉 0 道\n"
                "drv2013.db: 存着的答案（userAnswer）：清掉 0 道题的\n"
                "drv2013.db: 错题本（easyWrong）：清掉 0 道题\n"));
    QCOMPARE(bankDump(bank), bankDump(fresh));
}

// A trainer working on the bank would write its learner's answers back:
// the bank is left as it is, and so is a file that is no bank.
void TestDrvbank::cleanRefusesAHeldBank()
{
    const QString bank = createBank(m_dir->path(), sampleRows(4));
    bankExec(bank, "update tb_test set userAnswer='A', easyWrong='Y' where id = 3");
    const QByteArray before = fileBytes(bank);
    {
        // This process takes the trainer's lock, so drvbank names this test's process id.
        BankLock trainer;
        QCOMPARE(trainer.take(bank), BankLock::Result::Taken);
        const Run run = drvbank({ "clean", "drv2013.db" }, m_dir->path());
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QString());
        QVERIFY2(run.err.contains(QString("drv2013.db: a trainer (process %1) is working on this "
                                          "bank; close it first")
                                      .arg(QCoreApplication::applicationPid())),
            qPrintable(run.err));
        QVERIFY(run.err.contains("nothing removed"));
        QCOMPARE(fileBytes(bank), before);
    }
    // 4096 bytes of x is no bank; clean refuses it and leaves the bytes unchanged.
    writeFile(path("text.db"), QByteArray(4096, 'x'));
    const Run notABank = drvbank({ "clean", "text.db" }, m_dir->path());
    QCOMPARE(notABank.exitCode, 1);
    QVERIFY2(notABank.err.contains("nothing removed"), qPrintable(notABank.err));
    QCOMPARE(fileBytes(path("text.db")), QByteArray(4096, 'x'));
}

void TestDrvbank::importKeepsTheLearnersRecord_data()
{
    QTest::addColumn<bool>("held"); // a trainer works on the bank
    QTest::addColumn<bool>("recorded"); // the bank holds answers, an exam and the book
    QTest::addColumn<bool>("replaceRecords"); // --replace-records
    QTest::addColumn<QString>("says"); // in the output or the errors
    QTest::addColumn<bool>("replaced");
    // --rejects, with a bad row after the sound ones: the rejects file is
    // written only with the bank.
    QTest::addColumn<bool>("rejects");
    // Rows give, in order: held, recorded, replaceRecords, says, replaced, rejects.
    QTest::newRow("no record") << false << false << false << ": 3 questions" << true << false;
    QTest::newRow("a record") << false << true << false
                              << "题库里有学员的学习记录：答题记录 2 条、考试 1 场、错题本 1 题"
                              << false << false;
    QTest::newRow("a record, replaced as asked")
        << false << true << true
        << "学员的学习记录已随旧题库丢掉：答题记录 2 条、考试 1 场、错题本 1 题" << true << false;
    QTest::newRow("held by a trainer")
        << true << false << false << "训练程序正在使用这个题库" << false << false;
    // A held bank is refused even with --replace-records.
    QTest::newRow("held, with the flag")
        << true << true << true << "训练程序正在使用这个题库" << false << false;
    // With --rejects, a bad row does not stop the import: the three sound rows are written and the
    // rejects file is kept.
    QTest::newRow("a bad row, --rejects")
        << false << false << false << ": 3 questions" << true << true;
    QTest::newRow("a record, --rejects")
        << false << true << false << "题库里有学员的学习记录" << false << true;
    QTest::newRow("held, --rejects")
        << true << false << false << "训练程序正在使用这个题库" << false << true;
}

// An import over a bank never takes a running trainer's bank from under it,
// and drops a learner's record only when told to, saying what it drops.
void TestDrvbank::importKeepsTheLearnersRecord()
{
    QFETCH(bool, held);
    QFETCH(bool, recorded);
    QFETCH(bool, replaceRecords);
    QFETCH(QString, says);
    QFETCH(bool, replaced);
    QFETCH(bool, rejects);
    // With rejects, a fourth row whose answer E is bad.
    writeFile(path("rows.csv"), kRows + (rejects ? "4,1,choice,第四题,甲,乙,丙,丁,E,1,,\n" : ""));
    const QString bank = createBank(m_dir->path(), sampleRows(12));
    if (recorded) {
        // Two answers, one exam and one question in the book: the counts the messages name.
        bankExec(bank,
            QString(kAnswerRecordSchema) + ";" + kExamRecordSchema + ";"
                + "insert into tb_answer values (1, '2026-01-02 08:00:00', 1, 'A', 1, '顺序练习');"
                + "insert into tb_answer values (2, '2026-01-02 08:00:09', 2, '对', 0, '顺序练习');"
                + "insert into tb_exam values (1, '2026-01-02 09:00:00', 600, 95, 100, 90, 1, 100, "
                  "45);"
                + "update tb_test set easyWrong = 'Y' where id = 2");
    }
    // Declared outside the if so that the lock, once taken, is held for the whole drvbank run.
    BankLock trainer;
    if (held)
        QCOMPARE(trainer.take(bank), BankLock::Result::Taken);
    const QByteArray before = fileBytes(bank);
    QStringList arguments { "import", path("rows.csv"), "-o", bank };
    if (replaceRecords)
        arguments << "--replace-records";
    if (rejects)
        arguments << "--rejects" << path("rejects.csv");
    // No working directory is given; every path is absolute.
    const Run run = drvbank(arguments);
    // Exit code 0 exactly when the bank was replaced.
    QCOMPARE(run.exitCode, replaced ? 0 : 1);
    QVERIFY2((run.out + run.err).contains(says), qPrintable(run.out + run.err));
    if (replaced) {
        // The new bank holds kRows' three questions, without the bad row.
        QCOMPARE(bankValue(bank, "select count(*) from tb_test").toInt(), 3);
    } else {
        QVERIFY(run.err.contains("什么也没有写 (nothing written)"));
        QCOMPARE(fileBytes(bank), before);
    }
    // Nothing of the import is left beside the bank.
    QStringList files { "drv2013.db", "rows.csv" };
    // The lock file sorts between drv2013.db and rows.csv, as does rejects.csv; no row has both,
    // since a held bank is never replaced.
    if (held)
        files.insert(1, "drv2013.db.lock");
    if (rejects && replaced)
        files.insert(1, "rejects.csv");
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), files);
}

// The bank's own triggers do not run on drvbank's writes: setting a rule
// leaves the learner's record as it was.
void TestDrvbank::rulesRunWithoutTheBanksTriggers()
{
    const QString bank = createBank(m_dir->path(), sampleRows(12));
    // A trigger that empties tb_exam on any insert into tb_info, so a rule write that fired it
    // would lose the exam.
    bankExec(bank,
        QString(kExamRecordSchema) + ";"
            + "insert into tb_exam values (1, '2026-01-02 09:00:00', 600, 95, 100, 90, 1, 100, 45);"
            + "create table tb_info (name TEXT PRIMARY KEY, value TEXT);"
            + "create trigger wipe after insert on tb_info begin delete from tb_exam; end");
    const Run run = drvbank({ "rules", bank, "title=科目一" });
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(bankValue(bank, "select value from tb_info where name = 'title'").toString(),
        QStringLiteral("科目一"));
    QCOMPARE(bankValue(bank, "select count(*) from tb_exam").toInt(), 1);
}

// A text file written by export never takes the place of a bank, the one it
// reads or another (whose learner's record it would drop).
void TestDrvbank::exportNeverReplacesABank()
{
    const QString bank = createBank(m_dir->path(), sampleRows(12));
    // A bank saved under a text file's name.
    QVERIFY(QFile::copy(bank, path("other.csv")));
    const QByteArray before = fileBytes(bank);
    // Two refused exports: one whose --info names the bank it reads, and one whose -o names the
    // other bank.
    for (const QStringList &arguments :
        { QStringList { "export", bank, "-o", path("q.csv"), "--info", bank },
            QStringList { "export", bank, "-o", path("other.csv") } }) {
        const Run run = drvbank(arguments);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains("is a bank, not replaced"), qPrintable(run.err));
        // q.csv is not written either, so the refusal comes before any output.
        QVERIFY(!QFile::exists(path("q.csv")));
    }
    QCOMPARE(fileBytes(bank), before);
    // The bank behind the .csv name is untouched too.
    QCOMPARE(fileBytes(path("other.csv")), before);
}

QTEST_GUILESS_MAIN(TestDrvbank)
#include "tst_drvbank.moc"

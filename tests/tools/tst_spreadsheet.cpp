// drvbank fed as a driving-school teacher feeds it: a question list kept in a
// spreadsheet, saved as CSV by the spreadsheet program (GBK on a Chinese
// system), pictures saved as .jpg; the template to start from, a bank's
// rules, and the way back to the spreadsheet. The bank that comes out is
// practised in the trainer.
#include "bank/codepage.h"
#include "files.h"
#include "platform/picturebox.h"
#include "platform/questionlabel.h"
#include "program.h"
#include "testbank.h"
#include "toollocale.h"
#include "windows/forms.h"
#include "windows/exam/QZMNFrm2.h"
#include "windows/main/MainFrm.h"

#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QProcess>
#include <QTest>

namespace {

// Outcome of one drvbank run. Standard output and standard error are kept apart, because tests
// check summaries on the one and problems on the other. exitCode is -1 after a timeout or an
// abnormal exit.
struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the built drvbank, waiting up to two minutes. Both streams are read back as UTF-8.
Run drvbank(const QStringList &arguments)
{
    QProcess process;
    // The messages asserted are the English ones.
    process.setProcessEnvironment(localeEnvironment(kEnglishLocale));
    process.start(QStringLiteral(DRVBANK_EXE), arguments);
    if (!process.waitForFinished(120000))
        return {};
    return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
        QString::fromUtf8(process.readAllStandardOutput()),
        QString::fromUtf8(process.readAllStandardError()) };
}

// The text in GBK, as a spreadsheet program on a Chinese system saves it,
// converted by iconv rather than by the program under test.
QByteArray inGbk(const QByteArray &utf8)
{
    // Pipes the UTF-8 bytes through the iconv command. A failure or timeout returns an empty
    // array, which callers check for: habits refuses an empty file, and teachersGbkFilePractised
    // requires the result to differ from its input.
    QProcess iconv;
    iconv.start(QStringLiteral("iconv"), { "-f", "UTF-8", "-t", "GBK" });
    iconv.write(utf8);
    iconv.closeWriteChannel();
    if (!iconv.waitForFinished(60000) || iconv.exitCode() != 0)
        return {};
    return iconv.readAllStandardOutput();
}

// Twelve columns with no source column. The rows below either leave the id field empty or fill it.
const QByteArray kHeader = "id,chapter,kind,question,optionA,optionB,optionC,optionD,answer,"
                           "frequency,picture,explanation\n";

} // namespace

class TestSpreadsheet : public QObject
{
    Q_OBJECT
private slots:
    // init runs before each test function and each data row, so every run starts with a fresh
    // empty folder holding a pics subfolder. Replacing the unique_ptr deletes the previous
    // QTemporaryDir.
    void init();
    void cleanup();
    void habits_data();
    void habits();
    void teachersGbkFilePractised();
    void trueFalseWrittenAsChoice_data();
    void trueFalseWrittenAsChoice();
    void everyProblemAtOnce();
    void rejectsMendedAndImportedAgain();
    void fewerOptionsPractisedAndExamined();
    void templateImportsSound_data();
    void templateImportsSound();
    void templateNeverThroughALink_data();
    void templateNeverThroughALink();
    void rulesShownAndSet();
    void rulesLimits_data();
    void rulesLimits();
    void gbkRoundTrip();

private:
    QString path(const QString &name) const { return QDir(m_dir->path()).filePath(name); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSpreadsheet::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir(m_dir->path()).mkdir("pics"));
}

void TestSpreadsheet::cleanup()
{
    // Stops any trainer startProgram started. cleanup runs even after a failed check, so no
    // windows are carried into the next test.
    stopProgram();
}

void TestSpreadsheet::habits_data()
{
    QTest::addColumn<QByteArray>("file"); // the CSV as saved
    QTest::addColumn<QString>("pictureFile"); // the picture's file in pics/
    QTest::addColumn<int>("testType");
    QTest::addColumn<QString>("answer"); // as the bank keeps it
    QTest::addColumn<QString>("said"); // on standard output, about the encoding

    // One picture question of each habit, its picture P1.
    auto row = [](const char *kind, const char *answer, const char *frequency = "3") {
        // Builds one picture question without an id. A kind spelled "truefalse" in any case, or
        // 判断, gets four empty options; any other kind gets four sign names. The picture column
        // always names P1, and the explanation stays empty.
        const bool trueFalse
            = QByteArray(kind).toLower() == "truefalse" || QByteArray(kind) == "判断";
        return QByteArray(",2,") + kind + ",这个标志是何含义？,"
            + (trueFalse ? ",,,," : "禁止驶入,禁止通行,禁止停车,禁止鸣喇叭,") + answer + ","
            + frequency + ",P1,\n";
    };
    const QByteArray plain = kHeader + row("choice", "B");
    // utf8 is an empty string. For those rows the import must not mention GBK at all, while gbk is
    // the exact text it must print when it reads the file as GB18030.
    const QString utf8, gbk = QStringLiteral("按 GBK (GB18030) 读入");
    QTest::newRow("UTF-8") << plain << "P1.JPEG" << 1 << "B" << utf8;
    QTest::newRow("UTF-8 with a BOM") << "\xEF\xBB\xBF" + plain << "P1.JPEG" << 1 << "B" << utf8;
    QTest::newRow("GBK") << inGbk(plain) << "P1.JPEG" << 1 << "B" << gbk;
    QTest::newRow("CRLF") << QByteArray(plain).replace("\n", "\r\n") << "P1.JPEG" << 1 << "B"
                          << utf8;
    // Each trailing row has eleven commas, that is twelve empty fields as a spreadsheet leaves
    // them, followed by a blank line. None of them may become a question.
    QTest::newRow("empty rows at the end") << plain + ",,,,,,,,,,,\r\n,,,,,,,,,,,\n\n"
                                           << "P1.JPEG" << 1 << "B" << utf8;
    QTest::newRow("a lower-case letter")
        << kHeader + row("choice", "d") << "P1.JPEG" << 1 << "D" << utf8;
    QTest::newRow("单选") << kHeader + row("单选", "a") << "P1.JPEG" << 1 << "A" << utf8;
    QTest::newRow("正确") << kHeader + row("truefalse", "正确") << "P1.JPEG" << 2 << "对" << utf8;
    QTest::newRow("错误 in GBK") << inGbk(kHeader + row("判断", "错误")) << "P1.JPEG" << 2 << "错"
                                 << gbk;
    QTest::newRow("×") << kHeader + row("TrueFalse", "×") << "P1.JPEG" << 2 << "错" << utf8;
    // Multiple answers come in a teacher's separators. 多选 with 、 gives ABD. The quoted "a,c" keeps
    // its comma inside one field and gives AC. Both are stored as testType 3 in capital letters.
    QTest::newRow("多选 A、B、D") << kHeader + row("多选", "A、B、D") << "P1.JPEG" << 3 << "ABD"
                                  << utf8;
    QTest::newRow("multiple a,c") << kHeader + row("multiple", "\"a,c\"") << "P1.JPEG" << 3 << "AC"
                                  << utf8;
    QTest::newRow("an empty frequency")
        << kHeader + row("choice", "B", "") << "P1.JPEG" << 1 << "B" << utf8;
    // The picture column says only P1. These rows check the file is found whatever the case of its
    // .jpg, .jpeg or .png extension.
    QTest::newRow(".jpg") << plain << "P1.jpg" << 1 << "B" << utf8;
    QTest::newRow(".JPG") << plain << "P1.JPG" << 1 << "B" << utf8;
    QTest::newRow(".jpeg") << plain << "P1.jpeg" << 1 << "B" << utf8;
    QTest::newRow(".png") << plain << "P1.png" << 1 << "B" << utf8;
    QTest::newRow(".Png") << plain << "P1.Png" << 1 << "B" << utf8;
}

// Each habit on its own is taken: the question stored in the bank's one
// form, the picture's own bytes stored.
void TestSpreadsheet::habits()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, pictureFile);
    QFETCH(int, testType);
    QFETCH(QString, answer);
    QFETCH(QString, said);
    QVERIFY(!file.isEmpty());
    writeFile(path("rows.csv"), file);
    // PNG rows get PNG bytes and the rest get JPEG. The stored pic is then compared in hex with
    // the file's bytes, so the import must store the file as it is and not convert a PNG.
    const QByteArray picture = pictureFile.endsWith("png", Qt::CaseInsensitive)
        ? pngBytes(QSize(60, 40), Qt::red)
        : jpegBytes(QSize(60, 40), Qt::blue);
    writeFile(path("pics/" + pictureFile), picture);

    const Run run
        = drvbank({ "import", path("rows.csv"), "--pictures", path("pics"), "-o", path("b.db") });
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    // An empty said means the output must not contain GBK. Otherwise the output must contain that
    // exact message.
    QVERIFY2(
        said.isEmpty() ? !run.out.contains("GBK") : run.out.contains(said), qPrintable(run.out));
    // The summary must be the last line of standard output. A check of the resulting bank must
    // exit with 0.
    QVERIFY2(run.out.endsWith(path("b.db") + ": 1 questions, 1 pictures\n"), qPrintable(run.out));
    const QString bank = path("b.db");
    QCOMPARE(bankValue(bank, "select count(*) from tb_test").toInt(), 1);
    QCOMPARE(stored(bank, 1, "testType"), QString::number(testType));
    QCOMPARE(stored(bank, 1, "Answer"), answer);
    QCOMPARE(stored(bank, 1, "question"), QStringLiteral("这个标志是何含义？"));
    QCOMPARE(bankValue(bank, "select hex(pic) from tb_test").toString(),
        QString::fromLatin1(picture.toHex().toUpper()));
    QCOMPARE(drvbank({ "check", bank }).exitCode, 0);
}

// The teacher's whole file: 30 questions saved in GBK with CRLF and the empty
// rows a spreadsheet leaves, 正确/错误, lower-case letters, a multiple-answer
// row, an explanation column and .jpg pictures. One import, a sound check,
// and every question practised right in the trainer.
void TestSpreadsheet::teachersGbkFilePractised()
{
    BankDir dir;
    QVERIFY(QDir(dir.path()).mkdir("pics"));
    QByteArray rows = kHeader;
    QStringList answers; // as the bank keeps them
    const char *letters[] = { "a", "b", "c", "d" };
    // Row i goes to chapter (i - 1) % 4 + 1. Every sixth row (6, 12, 18, 24, 30) names a picture
    // S<i>, five in all, and every third row gets an explanation. Odd rows are single choice with
    // the lower-case letter letters[i % 4], b or d, stored as B or D. Even rows are true/false: 正确
    // when i % 4 is 2, 错误 when it is 0. Row 9, for example, is chapter 1, answer b stored as B,
    // with an explanation.
    for (int i = 1; i <= 30; ++i) {
        const QByteArray n = QByteArray::number(i);
        const QByteArray chapter = QByteArray::number((i - 1) % 4 + 1);
        const QByteArray picture = i % 6 == 0 ? "S" + n : QByteArray();
        const QByteArray explanation = i % 3 == 0 ? "第" + n + "题的道理，见法规。" : "";
        // Row 30 is the multiple-answer row. Its quoted answer "A,C,D" is stored as ACD, and its
        // frequency is empty. Its explanation's doubled quotes must read back as single ones. It
        // replaces the every-third-row explanation that i == 30 would otherwise get.
        if (i == 30) {
            rows += "30," + chapter + ",多选,下列哪些做法正确？,减速,鸣喇叭抢行,让行,观察,"
                + "\"A,C,D\",," + picture + ",\"多选题，\"\"全对\"\"才得分。\"\r\n";
            answers << "ACD";
        } else if (i % 2 == 0) {
            rows += n + "," + chapter + ",判断,第" + n + "题说法对吗？,,,,,"
                + (i % 4 ? "正确" : "错误") + ",1," + picture + "," + explanation + "\r\n";
            answers << (i % 4 ? QStringLiteral("对") : QStringLiteral("错"));
        } else {
            rows += n + "," + chapter + ",单选,第" + n + "题选哪个？,甲,乙,丙,丁," + letters[i % 4]
                + ",," + picture + "," + explanation + "\r\n";
            answers << QString(QChar('A' + i % 4));
        }
        if (!picture.isEmpty())
            writeFile(dir.path() + "/pics/" + picture + ".jpg", jpegBytes(QSize(80, 60)));
    }
    // Two empty rows follow, as the spreadsheet leaves them.
    rows += ",,,,,,,,,,,\r\n,,,,,,,,,,,\r\n";
    const QByteArray gbk = inGbk(rows);
    // A result that is non-empty and differs from the input shows iconv ran. The import then has
    // to notice GBK by itself and also cope with the Chinese file name.
    QVERIFY(!gbk.isEmpty() && gbk != rows);
    writeFile(dir.path() + "/题目.csv", gbk);

    const Run import = drvbank({ "import", dir.path() + "/题目.csv", "--pictures",
        dir.path() + "/pics", "-o", dir.bankPath() });
    QVERIFY2(import.exitCode == 0, qPrintable(import.err));
    QVERIFY2(import.out.contains("GBK"), qPrintable(import.out));
    QVERIFY2(import.out.endsWith(": 30 questions, 5 pictures\n"), qPrintable(import.out));
    const Run check = drvbank({ "check", dir.bankPath() });
    QVERIFY2(check.exitCode == 0, qPrintable(check.out));
    QCOMPARE(stored(dir.bankPath(), 30, "explanation"), QStringLiteral("多选题，\"全对\"才得分。"));
    QCOMPARE(stored(dir.bankPath(), 9, "explanation"), QStringLiteral("第9题的道理，见法规。"));
    // Explanations sit on rows 3, 6, …, 27 and on row 30, ten in all. The other 20 rows must hold
    // NULL rather than an empty string.
    QCOMPARE(
        bankValue(dir.bankPath(), "select count(*) from tb_test where explanation is null").toInt(),
        20);

    MessageLog log;
    startProgram();
    // The question label starts with the id before its first dot, so questions must show in id
    // order. A picture must show only on multiples of 6. After the right answer is given, the bank
    // holds that answer and the wrong mark stays hidden; then the test moves on. MessageLog must
    // collect no errors.
    for (int id = 1; id <= 30; ++id) {
        QCOMPARE(FrmMain->lblQuestion->text().section('.', 0, 0), QString::number(id));
        QCOMPARE(FrmMain->imgTest->hasPicture(), id % 6 == 0);
        giveAnswer(FrmMain, answers.at(id - 1));
        QCOMPARE(stored(dir.bankPath(), id), answers.at(id - 1));
        QVERIFY(!FrmMain->imgWrong->isVisibleTo(FrmMain));
        FrmMain->btnNext->click();
    }
    QCOMPARE(log.errors, QStringList());
}

void TestSpreadsheet::trueFalseWrittenAsChoice_data()
{
    QTest::addColumn<QByteArray>("options"); // optionA to optionD as written
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("testType"); // as stored; 0: the row is refused
    QTest::addColumn<QString>("stored"); // the answer as stored

    // testType 0 marks a refused row. With only two options, the answer C names an option that
    // does not exist.
    QTest::newRow("正确/错误, A") << QByteArray("正确,错误,,") << QByteArray("A") << 2 << "对";
    QTest::newRow("正确/错误, b") << QByteArray("正确,错误,,") << QByteArray("b") << 2 << "错";
    QTest::newRow("对/错, B") << QByteArray("对,错,,") << QByteArray("B") << 2 << "错";
    QTest::newRow("√/×, A") << QByteArray("√,×,,") << QByteArray("A") << 2 << "对";
    QTest::newRow("错误/正确, A") << QByteArray("错误,正确,,") << QByteArray("A") << 2 << "错";
    QTest::newRow("blanks around") << QByteArray(" 正确 ,错误 ,,") << QByteArray("A") << 2 << "对";
    QTest::newRow("answer 对") << QByteArray("正确,错误,,") << QByteArray("对") << 2 << "对";
    // Two more options: a choice question after all.
    QTest::newRow("four options") << QByteArray("正确,错误,不一定,无法判断") << QByteArray("A") << 1
                                  << "A";
    QTest::newRow("answer C") << QByteArray("正确,错误,,") << QByteArray("C") << 0 << "";
}

// A public bank writes its true/false questions as choice questions with the
// options 正确 and 错误: each is stored as the true/false question it is,
// and the import says how many it read so.
void TestSpreadsheet::trueFalseWrittenAsChoice()
{
    QFETCH(QByteArray, options);
    QFETCH(QByteArray, answer);
    QFETCH(int, testType);
    QFETCH(QString, stored);
    const QByteArray sound = ",1,choice,驾驶机动车在道路上行驶，应当遵守哪些规定？,左侧,右侧,中间,"
                             "任意,B,1,,\n";
    writeFile(path("rows.csv"),
        kHeader + sound + ",1,choice,饮酒后不得驾驶机动车。," + options + "," + answer + ",1,,\n");
    const Run run = drvbank({ "import", path("rows.csv"), "-o", path("b.db") });
    if (testType == 0) {
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(path("rows.csv") + ":3: answer: “C”"), qPrintable(run.err));
        QVERIFY(!QFile::exists(path("b.db")));
        return;
    }
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    // The counting line appears only when the row was read as true/false. A row with four options
    // is counted nowhere, and the output is just the summary.
    const QString counted = path("b.db")
        + ": 1 choice questions with only the options 正确 and 错误 (or 对 and 错, √ and ×) "
          "were read as true/false questions\n";
    QVERIFY2(run.out == (testType == 2 ? counted : QString()) + path("b.db") + ": 2 questions\n",
        qPrintable(run.out));
    const QString bank = path("b.db");
    // ::stored is needed because the local QString stored hides the helper. The first row must
    // stay a choice question, and a converted row must have its options emptied.
    QCOMPARE(::stored(bank, 1, "testType"), QStringLiteral("1"));
    QCOMPARE(::stored(bank, 2, "testType"), QString::number(testType));
    QCOMPARE(::stored(bank, 2, "Answer"), stored);
    QCOMPARE(::stored(bank, 2, "optionA").isEmpty(), testType == 2);
    QCOMPARE(::stored(bank, 2, "optionC").isEmpty(), testType == 2);
    QCOMPARE(drvbank({ "check", bank }).exitCode, 0);
}

// A file with several faults is refused with all of them, each at its line
// and column, in Chinese with the English words a teacher would search for,
// and nothing is written.
void TestSpreadsheet::everyProblemAtOnce()
{
    writeFile(path("rows.csv"),
        kHeader
            + ",1,choice,第一题,甲,乙,丙,丁,E,1,,\n"
              ",1,选择,第二题,甲,乙,丙,丁,A,1,,\n"
              ",2,choice,第三题,甲,乙,丙,丁,A,1,P3,\n"
              ",2,truefalse,第四题,,,,,是,often,P4,\n"
              ",3,choice,第五题,甲,,丙,丁,A,1,P5,\n");
    writeFile(path("pics/P5.JPG"), jpegBytes());
    const Run run
        = drvbank({ "import", path("rows.csv"), "--pictures", path("pics"), "-o", path("b.db") });
    QCOMPARE(run.exitCode, 1);
    const QString file = path("rows.csv");
    const QStringList expected = {
        file + QStringLiteral(":2: answer: “E”不是 A、B、C 或 D"),
        file
            + QStringLiteral(
                ":3: kind: 题型“选择”不是 choice（单选）、truefalse（判断）或 multiple（多选）"),
        file + QStringLiteral(":4: picture: 找不到图片“P3”"),
        file + QStringLiteral(":5: answer: “是”不是 对、错"),
        file + QStringLiteral(":5: frequency: “often”不是 0 或正整数"),
        file + QStringLiteral(":5: picture: 找不到图片“P4”"),
        file + QStringLiteral(":6: optionB: 选项是空的"),
    };
    // Each problem takes one line, plus one summary line. The lines must come in file order, and
    // within a line in column order. They are compared by prefix because the picture lines go on
    // with the English hint checked below.
    const QStringList lines = run.err.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), expected.size() + 1);
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY2(lines.at(i).startsWith(expected.at(i)), qPrintable(run.err));
    QVERIFY2(run.err.contains("(missing picture file)"), qPrintable(run.err));
    QCOMPARE(lines.last(), QStringLiteral("drvbank: 共 7 处问题，什么也没有写 (nothing written)"));
    QVERIFY(!QFile::exists(path("b.db")));
}

// With --rejects the sound rows make the bank and the refused ones go to a
// file like the teacher's (GBK, the same columns and header), each with its
// reasons in a last column; mended, that file imports as it stands.
void TestSpreadsheet::rejectsMendedAndImportedAgain()
{
    const QByteArray rows = kHeader
        + "1,1,choice,第一题,甲,乙,丙,丁,A,1,,\r\n"
          "2,1,choice,\"第二题\r\n两行\",甲,乙,丙,丁,E,1,,\r\n"
          "3,2,choice,第三题,正确,错误,,,B,2,,\r\n"
          "4,9,choice,第四题,甲,乙,丙,丁,C,1,,说明\r\n";
    writeFile(path("rows.csv"), inGbk(rows));

    // Without --rejects, nothing is written, as ever.
    Run run = drvbank({ "import", path("rows.csv"), "-o", path("b.db") });
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.err.endsWith("nothing written)\n"));
    // After the refusal the folder holds only the input: no bank and no partial file.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList { "rows.csv" });

    run = drvbank(
        { "import", path("rows.csv"), "-o", path("b.db"), "--rejects", path("rejects.csv") });
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    // With --rejects the problems still go to standard error, but the "nothing written" summary is
    // gone and the exit code is 0. The two sound rows make a bank with ids 1 and 2.
    QVERIFY2(run.err.contains(path("rows.csv") + ":3: answer: “E”"), qPrintable(run.err));
    QVERIFY2(!run.err.contains("nothing written"), qPrintable(run.err));
    QVERIFY2(run.out.endsWith(path("b.db") + ": 2 questions\n" + path("rejects.csv")
                 + ": 2 rows were not imported; they are written here with their problems: "
                   "mend them and import them again\n"),
        qPrintable(run.out));
    QCOMPARE(stored(path("b.db"), 1, "question"), QStringLiteral("第一题"));
    QCOMPARE(stored(path("b.db"), 2, "question"), QStringLiteral("第三题"));
    QCOMPARE(stored(path("b.db"), 2, "Answer"), QStringLiteral("错"));
    // The rejects file keeps the header plus a problems column. Its rows drop their id and use LF
    // line endings, and the quoted line break is kept as LF. Each row's reasons sit in its last
    // column. The whole file is in GBK like the input.
    const QByteArray rejected = "id,chapter,kind,question,optionA,optionB,optionC,optionD,answer,"
                                "frequency,picture,explanation,问题 (problems)\n"
                                ",1,choice,\"第二题\n两行\",甲,乙,丙,丁,E,1,,,answer: “E”不是 "
                                "A、B、C 或 D（大小写都可以），这道单选题永远答不对\n"
                                ",9,choice,第四题,甲,乙,丙,丁,C,1,,说明,chapter: 章节“9”不是 "
                                "1、2、3 或 4\n";
    QCOMPARE(fileBytes(path("rejects.csv")), inGbk(rejected));

    // Mended in place, the reasons left standing: imported as it is.
    writeFile(path("rejects.csv"),
        inGbk(QByteArray(rejected).replace(",E,", ",B,").replace(",9,", ",4,")));
    run = drvbank({ "import", path("rejects.csv"), "-o", path("c.db"), "--rejects",
        path("rejects2.csv") });
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QCOMPARE(run.err, QString());
    QCOMPARE(stored(path("c.db"), 1, "Answer"), QStringLiteral("B"));
    QCOMPARE(stored(path("c.db"), 2, "bigCategory"), QStringLiteral("4"));
    // Nothing is refused now, so standard error is empty and rejects2.csv holds only the header
    // line.
    QCOMPARE(fileBytes(path("rejects2.csv")), inGbk(rejected.left(rejected.indexOf('\n') + 1)));

    // JSON input takes no --rejects.
    writeFile(path("rows.json"), "[]");
    // Exit code 2: JSON input with --rejects is refused as a usage error.
    QCOMPARE(drvbank({ "import", path("rows.json"), "-o", path("d.db"), "--rejects",
                 path("r.csv") })
                 .exitCode,
        2);
}

// Real banks have choice questions with three options (3年/1年/2年) or two:
// imported as they are, each shows only its buttons, in practice and in the
// exam, and the key of a missing option does nothing.
void TestSpreadsheet::fewerOptionsPractisedAndExamined()
{
    BankDir dir;
    // Row 1 has three options and row 2 has two. The check must not report them as empty options.
    writeFile(dir.path() + "/rows.csv",
        kHeader
            + "1,1,choice,驾驶证有效期满前多长时间申请换证？,90日,30日,60日,,A,1,,\n"
              "2,1,choice,饮酒后可以驾驶机动车吗？,可以,不可以,,,B,1,,\n");
    const Run import = drvbank({ "import", dir.path() + "/rows.csv", "-o", dir.bankPath() });
    QVERIFY2(import.exitCode == 0, qPrintable(import.err));
    const Run check = drvbank({ "check", dir.bankPath() });
    QVERIFY2(check.exitCode == 0, qPrintable(check.out));
    QVERIFY2(!check.out.contains("empty"), qPrintable(check.out));

    MessageLog log;
    startProgram();
    // In practice, question 1 shows three buttons and no "D. " line. The D and 4 keys record
    // nothing, while C records. Question 2 shows two buttons, and C and D record nothing.
    const QStringList three = { "btnA", "btnB", "btnC" };
    QCOMPARE(visibleAnswerButtons(FrmMain), three);
    QVERIFY(!FrmMain->lblQuestion->text().contains("D. "));
    QTest::keyClick(FrmMain->lblQuestion, Qt::Key_D);
    QTest::keyClick(FrmMain->lblQuestion, Qt::Key_4);
    QCOMPARE(stored(dir.bankPath(), 1), QString());
    QTest::keyClick(FrmMain->lblQuestion, Qt::Key_C);
    QCOMPARE(stored(dir.bankPath(), 1), QStringLiteral("C"));
    FrmMain->btnNext->click();
    QCOMPARE(visibleAnswerButtons(FrmMain), QStringList({ "btnA", "btnB" }));
    QVERIFY(!FrmMain->lblQuestion->text().contains("C. "));
    QTest::keyClick(FrmMain->lblQuestion, Qt::Key_C);
    QTest::keyClick(FrmMain->lblQuestion, Qt::Key_D);
    QCOMPARE(stored(dir.bankPath(), 2), QString());

    // The exam: whichever question comes first, only its buttons show, and
    // a missing option's key records nothing.
    const QuestionScreen exam = questionScreen("exam");
    // The exam's question order is not fixed. lblAnswer holds the shown question's right answer, A
    // for row 1 and B for row 2, and that tells which came first. The key pressed is an option
    // missing from that question. Then B is recorded and the window stays open.
    const bool first = FrmQZMN2->lblAnswer->text() == "A";
    QCOMPARE(visibleAnswerButtons(FrmQZMN2), first ? three : QStringList({ "btnA", "btnB" }));
    QTest::keyClick(FrmQZMN2->lblQuestion, first ? Qt::Key_D : Qt::Key_C);
    QCOMPARE(FrmQZMN2->lblUserAnswer->text(), QString());
    QTest::keyClick(FrmQZMN2->lblQuestion, Qt::Key_B);
    QCOMPARE(FrmQZMN2->lblUserAnswer->text(), QStringLiteral("B"));
    QVERIFY(exam.window->isVisible());
    QCOMPARE(log.errors, QStringList());
}

void TestSpreadsheet::templateImportsSound_data()
{
    // Every combination of file encoding and header language.
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("headers");
    QTest::newRow("UTF-8") << "utf-8"
                           << "en";
    QTest::newRow("GBK") << "gbk"
                         << "en";
    QTest::newRow("UTF-8, Chinese headers") << "utf-8"
                                            << "zh";
    QTest::newRow("GBK, Chinese headers") << "gbk"
                                          << "zh";
}

// The template as written imports as it is into a sound bank with one
// question of each kind, and is never written over another's files.
void TestSpreadsheet::templateImportsSound()
{
    QFETCH(QString, encoding);
    QFETCH(QString, headers);
    const QString folder = path("start");
    const Run written
        = drvbank({ "template", folder, "--encoding", encoding, "--headers", headers });
    QVERIFY2(written.exitCode == 0, qPrintable(written.err));
    const QByteArray questions = fileBytes(folder + "/questions.csv");
    // Decoding as UTF-8 and encoding again gives the same bytes only for valid UTF-8. So the GBK
    // template must not be valid UTF-8, and the UTF-8 one must be.
    QCOMPARE(QString::fromUtf8(questions).toUtf8() == questions, encoding == "utf-8");
    // The header line is decoded by its own encoding and must list 13 columns, source included, in
    // the chosen language.
    const QString header = encoding == "utf-8"
        ? QString::fromUtf8(questions.left(questions.indexOf('\n')))
        : fromCodePage(questions.left(questions.indexOf('\n')));
    QCOMPARE(header,
        headers == "zh"
            ? QString("序号,章节,题型,题目,选项A,选项B,选项C,选项D,答案,频率,图片,解析,出处")
            : QString("id,chapter,kind,question,optionA,optionB,optionC,optionD,"
                      "answer,frequency,picture,explanation,source"));
    QVERIFY(QFile::exists(folder + "/pictures/P0001.jpg"));

    // Imports the template's three parts, with rules.csv given as --info. The check must report
    // five questions in exactly this mix, with one explanation and five sources.
    const Run import = drvbank({ "import", folder + "/questions.csv", "--pictures",
        folder + "/pictures", "--info", folder + "/rules.csv", "-o", path("t.db") });
    QVERIFY2(import.exitCode == 0, qPrintable(import.err));
    const Run check = drvbank({ "check", path("t.db") });
    QVERIFY2(check.exitCode == 0, qPrintable(check.out));
    QVERIFY2(check.out.endsWith("sound; 5 questions: 3/2/0/0 by chapter, 4 text/1 picture, 3 "
                                "choice/1 true-false/1 multiple\n"),
        qPrintable(check.out));
    QCOMPARE(
        bankValue(path("t.db"), "select count(*) from tb_test where explanation <> ''").toInt(), 1);
    QCOMPARE(bankValue(path("t.db"), "select count(*) from tb_test where source <> ''").toInt(), 5);

    // A second template run into the same folder is refused at the first existing file,
    // questions.csv, with exit code 1. rules.csv, replaced by "mine", must still say "mine", and
    // questions.csv must be unchanged.
    const QByteArray rules = fileBytes(folder + "/rules.csv");
    writeFile(folder + "/rules.csv", "mine");
    const Run again = drvbank({ "template", folder });
    QCOMPARE(again.exitCode, 1);
    QVERIFY2(again.err.contains(folder + "/questions.csv 已经存在，不会覆盖 (exists)"),
        qPrintable(again.err));
    QCOMPARE(fileBytes(folder + "/rules.csv"), QByteArray("mine"));
    QCOMPARE(fileBytes(folder + "/questions.csv"), questions);
    QVERIFY(!rules.isEmpty());
}

// Everything below a folder, links as links, with each file's bytes.
QStringList treeOf(const QString &folder)
{
    // Lists each entry by its path relative to folder. A link shows its target; without
    // FollowSymlinks the iterator does not descend through a link to a folder. A regular file
    // shows its first 8 bytes as 16 hex digits. The list is sorted so comparisons do not depend on
    // iteration order.
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        entries << QDir(folder).relativeFilePath(info.filePath())
                + (info.isSymLink() ? " -> " + info.symLinkTarget()
                        : info.isFile() ? " " + fileBytes(info.filePath()).toHex().left(16)
                                        : QString());
    }
    entries.sort();
    return entries;
}

void TestSpreadsheet::templateNeverThroughALink_data()
{
    // An empty leadsTo means a plain file sits at the entry. The dangling links name targets that
    // are never created. why is the English word the refusal must contain.
    QTest::addColumn<QString>("entry"); // in the template's folder
    QTest::addColumn<QString>("leadsTo"); // in the folder outside; empty: a file, no link
    QTest::addColumn<QString>("why");
    QTest::newRow("pictures a link to a folder outside") << "pictures" << "elsewhere" << "(a link)";
    QTest::newRow("pictures a dangling link") << "pictures" << "nowhere" << "(a link)";
    QTest::newRow("pictures a file") << "pictures" << "" << "(not a folder)";
    QTest::newRow("questions.csv a link to a file outside")
        << "questions.csv" << "mine.csv" << "(exists)";
    QTest::newRow("rules.csv a dangling link") << "rules.csv" << "nowhere.csv" << "(exists)";
    QTest::newRow("the picture a link in the pictures folder")
        << "pictures/P0001.jpg" << "mine.csv" << "(exists)";
}

// drvbank template writes only inside its folder: a link there (or a file
// where a folder belongs) refuses the whole template before anything is
// written, and nothing outside changes.
void TestSpreadsheet::templateNeverThroughALink()
{
    QFETCH(QString, entry);
    QFETCH(QString, leadsTo);
    QFETCH(QString, why);
    const QString folder = path("start");
    const QString outside = path("outside");
    QVERIFY(QDir().mkpath(outside + "/elsewhere"));
    writeFile(outside + "/mine.csv", "mine");
    // Creates the entry's parent folder so the link or file can be placed. For the last row this
    // creates start/pictures itself.
    QVERIFY(QDir().mkpath(QFileInfo(folder + "/" + entry).path()));
    if (leadsTo.isEmpty())
        writeFile(folder + "/" + entry, "a file");
    else
        QVERIFY(QFile::link(outside + "/" + leadsTo, folder + "/" + entry));
    // Snapshots of both trees, taken before the run, are compared after it. Nothing may have been
    // added, removed or rewritten on either side.
    const QStringList inside = treeOf(folder);
    const QStringList beyond = treeOf(outside);

    const Run written = drvbank({ "template", folder });
    QCOMPARE(written.exitCode, 1);
    QVERIFY2(written.err.contains(folder + "/" + entry) && written.err.contains(why),
        qPrintable(written.err));
    QVERIFY2(written.err.endsWith("什么也没有写 (nothing written)\n"), qPrintable(written.err));
    QCOMPARE(treeOf(folder), inside);
    QCOMPARE(treeOf(outside), beyond);
}

// drvbank rules shows what the trainer will use, sets values it uses in one
// go, takes a name out, and refuses the rest without changing anything.
void TestSpreadsheet::rulesShownAndSet()
{
    // createBank writes drv2013.db into the test folder, as the next line assumes. examMinutes is
    // unset, so it shows the value 45 that is used instead.
    createBank(m_dir->path(), sampleRows(6));
    const QString bank = path("drv2013.db");
    const Run shown = drvbank({ "rules", bank });
    QCOMPARE(shown.exitCode, 0);
    QVERIFY2(shown.out.contains(bank + ": examMinutes: 未设置，按 45\n"), qPrintable(shown.out));

    // Three values set in one call. The title is read straight from tb_info.
    const Run set = drvbank({ "rules", bank, "title=科目四", "subject=4", "examMinutes=30" });
    QVERIFY2(set.exitCode == 0, qPrintable(set.err));
    QCOMPARE(bankValue(bank, "select value from tb_info where name='title'").toString(),
        QStringLiteral("科目四"));
    const Run after = drvbank({ "rules", bank });
    QVERIFY2(after.out.contains(bank + ": examMinutes = 30\n"), qPrintable(after.out));
    QVERIFY2(
        after.out.contains(bank + QStringLiteral(": title = 科目四\n")), qPrintable(after.out));

    // One unknown name (examTime) and one bad value (subject=2) refuse the whole call, including
    // the otherwise valid removal examMinutes=. examMinutes therefore stays 30.
    const Run refused = drvbank({ "rules", bank, "examMinutes=", "examTime=3", "subject=2" });
    QCOMPARE(refused.exitCode, 1);
    QVERIFY2(refused.err.contains("examTime"), qPrintable(refused.err));
    QVERIFY2(refused.err.contains("subject"), qPrintable(refused.err));
    QVERIFY(refused.err.contains("nothing changed"));
    QCOMPARE(bankValue(bank, "select value from tb_info where name='examMinutes'").toString(),
        QString("30"));

    // On its own, an empty value deletes the row rather than storing an empty string.
    QCOMPARE(drvbank({ "rules", bank, "examMinutes=" }).exitCode, 0);
    QCOMPARE(bankValue(bank, "select count(*) from tb_info where name='examMinutes'").toInt(), 0);
}

void TestSpreadsheet::rulesLimits_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QString>("refusal"); // in the error output; empty: set
    // A refusal is matched by its message text. The messages also show the paper's size and pass
    // mark when those are left unset: 100 questions, passScore 90.
    const QString unreachable = "no exam can be passed";
    QTest::newRow("passScore 20 of a 20-question paper")
        << QStringList { "examQuestions=20", "passScore=20" } << QString();
    QTest::newRow("passScore 25 of a 20-question paper")
        << QStringList { "examQuestions=20", "passScore=25" }
        << "passScore 25 is more than the 20 points of a full paper; " + unreachable;
    // 0 is outside the range 1 to 10000000. passScore 1 on a 100-question paper is refused because
    // one right answer would pass. 2 is accepted, and so is 1 when the paper has a single
    // question.
    QTest::newRow("passScore 0") << QStringList { "passScore=0" }
                                 << "passScore \"0\" is not a whole number from 1 to 10000000";
    QTest::newRow("passScore 1 of 100 questions")
        << QStringList { "passScore=1" }
        << "passScore 1 is no more than the 1 points of one question of a 100-question paper; "
           "one right answer passes";
    QTest::newRow("passScore 2") << QStringList { "passScore=2" } << QString();
    QTest::newRow("passScore 1 of 1 question")
        << QStringList { "examQuestions=1", "passScore=1" } << QString();
    QTest::newRow("1 minute") << QStringList { "examMinutes=1" } << QString();
    QTest::newRow("60 minutes") << QStringList { "examMinutes=60" } << QString();
    QTest::newRow("120 minutes") << QStringList { "examMinutes=120" } << QString();
    QTest::newRow("121 minutes") << QStringList { "examMinutes=121" }
                                 << "examMinutes \"121\" is not a whole number from 1 to 120";
    QTest::newRow("kind counts 0")
        << QStringList { "examTrueFalse=0", "examChoice=0", "examMultiple=0" }
        << "the mix asks for no question at all; " + unreachable;
    QTest::newRow("kind counts 0 but one")
        << QStringList { "examTrueFalse=0", "examChoice=10", "examMultiple=0", "passScore=9" }
        << QString();
    // With pointsChoice 100, one question alone reaches the pass mark of 90, so the setting is
    // refused. Raising passScore to 101 makes it accepted.
    QTest::newRow("100 points and a huge mix")
        << QStringList { "examChoice=100000", "pointsChoice=100" }
        << "passScore 90 is no more than the 100 points of one question of a 100000-question "
           "paper; one right answer passes";
    QTest::newRow("100 points and a huge mix, a pass mark above one question")
        << QStringList { "examChoice=100000", "pointsChoice=100", "passScore=101" } << QString();
}

// drvbank rules refuses what no exam of the trainer could use, and the
// trainer reads every value it sets.
void TestSpreadsheet::rulesLimits()
{
    QFETCH(QStringList, settings);
    QFETCH(QString, refusal);
    // A fresh bank with 20 rows and no tb_info. Each accepted setting must show as "name = value"
    // with no warning that it goes unused, and the check must pass. A refused call must exit 1 and
    // leave tb_info absent.
    const QString bank = createBank(m_dir->path(), sampleRows(20));
    const Run set = drvbank(QStringList { "rules", bank } + settings);
    if (refusal.isEmpty()) {
        QVERIFY2(set.exitCode == 0, qPrintable(set.err));
        const Run shown = drvbank({ "rules", bank });
        for (const QString &setting : settings)
            QVERIFY2(shown.out.contains(bank + ": " + QString(setting).replace("=", " = ") + "\n"),
                qPrintable(shown.out));
        QVERIFY2(!shown.out.contains("程序不用这个值"), qPrintable(shown.out));
        QCOMPARE(drvbank({ "check", bank }).exitCode, 0);
    } else {
        QCOMPARE(set.exitCode, 1);
        QVERIFY2(set.err.contains(refusal), qPrintable(set.err));
        QVERIFY(set.err.contains("nothing changed"));
        QCOMPARE(bankValue(bank, "select count(*) from sqlite_master where name='tb_info'").toInt(),
            0);
    }
}

// export --encoding gbk gives the file a spreadsheet program opens, and
// importing it gives the same bank: the real-world bank with its pictures,
// and a bank with explanations and sources.
void TestSpreadsheet::gbkRoundTrip()
{
    // realBankSource may be empty, and then the real-bank part is skipped. Otherwise the GBK
    // export must not be valid UTF-8, the import must report GBK, and the dumps must match.
    const QString real = realBankSource();
    if (!real.isEmpty()) {
        const Run exported = drvbank({ "export", real, "-o", path("real.csv"), "--pictures",
            path("real-pics"), "--encoding", "gbk" });
        QVERIFY2(exported.exitCode == 0, qPrintable(exported.err));
        QVERIFY(
            QString::fromUtf8(fileBytes(path("real.csv"))).toUtf8() != fileBytes(path("real.csv")));
        const Run imported = drvbank(
            { "import", path("real.csv"), "--pictures", path("real-pics"), "-o", path("real.db") });
        QVERIFY2(imported.exitCode == 0, qPrintable(imported.err));
        QVERIFY(imported.out.contains("GBK"));
        QCOMPARE(bankDump(path("real.db")), bankDump(real));
    }

    // The file has no id column, so ids follow row order. Row 1's explanation has doubled quotes
    // and a line break, and its source has book-title marks. Row 2's explanation and source are
    // empty.
    writeFile(path("rows.csv"),
        "chapter,kind,question,optionA,optionB,optionC,optionD,answer,frequency,picture,"
        "explanation,source\n"
        "1,choice,第一题,甲,乙,丙,丁,A,1,,\"说明，\"\"带引号\"\"\n第二行\","
        "《道路交通安全法》第一条\n"
        "2,truefalse,第二题,,,,,错,2,,,\n"
        "3,multiple,第三题,甲,乙,丙,丁,BD,0,,,第三条\n");
    QCOMPARE(drvbank({ "import", path("rows.csv"), "-o", path("a.db") }).exitCode, 0);
    // JSON is always UTF-8.
    for (const QStringList &to :
        { QStringList { "again.csv", "--encoding", "gbk" }, QStringList { "again.json" } }) {
        // Each export, a GBK CSV and a JSON file that takes no --encoding, is imported into b.db
        // and must dump the same as a.db.
        const QString text = path(to.first());
        QCOMPARE(
            drvbank(QStringList { "export", path("a.db"), "-o", text } + to.mid(1)).exitCode, 0);
        QCOMPARE(drvbank({ "import", text, "-o", path("b.db") }).exitCode, 0);
        QCOMPARE(bankDump(path("b.db")), bankDump(path("a.db")));
    }
    // An empty explanation is stored as NULL, which stored() reads as an empty string.
    QCOMPARE(stored(path("a.db"), 2, "explanation"), QString());
    QCOMPARE(
        bankValue(path("a.db"), "select explanation is null from tb_test where id=2").toInt(), 1);
}

QTEST_MAIN(TestSpreadsheet)
#include "tst_spreadsheet.moc"

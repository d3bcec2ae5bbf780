// drvbank check on a bank that is sound in every respect the trainer relies
// on, on broken copies of it (one fault each), and on the real-world bank.
#include "bankcheck.h"
#include "testbank.h"
#include "translation.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

using Info = QMap<QString, QString>;

// Joins every finding as "topic: text", one per line, so a test can look for a finding by
// substring and print the whole report when an assertion fails; a report without findings gives
// the empty string.
QString joined(const CheckReport &report)
{
    QStringList lines;
    for (const CheckFinding &finding : report.findings)
        lines << finding.topic + ": " + finding.text;
    return lines.join('\n');
}

} // namespace

// Each case that changes a bank works on its own copy or its own new bank in a fresh temporary
// folder, so no row sees another row's statements; only notABank and missingFileIsNotCreated use
// the shared folder.
class TestBankCheck : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void soundBank();
    void brokenBanks_data();
    void brokenBanks();
    void damagedFile();
    void rules_data();
    void rules();
    void multipleAnswersCounted();
    void notABank();
    void missingFileIsNotCreated();
    void longListsAreShortened();
    void realBankHonestReport();
    void countsSetAgainstThe2013BankOnly_data();
    void countsSetAgainstThe2013BankOnly();

private:
    QTemporaryDir m_dir;
    QString m_sound; // a sound bank, copied for each broken case
};

void TestBankCheck::initTestCase()
{
    // The findings asserted below are the English ones.
    useLanguageOf(QLocale(QLocale::English));
    QDir(m_dir.path()).mkdir("sound");
    // The designed bank is built once here; the broken, damaged and count cases copy this file
    // rather than build 902 rows with pictures again.
    m_sound = createBank(m_dir.filePath("sound"), designedRows());
}

void TestBankCheck::soundBank()
{
    // A sound bank gives no finding at all, and the summary repeats designedRows' counts, each
    // split adding up to 902: 337+269+187+109, 450+452 and 547+355.
    const CheckReport report = checkBank(m_sound);
    QCOMPARE(joined(report), QString());
    QVERIFY(report.readable);
    QCOMPARE(reportSummary(report),
        QString("sound; 902 questions: 337/269/187/109 by chapter, 450 text/452 picture, 547 "
                "choice/355 true-false"));
}

void TestBankCheck::brokenBanks_data()
{
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<QString>("finding");
    // The rows below rely on the designed bank having its first choice question at id 3, its first
    // true/false question at id 548 and its first picture question at id 2.
    const QString firstChoice = "id=3";
    const QString firstTrueFalse = "id=548";
    const QString firstPicture = "id=2";
    QTest::newRow("no table") << QStringList { "drop table tb_test" } << "no table tb_test";
    QTest::newRow("a column missing") << QStringList { "alter table tb_test drop column picName" }
                                      << "tb_test has no column picName";
    QTest::newRow("pic not declared BLOB")
        << QStringList { "alter table tb_test rename column pic to oldPic",
               "alter table tb_test add column pic TEXT", "update tb_test set pic=oldPic" }
        << "the column pic is declared \"TEXT\", not BLOB";
    // This row and the next run the same statement: moving id 500 to 903 both leaves a gap and
    // puts an id outside 1 to 902, and each row looks for one of the two findings.
    QTest::newRow("a gap in the ids")
        << QStringList { "update tb_test set id=903 where id=500" } << "the id 500 is missing";
    QTest::newRow("an id past the end") << QStringList { "update tb_test set id=903 where id=500" }
                                        << "the id 903 lies outside 1 to 902";
    // CREATE TABLE AS SELECT inserts the rows in descending id order, so the new table's storage
    // order runs from 902 down while every id stays intact.
    QTest::newRow("bank order not id order")
        << QStringList { "create table t as select * from tb_test order by id desc",
               "drop table tb_test", "alter table t rename to tb_test" }
        << "bank order is not id order: question 1 of bank order has the id 902";
    // A table made with CREATE TABLE AS keeps none of the original's constraints, which is what
    // lets the last update give id 2's row the id 1.
    QTest::newRow("an id twice") << QStringList { "create table t as select * from tb_test",
        "drop table tb_test", "alter table t rename to tb_test",
        "update tb_test set id=1 where id=2" }
                                 << "the id 1 appears twice";
    QTest::newRow("chapter stored as text")
        << QStringList { "update tb_test set bigCategory='一' where id=3" }
        << "question 3: bigCategory holds \"一\", not a whole number";
    QTest::newRow("chapter 5") << QStringList { "update tb_test set bigCategory=5 where id=3" }
                               << "question 3: chapter 5 is not 1 to 4";
    QTest::newRow("choice answered E")
        << QStringList { "update tb_test set Answer='E' where " + firstChoice }
        << "question 3: the answer \"E\" is not A, B, C or D";
    // The trailing blank makes this answer fail like E: the expected finding quotes the answer
    // exactly as stored, blank included.
    QTest::newRow("choice answer with a blank")
        << QStringList { "update tb_test set Answer='A ' where " + firstChoice }
        << "the answer \"A \" is not A, B, C or D";
    QTest::newRow("true/false answered with a letter")
        << QStringList { "update tb_test set Answer='A' where " + firstTrueFalse }
        << "question 548: the answer \"A\" is neither 对 nor 错";
    // A NULL answer appears in the finding as the empty string.
    QTest::newRow("no answer") << QStringList { "update tb_test set Answer=NULL where "
        + firstTrueFalse } << "the answer \"\" is neither 对 nor 错";
    QTest::newRow("choice with an empty option")
        << QStringList { "update tb_test set optionC='' where " + firstChoice }
        << "question 3: a choice question with optionC empty";
    // An absent (NULL) option draws the same finding as an empty one.
    QTest::newRow("choice with an absent option")
        << QStringList { "update tb_test set optionD=NULL where " + firstChoice }
        << "a choice question with optionD empty";
    // Kind 3 is the multiple-answer question's; kind 4 is none.
    QTest::newRow("answer kind 4")
        << QStringList { "update tb_test set testType=4 where " + firstChoice }
        << "question 3: testType 4 is neither 1 (choice) nor 2";
    // Making the first choice question a multiple-answer one keeps its single stored letter, D,
    // which the rule of two to four right letters rejects.
    QTest::newRow("multiple answers with one letter")
        << QStringList { "update tb_test set testType=3 where " + firstChoice }
        << "question 3: the answer \"D\" has one letter: a multiple-answer question has two to "
           "four right letters";
    // BA holds valid letters but in descending order, so only the ordering rule rejects it.
    QTest::newRow("multiple answers out of order")
        << QStringList { "update tb_test set testType=3, Answer='BA' where " + firstChoice }
        << "question 3: the answer \"BA\" is not two to four of the letters A to D in ascending "
           "order";
    QTest::newRow("multiple answers with an empty option") << QStringList {
        "update tb_test set testType=3, Answer='AB', optionB='' where " + firstChoice
    } << "question 3: a multiple-answer question with optionB empty";
    QTest::newRow("presentation kind 0")
        << QStringList { "update tb_test set testCategory=0 where " + firstChoice }
        << "question 3: testCategory 0 is neither 1 (text) nor 2 (picture)";
    QTest::newRow("picture question without picture")
        << QStringList { "update tb_test set pic=NULL where " + firstPicture }
        << "question 2: a picture question without a picture";
    // A zero-byte blob is reported exactly like a NULL picture.
    QTest::newRow("picture of zero bytes")
        << QStringList { "update tb_test set pic=X'' where " + firstPicture }
        << "question 2: a picture question without a picture";
    QTest::newRow("picture bytes that do not decode")
        << QStringList { "update tb_test set pic=X'FFD8FFE000104A46' where " + firstPicture }
        << "question 2: the picture does not decode";
    // A text value in pic is reported by its storage type, not as a picture that fails to decode.
    QTest::newRow("picture stored as text")
        << QStringList { "update tb_test set pic='picture' where " + firstPicture }
        << "question 2: pic holds a text value";
    // Casting the bytes to text stores them as TEXT as given, without the helpers' code page 936
    // encoding; the check then fails to decode them as that code page.
    QTest::newRow("text that is not code page 936")
        << QStringList { "update tb_test set question=cast(X'41FF42' as text) where id=7" }
        << "question 7: question is not valid code page 936 text";
    // userAnswer is decoded and checked in the same way as the question text.
    QTest::newRow("an answer kept in UTF-8")
        << QStringList { "update tb_test set userAnswer=cast(X'E5AFB9' as text) where id=9" }
        << "question 9: userAnswer is not valid code page 936 text";
    QTest::newRow("picture name leaving the folder")
        << QStringList { "update tb_test set picName='../P2' where " + firstPicture }
        << "question 2: the picture name \"../P2\" contains a path separator; the picture import "
           "refuses the bank";
    QTest::newRow("empty question") << QStringList { "update tb_test set question='' where id=5" }
                                    << "question 5: the question text is empty";
    // Moving id 1 into chapter 2 gives that chapter 269 + 1 = 270; the expected finding is a count
    // note, so this bank still counts as sound.
    QTest::newRow("a question in another chapter")
        << QStringList { "update tb_test set bigCategory=2 where id=1" }
        << "chapter 2 (交通信号): 270 in the bank, 269 stated by the chapter dialog";
    // Turning picture question 2 into a text question gives 450 + 1 = 451 text questions, again a
    // count note.
    QTest::newRow("a text question more")
        << QStringList { "update tb_test set testCategory=1 where " + firstPicture }
        << "text questions: 451 in the bank, 450 stated by the special-kind dialog";
    // The rebuilt table declares id without a type, so SQLite gives the column no affinity and
    // keeps '2x' as text and 3.5 as a real number; the expected finding spans two lines of joined,
    // the second starting with its topic "ids: ".
    QTest::newRow("ids that are text and real numbers")
        << QStringList { "alter table tb_test rename to old",
               "create table tb_test (id, bigCategory INTEGER, testCategory INTEGER, testType "
               "INTEGER, question TEXT, optionA TEXT, optionB TEXT, optionC TEXT, optionD TEXT, "
               "Answer TEXT, userAnswer TEXT, easyWrong TEXT, frequency INTEGER, pic BLOB, "
               "picName TEXT)",
               "insert into tb_test select * from old", "drop table old",
               "update tb_test set id='2x' where id=2", "update tb_test set id=3.5 where id=3" }
        << "question 2 of bank order has the id \"2x\", not a whole number\n"
           "ids: question 3 of bank order has the id \"3.5\", not a whole number";
    // A BEFORE UPDATE trigger that raises IGNORE skips every update of tb_test without an error.
    QTest::newRow("a trigger that ignores updates")
        << QStringList { "create trigger keep before update on tb_test begin select "
                         "raise(ignore); end" }
        << "table: the trigger \"keep\" on tb_test may change or refuse what the trainer writes";
    // A view named tb_test over the renamed table still answers selects; the finding reports it as
    // a view rather than a table.
    QTest::newRow("tb_test a view") << QStringList { "alter table tb_test rename to questions",
        "create view tb_test as select * from questions" }
                                    << "table: tb_test is a view, not a table";
    // printf's %.600c repeats the character 600 times, and question 5's options add the remaining
    // 4 of the 604 counted; the limit in the message comes from kQuestionTextShown, so the
    // expected text follows that constant.
    QTest::newRow("a question longer than the label shows")
        << QStringList { "update tb_test set question=printf('%.600c', 'x') where id=5" }
        << QString("question 5: the question and its options hold 604 characters; the question "
                   "label of a window of the designed size shows about %1, the rest is cut off")
               .arg(kQuestionTextShown);
    // The 200-scan progressive picture of 2000 x 1500 pixels goes in as a hex blob literal; the
    // finding gives the scan count and size as the reason it was not decoded.
    QTest::newRow("a picture too costly to decode")
        << QStringList { "update tb_test set pic=X'"
               + progressiveJpegBytes(QSize(2000, 1500), 200).toHex() + "' where " + firstPicture }
        << "question 2: the picture does not decode (Picture too costly to decode: 200 scans "
           "over 2000 x 1500 pixels)";
    // Turning id 3 into a true/false question leaves 547 - 1 = 546 choice questions, a count note.
    QTest::newRow("a choice question fewer")
        << QStringList { "update tb_test set testType=2, Answer='对' where " + firstChoice }
        << "choice questions: 546 in the bank, 547 stated by the special-kind dialog";
}

void TestBankCheck::brokenBanks()
{
    QFETCH(QStringList, statements);
    QFETCH(QString, finding);
    QTemporaryDir dir;
    const QString bank = QDir(dir.path()).filePath("drv2013.db");
    // The copy is named drv2013.db in a fresh folder, so the statements of one row never reach the
    // sound bank or a later row.
    QVERIFY(QFile::copy(m_sound, bank));
    for (const QString &sql : statements)
        bankExec(bank, sql);
    const CheckReport report = checkBank(bank);
    QVERIFY2(joined(report).contains(finding), qPrintable(joined(report)));
    // Counts that differ from the 2013 bank's are notes: the trainer's
    // captions state the bank's own. Everything else is a problem.
    const bool countNote = finding.contains(" in the bank, ");
    // Only the findings whose line holds the expected text have their note flag checked; a finding
    // spread over two lines, as for the text and real-number ids, matches no single finding, so
    // only the checks below apply to it.
    for (const CheckFinding &f : report.findings) {
        if ((f.topic + ": " + f.text).contains(finding) || f.text.contains(finding))
            QCOMPARE(f.note, countNote);
    }
    // A report is sound exactly when its findings are all count notes, and the summary begins with
    // "sound" under the same condition.
    QCOMPARE(report.sound(), countNote);
    QCOMPARE(reportSummary(report).startsWith("sound"), countNote);
}

// Pages freed by deleted pictures, and the header pointing their list at a
// page the file does not have: the trainer's writes that need a free page
// fail with "database disk image is malformed".
void TestBankCheck::damagedFile()
{
    QTemporaryDir dir;
    const QString bank = QDir(dir.path()).filePath("drv2013.db");
    QVERIFY(QFile::copy(m_sound, bank));
    // QFile::copy carries the source's permissions over, so the copy is made writable by its owner
    // before the direct writes below.
    QFile::setPermissions(bank, QFile::ReadOwner | QFile::WriteOwner);
    // Storing a 20000-byte blob and then clearing it leaves freed pages, which freelist_count
    // confirms before the header is touched.
    bankExec(bank, "update tb_test set pic=randomblob(20000) where id=2");
    bankExec(bank, "update tb_test set pic=NULL where id=2");
    QVERIFY(bankValue(bank, "pragma freelist_count").toInt() > 0);
    QFile file(bank);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.seek(32)); // the first page of the free list
    // The four bytes at offset 32 of an SQLite file hold the page number of the first free-list
    // trunk page, big-endian; this number lies far past the file's last page.
    file.write(QByteArray::fromHex("0FFFFFFF"));
    file.close();

    const CheckReport report = checkBank(bank);
    // The damage surfaces through the engine's integrity check, and the summary no longer starts
    // with "sound".
    QVERIFY2(joined(report).contains("integrity: the engine's integrity check: "),
        qPrintable(joined(report)));
    QVERIFY(!reportSummary(report).startsWith("sound"));
}

void TestBankCheck::rules_data()
{
    QTest::addColumn<Info>("info");
    QTest::addColumn<QString>("finding"); // empty: sound
    // An empty expected finding means the report holds no finding and its summary starts with the
    // sound status and the 30 questions.
    QTest::newRow("subject four's rules") << subjectFourInfo() << QString();
    QTest::newRow("only a title") << Info { { "title", "科目一（本校）" } } << QString();
    QTest::newRow("an unknown name") << Info {
        { "examTime", "30" }
    } << "tb_info: the name \"examTime\" is not one the program reads; the trainer does without it";
    // 121 lies above the upper bound of 120 minutes, while 90 in the next row lies inside it and
    // passes.
    QTest::newRow("minutes past two hours")
        << Info { { "examMinutes", "121" } }
        << "tb_info: examMinutes \"121\" is not a whole number from 1 to 120";
    QTest::newRow("an hour and a half") << Info { { "examMinutes", "90" } } << QString();
    QTest::newRow("a pass mark of 0")
        << Info { { "passScore", "0" } }
        << "tb_info: passScore \"0\" is not a whole number from 1 to 10000000";
    // With all three kinds set to 0 the paper has no question, so no score can reach a pass mark.
    QTest::newRow("a mix of nothing")
        << Info { { "examTrueFalse", "0" }, { "examChoice", "0" }, { "examMultiple", "0" } }
        << "tb_info: the mix asks for no question at all; no exam can be passed";
    // No passScore is given here, and the expected text shows a pass mark of 90; a single choice
    // question worth 100 points already exceeds it.
    QTest::newRow("100 points and a huge mix")
        << Info { { "examChoice", "100000" }, { "pointsChoice", "100" } }
        << "tb_info: passScore 90 is no more than the 100 points of one question of a "
           "100000-question paper; one right answer passes";

    QTest::newRow("points that are no number")
        << Info { { "pointsChoice", "两分" } }
        << "tb_info: pointsChoice \"两分\" is not a whole number from 1 to 100";
    QTest::newRow("subject 2") << Info { { "subject", "2" } }
                               << "tb_info: subject \"2\" is neither 1 nor 4";
    // The expected text has the 50-question paper worth 50 points, which the pass mark of 60
    // exceeds.
    QTest::newRow("a pass mark above the paper")
        << Info { { "examQuestions", "50" }, { "passScore", "60" } }
        << "tb_info: passScore 60 is more than the 50 points of a full paper";
}

// A bank with tb_info is its own: its counts are not the 2013 bank's, and its
// rules are checked instead.
void TestBankCheck::rules()
{
    QFETCH(Info, info);
    QFETCH(QString, finding);
    QTemporaryDir dir;
    // tb_info makes this bank its own, so its 30 questions are never set against the 2013 bank's
    // counts and each row expects either no finding or exactly one.
    const QString bank = createBank(dir.path(), sampleRows(30));
    setBankInfo(bank, info);
    const CheckReport report = checkBank(bank);
    if (finding.isEmpty()) {
        QCOMPARE(joined(report), QString());
        QVERIFY(reportSummary(report).startsWith("sound; 30 questions"));
    } else {
        QVERIFY2(joined(report).contains(finding), qPrintable(joined(report)));
        QCOMPARE(report.findings.size(), 1);
    }
}

void TestBankCheck::multipleAnswersCounted()
{
    QTemporaryDir dir;
    QVector<QuestionRow> rows = sampleRows(4);
    // sampleRows(4) gives choice questions at odd ids 1 and 3, true/false at 2 and 4, and id 3 as
    // the only picture question; with the two multiple-answer rows the summary reads 2 choice, 2
    // true/false, 2 multiple and 5 text, 1 picture.
    rows << multipleRow(5, "ABD") << multipleRow(6, "BC");
    const QString bank = createBank(dir.path(), rows);
    setBankInfo(bank, { { "title", "科目四" } });
    const CheckReport report = checkBank(bank);
    QCOMPARE(joined(report), QString());
    QCOMPARE(reportSummary(report),
        QString("sound; 6 questions: 2/2/1/1 by chapter, 5 text/1 picture, 2 choice/2 "
                "true-false/2 multiple"));
}

void TestBankCheck::notABank()
{
    const QString path = m_dir.filePath("text.db");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 2048 bytes of 'x' carry no SQLite header, so the open fails with the engine's message, the
    // report is marked unreadable and the summary is its one problem.
    file.write(QByteArray(2048, 'x'));
    file.close();
    const CheckReport report = checkBank(path);
    QVERIFY2(joined(report).contains("file is not a database"), qPrintable(joined(report)));
    QVERIFY(!report.readable);
    QCOMPARE(reportSummary(report), QString("1 problem"));
}

void TestBankCheck::missingFileIsNotCreated()
{
    const QString path = m_dir.filePath("absent.db");
    // Checking an absent path reports the open error and must not leave an empty database file
    // behind.
    const CheckReport report = checkBank(path);
    QVERIFY2(joined(report).contains("Failed to open database"), qPrintable(joined(report)));
    QVERIFY(!QFile::exists(path));
}

void TestBankCheck::longListsAreShortened()
{
    QTemporaryDir dir;
    const QString bank = QDir(dir.path()).filePath("drv2013.db");
    QVERIFY(QFile::copy(m_sound, bank));
    // Every choice question, 547 in the designed bank, gets the answer X, so the report holds 547
    // findings of one kind; reportLines with a limit of 10 shows ten of them and folds the
    // remaining 547 - 10 = 537 into one line naming the column.
    bankExec(bank, "update tb_test set Answer='X' where testType=1");
    const CheckReport report = checkBank(bank);
    const QStringList lines = reportLines(report, 10);
    QCOMPARE(lines.filter("is not A, B, C or D").size(), 10);
    QVERIFY2(
        lines.contains("... and 537 more of the same kind (Answer)"), qPrintable(lines.join('\n')));
    QCOMPARE(report.findings.size(), 547);
}

void TestBankCheck::realBankHonestReport()
{
    const QString source = realBankSource();
    if (source.isEmpty())
        QSKIP("the real bank is not available");
    // The read-only original is checked in place, so the check must not write to the bank.
    const CheckReport report = checkBank(source);
    // Sound in every respect but its counts, which the 2013 bank's captions
    // would not match: notes.
    for (const CheckFinding &finding : report.findings)
        QCOMPARE(finding.topic, QString("counts"));
    const QString text = joined(report);
    // The chapters still add up to 337 + 258 + 187 + 120 = 902, as do 663 + 239 text and picture
    // and 561 + 341 choice and true/false; only the split differs from the 2013 bank's, giving six
    // count notes.
    QVERIFY(text.contains("chapter 2 (交通信号): 258 in the bank, 269 stated"));
    QVERIFY(text.contains("chapter 4 (机动车驾驶操作相关基础知识): 120 in the bank, 109 stated"));
    QVERIFY(text.contains("text questions: 663 in the bank, 450 stated"));
    QVERIFY(text.contains("picture questions: 239 in the bank, 452 stated"));
    QVERIFY(text.contains("choice questions: 561 in the bank, 547 stated"));
    QVERIFY(text.contains("true/false questions: 341 in the bank, 355 stated"));
    QCOMPARE(report.findings.size(), 6);
    // Notes only: nothing the trainer needs mended.
    QVERIFY(report.sound());
    QCOMPARE(report.notes(), 6);
    QCOMPARE(reportSummary(report),
        QString("sound, 6 notes; 902 questions: 337/258/187/120 by chapter, 663 text/239 picture, "
                "561 choice/341 true-false"));
    // Each chapter line splits its count two ways; for chapter 2, 157 + 101 and 38 + 220 both give
    // 258.
    QCOMPARE(chapterLines(report),
        QStringList({ "一、道路交通安全法律、法规和规章(337题): 226 choice, 111 true/false; 334 "
                      "text, 3 picture",
            "二、交通信号(258题): 157 choice, 101 true/false; 38 text, 220 picture",
            "三、安全行车、文明驾驶基础知识(187题): 121 choice, 66 true/false; 187 text, 0 picture",
            "四、机动车驾驶操作相关基础知识(120题): 57 choice, 63 true/false; 104 text, 16 "
            "picture" }));
}

// Only a bank of the 2013 kind (no tb_info, 902 questions) is set against
// that bank's counts; a class's few questions are nobody's copy of it.
void TestBankCheck::countsSetAgainstThe2013BankOnly_data()
{
    // A negative number keeps the first |n| questions and also moves one chapter-1 question to
    // chapter 2.
    QTest::addColumn<int>("questions"); // the designed bank cut to its first n
    QTest::addColumn<bool>("withInfo");
    QTest::addColumn<int>("notes");
    QTest::newRow("the designed bank") << 902 << false << 0;
    // The move leaves chapter 1 with 336 and chapter 2 with 270, two count notes; with 901
    // questions or with tb_info no comparison is made, so no notes.
    QTest::newRow("902 questions, chapters moved") << -902 << false << 2;
    QTest::newRow("a class bank of 40") << 40 << false << 0;
    QTest::newRow("901 questions") << 901 << false << 0;
    QTest::newRow("902 questions, chapters moved, with tb_info") << -902 << true << 0;
}

void TestBankCheck::countsSetAgainstThe2013BankOnly()
{
    QFETCH(int, questions);
    QFETCH(bool, withInfo);
    QFETCH(int, notes);
    QTemporaryDir dir;
    const QString bank = QDir(dir.path()).filePath("drv2013.db");
    QVERIFY(QFile::copy(m_sound, bank));
    QFile::setPermissions(bank, QFile::ReadOwner | QFile::WriteOwner);
    // With 902 the delete removes nothing; with 40 or 901 it keeps ids 1 to n.
    bankExec(bank, QString("delete from tb_test where id > %1").arg(qAbs(questions)));
    if (questions < 0) // one question of chapter 1 moved to chapter 2
        bankExec(bank,
            "update tb_test set bigCategory=2 where id=(select min(id) from tb_test "
            "where bigCategory=1)");
    if (withInfo)
        setBankInfo(bank, { { "title", "驾校随堂测验" } });
    const CheckReport report = checkBank(bank);
    // Count differences must show up only as notes, never as problems.
    QCOMPARE(report.problems(), 0);
    QCOMPARE(report.notes(), notes);
    // When there are notes, the report's lines mention 2013 once more than the number of notes;
    // without notes no line mentions it.
    QCOMPARE(reportLines(report).filter("2013").size(), notes > 0 ? notes + 1 : 0);
    QCOMPARE(report.counts.questions, qAbs(questions));
}

QTEST_MAIN(TestBankCheck)
#include "tst_bankcheck.moc"

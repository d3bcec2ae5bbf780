// The open text format of drvbank: the CSV reader, the question files (CSV
// and JSON) with their line numbers, the checks on each row, and the command
// line. Plain functions, no bank.
#include "arguments.h"
#include "bank/codepage.h"
#include "banktemplate.h"
#include "csv.h"
#include "infofile.h"
#include "questionfile.h"
#include "rowcheck.h"
#include "translation.h"

#include <QTest>

namespace {

// The ten English column names in the order most CSV rows here are written. It ends in a line feed
// so a test can append data rows straight after it.
const QByteArray kHeader = "chapter,kind,question,optionA,optionB,optionC,optionD,answer,"
                           "frequency,picture\n";

// A choice row that rowProblems accepts as it stands, with four options, answer A and frequency 3.
// Its id is left empty, and the "sound" rows pass it at any position, so an empty id is never
// compared with the position.
QuestionText soundChoice()
{
    QuestionText q;
    q.chapter = "1";
    q.kind = "choice";
    q.question = QStringLiteral("机动车实行（　）通行。");
    q.options = { QStringLiteral("右侧"), QStringLiteral("左侧"), QStringLiteral("中间"),
        QStringLiteral("自由选择") };
    q.answer = "A";
    q.frequency = "3";
    return q;
}

// A true/false row with no options, answer 对 and a picture name. Like the choice row it has no id,
// so the "sound true/false" row can check it at position 7 without a problem.
QuestionText soundTrueFalse()
{
    QuestionText q;
    q.chapter = "2";
    q.kind = "truefalse";
    q.question = QStringLiteral("黄灯亮时，已越过停止线的车辆可以继续通行。");
    q.answer = QStringLiteral("对");
    q.frequency = "1";
    q.picture = "S0001";
    return q;
}

// Copies the choice row so the four filled options carry over. Only the kind and an answer of two
// or more letters in A-to-D order change.
QuestionText soundMultiple()
{
    QuestionText q = soundChoice();
    q.kind = "multiple";
    q.question = QStringLiteral("下列做法中，正确的有？");
    q.answer = "ACD";
    return q;
}

// Renders each problem as "line: text", one per line. With no problems the result is an empty
// QString, so comparing it with QString() asserts a clean read and also prints every problem when
// it fails.
QString problemsText(const QuestionFile &file)
{
    QStringList lines;
    for (const LineProblem &p : file.problems)
        lines << QString("%1: %2").arg(p.line).arg(p.text);
    return lines.join('\n');
}

} // namespace

// Lets QTest::addColumn<QuestionText> and QFETCH carry whole rows through the rowProblems table.
Q_DECLARE_METATYPE(QuestionText)

class TestBankFormat : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs these private slots in declaration order. Each x_data slot fills the table for
    // the slot x that follows it, and initTestCase runs once before all of them.
    void initTestCase();
    void headerWords_data();
    void headerWords();
    void headerWordsRefused_data();
    void headerWordsRefused();
    void jsonChineseKeys();
    void templateHeaders();
    void infoFile_data();
    void infoFile();
    void csvFields_data();
    void csvFields();
    void csvErrors_data();
    void csvErrors();
    void csvLineQuotesOnlyWhatNeedsIt_data();
    void csvLineQuotesOnlyWhatNeedsIt();

    void csvFileShape_data();
    void csvFileShape();
    void csvRowsKeepTheirLines();
    void jsonFileShape_data();
    void jsonFileShape();
    void jsonItemsKeepTheirLines();
    void writtenFilesReadBack_data();
    void writtenFilesReadBack();

    void rowProblems_data();
    void rowProblems();
    void writtenFormsStored_data();
    void writtenFormsStored();
    void importAndCheckAgreeOnEveryCharacter();
    void soundRowsBecomeBankQuestions();

    void arguments_data();
    void arguments();
};

// Each row gives the text, the fields of every record, and the line on which each record starts.
void TestBankFormat::csvFields_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<QStringList>>("records");
    QTest::addColumn<QList<int>>("lines");
    QTest::newRow("plain") << "a,b,c\n1,2,3\n"
                           << QList<QStringList> { { "a", "b", "c" }, { "1", "2", "3" } }
                           << QList<int> { 1, 2 };
    QTest::newRow("no final line end")
        << "a,b" << QList<QStringList> { { "a", "b" } } << QList<int> { 1 };
    QTest::newRow("CRLF line ends")
        << "a,b\r\nc,d\r\n"
        << QList<QStringList> { { "a", "b" }, { "c", "d" } } << QList<int> { 1, 2 };
    QTest::newRow("empty fields") << ",x,\n"
                                  << QList<QStringList> { { "", "x", "" } } << QList<int> { 1 };
    QTest::newRow("quoted comma and doubled quote")
        << "\"a,b\",\"say \"\"hi\"\"\"\n"
        << QList<QStringList> { { "a,b", "say \"hi\"" } } << QList<int> { 1 };
    QTest::newRow("line end inside quotes counts lines")
        << "\"one\ntwo\",x\nnext,y\n"
        << QList<QStringList> { { "one\ntwo", "x" }, { "next", "y" } } << QList<int> { 1, 3 };
    // A CR LF pair inside quotes is stored as a single line feed.
    QTest::newRow("CRLF inside quotes reads as LF")
        << "\"one\r\ntwo\"\r\n"
        << QList<QStringList> { { "one\ntwo" } } << QList<int> { 1 };
    QTest::newRow("blank lines skipped")
        << "a\n\n\nb\n"
        << QList<QStringList> { { "a" }, { "b" } } << QList<int> { 1, 4 };
    // Only the ASCII comma splits fields. The full-width comma inside the first field stays text.
    QTest::newRow("chinese text") << QStringLiteral("题目，中文,对\n")
                                  << QList<QStringList> { { QStringLiteral("题目，中文"),
                                         QStringLiteral("对") } }
                                  << QList<int> { 1 };
}

// The size is compared before the loop so that at(i) on the reading stays in range for every
// expected record.
void TestBankFormat::csvFields()
{
    QFETCH(QString, text);
    QFETCH(QList<QStringList>, records);
    QFETCH(QList<int>, lines);
    const CsvReading reading = readCsv(text);
    QCOMPARE(reading.error, QString());
    QCOMPARE(reading.records.size(), records.size());
    for (qsizetype i = 0; i < records.size(); ++i) {
        QCOMPARE(reading.records.at(i).fields, records.at(i));
        QCOMPARE(reading.records.at(i).line, lines.at(i));
    }
}

// Each row gives the text, the line the error must be reported on, and a fragment of its message.
void TestBankFormat::csvErrors_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("why");
    QTest::newRow("quote never closed, from where it opened")
        << "a\nb,\"open\n\nmore" << 2 << "never closed";
    QTest::newRow("text after the closing quote") << "a\n\"x\"y,z\n"
                                                  << 2 << "after the closing quote";
    QTest::newRow("quote inside a plain field") << "a\nb\nab\"c\n" << 3 << "double quote inside";
}

// Only a fragment of the message is required, so the reader may add detail around it.
void TestBankFormat::csvErrors()
{
    QFETCH(QString, text);
    QFETCH(int, line);
    QFETCH(QString, why);
    const CsvReading reading = readCsv(text);
    QCOMPARE(reading.errorLine, line);
    QVERIFY2(reading.error.contains(why), qPrintable(reading.error));
}

// csvLine quotes a field only when it holds a comma, a double quote or a line end. Quotes inside
// are doubled, empty fields are written bare, and every line ends in a line feed.
void TestBankFormat::csvLineQuotesOnlyWhatNeedsIt_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("line");
    QTest::newRow("plain") << QStringList { "a", QStringLiteral("对"), "" }
                           << QStringLiteral("a,对,\n");
    QTest::newRow("comma") << QStringList { "a,b" } << "\"a,b\"\n";
    QTest::newRow("quote") << QStringList { "say \"x\"" } << "\"say \"\"x\"\"\"\n";
    QTest::newRow("line end") << QStringList { "one\ntwo", "z" } << "\"one\ntwo\",z\n";
}

// Writing and then reading the line must give the fields back. records.value(0) yields an empty
// record if nothing was read, so a failure shows up as a comparison rather than an out-of-range
// access.
void TestBankFormat::csvLineQuotesOnlyWhatNeedsIt()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, line);
    QCOMPARE(csvLine(fields), line);
    QCOMPARE(readCsv(line).records.value(0).fields, fields);
}

void TestBankFormat::csvFileShape_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("why");
    QTest::newRow("empty file") << QByteArray() << 0 << "header line";
    QTest::newRow("unknown column") << QByteArray(
        "chapter,kind,question,optionA,optionB,optionC,optionD,answer,frequency,"
        "picture,colour\n") << 1 << "unknown column \"colour\"";
    QTest::newRow("missing column")
        << QByteArray("chapter,kind,question,optionA,optionB,optionC,optionD,answer,picture\n") << 1
        << "\"frequency\" is missing";
    // "Kind" counts as a second "kind", so header names are matched without regard to letter case.
    QTest::newRow("column twice") << QByteArray("chapter,kind,question,optionA,optionB,optionC,"
                                                "optionD,answer,frequency,picture,Kind\n")
                                  << 1 << "appears twice";
    QTest::newRow("row with too few fields") << kHeader + "1,choice,q,a,b,c,d,A,1,\n1,choice\n"
                                             << 3 << "2 fields where the header has 10 columns";
    QTest::newRow("a bad line in a UTF-8 file") << kHeader
            + "1,choice,题目,甲,乙,丙,丁,A,1,\n2,choice,\xE9\xA2,甲,乙,丙,丁,A,1,\n"
              "3,choice,题目,甲,乙,丙,丁,A,1,\n" << 3
                                                << "这一行不是有效的 UTF-8 文本";
    QTest::newRow("UTF-16") << QByteArray("\xFF\xFE"
                                          "c\0h\0")
                            << 0 << "这是 UTF-16 文本";
    QTest::newRow("a column without a name, with content")
        << QByteArray("chapter,kind,question,optionA,optionB,optionC,optionD,answer,frequency,"
                      "picture,\n1,choice,q,a,b,c,d,A,1,,\n1,choice,q,a,b,c,d,A,1,,note\n")
        << 3 << "K 列没有列名，却写着“note”";
    QTest::newRow("bad UTF-8 on its line") << kHeader + "1,choice,q,a,b,c,d,A,1,\n1,\xff\xfe,x\n"
                                           << 3 << "既不是 UTF-8 也不是 GBK（GB18030）文本";
}

// Only the first problem is checked; more may follow it.
void TestBankFormat::csvFileShape()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, line);
    QFETCH(QString, why);
    const QuestionFile file = readQuestionsCsv(bytes);
    QVERIFY(!file.problems.isEmpty());
    QCOMPARE(file.problems.first().line, line);
    QVERIFY2(file.problems.first().text.contains(why), qPrintable(problemsText(file)));
}

void TestBankFormat::csvRowsKeepTheirLines()
{
    const QByteArray bytes = "\xEF\xBB\xBF"
                             "ID,Chapter,kind,question,optionA,optionB,optionC,optionD,answer,"
                             "frequency,picture,source\r\n"
                             "1,1,choice,\"two\nlines\",a,b,c,d,B,2,,art. 1\r\n"
                             "\r\n"
                             ",3,truefalse,q,,,,,对,5,P1,\r\n";
    const QuestionFile file = readQuestionsCsv(bytes);
    QCOMPARE(problemsText(file), QString());
    QCOMPARE(file.questions.size(), 2);
    QCOMPARE(file.questions.at(0).line, 2);
    QCOMPARE(file.questions.at(0).question, QString("two\nlines"));
    QCOMPARE(file.questions.at(0).options[1], QString("b"));
    QCOMPARE(file.questions.at(0).source, QString("art. 1"));
    QCOMPARE(file.questions.at(1).line, 5);
    // An empty id field stays an empty string rather than being filled in.
    QCOMPARE(file.questions.at(1).id, QString());
    QCOMPARE(file.questions.at(1).answer, QStringLiteral("对"));
    QCOMPARE(file.questions.at(1).picture, QString("P1"));
}

// Same shape as the CSV table. Line numbers here are found in the JSON text itself.
void TestBankFormat::jsonFileShape_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("why");
    QTest::newRow("syntax error on its line")
        << QByteArray("[\n{\"chapter\": 1,\n\"kind\" \"choice\"}\n]") << 3 << "";
    QTest::newRow("not a list") << QByteArray("{\"chapter\": 1}") << 1 << "list";
    QTest::newRow("item not an object") << QByteArray("[\n  3\n]") << 2 << "object";
    QTest::newRow("unknown field") << QByteArray("[\n {\"chapter\": 1, \"kind\": \"choice\", "
                                                 "\"question\": \"q\", \"answer\": \"A\", "
                                                 "\"frequency\": 1, \"colour\": 2}\n]")
                                   << 2 << "unknown field \"colour\"";
    // In JSON, chapter must be a JSON number, whereas CSV carries every field as text.
    QTest::newRow("number given as text")
        << QByteArray("[{\"chapter\": \"1\", \"kind\": \"choice\", \"question\": \"q\", "
                      "\"answer\": \"A\", \"frequency\": 1}]")
        << 1 << "\"chapter\" must be a number";
    QTest::newRow("missing field") << QByteArray("[{\"chapter\": 1, \"kind\": \"choice\", "
                                                 "\"question\": \"q\", \"frequency\": 1}]")
                                   << 1 << "\"answer\" is missing";
    // An options list must hold four texts. Three is reported by its count.
    QTest::newRow("three options")
        << QByteArray("[{\"chapter\": 1, \"kind\": \"choice\", "
                      "\"question\": \"q\", \"answer\": \"A\", "
                      "\"frequency\": 1, \"options\": [\"a\",\"b\",\"c\"]}]")
        << 1 << "holds 3 texts";
}

void TestBankFormat::jsonFileShape()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, line);
    QFETCH(QString, why);
    const QuestionFile file = readQuestionsJson(bytes);
    QVERIFY(!file.problems.isEmpty());
    QCOMPARE(file.problems.first().line, line);
    QVERIFY2(file.problems.first().text.contains(why), qPrintable(problemsText(file)));
}

void TestBankFormat::jsonItemsKeepTheirLines()
{
    const QByteArray bytes
        = "[\n"
          "  {\"chapter\": 1, \"kind\": \"choice\", \"question\": \"a \\\"[{\\\" b\",\n"
          "   \"options\": [\"1\", \"2\", \"3\", \"4\"], \"answer\": \"C\", \"frequency\": 2},\n"
          "\n"
          "  {\"id\": 2, \"chapter\": 4, \"kind\": \"truefalse\", \"question\": \"q\",\n"
          "   \"answer\": \"错\", \"frequency\": 5, \"picture\": \"P9\"}\n"
          "]\n";
    const QuestionFile file = readQuestionsJson(bytes);
    QCOMPARE(problemsText(file), QString());
    QCOMPARE(file.questions.size(), 2);
    QCOMPARE(file.questions.at(0).line, 2);
    QCOMPARE(file.questions.at(0).question, QString("a \"[{\" b"));
    QCOMPARE(file.questions.at(0).options[2], QString("3"));
    QCOMPARE(file.questions.at(1).line, 5);
    // Numeric JSON values for id and chapter are kept as text, "2" and "4".
    QCOMPARE(file.questions.at(1).id, QString("2"));
    QCOMPARE(file.questions.at(1).chapter, QString("4"));
    QCOMPARE(file.questions.at(1).picture, QString("P9"));
}

void TestBankFormat::writtenFilesReadBack_data()
{
    QTest::addColumn<bool>("json");
    QTest::newRow("csv") << false;
    QTest::newRow("json") << true;
}

// The first question's comma, quote and line end force quoting in CSV and escaping in JSON. Every
// field of both rows must survive writing and reading in the chosen format.
void TestBankFormat::writtenFilesReadBack()
{
    QFETCH(bool, json);
    QuestionText first = soundChoice();
    first.id = "1";
    first.question = QStringLiteral("含逗号,引号\"和\n换行的题目");
    first.source = QStringLiteral("《道路交通安全法》第三十五条");
    QuestionText second = soundTrueFalse();
    second.id = "2";
    const QVector<QuestionText> written { first, second };
    const QByteArray bytes = json ? writeQuestionsJson(written) : writeQuestionsCsv(written);
    const QuestionFile read = json ? readQuestionsJson(bytes) : readQuestionsCsv(bytes);
    QCOMPARE(problemsText(read), QString());
    QCOMPARE(read.questions.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const QuestionText &a = written.at(i);
        const QuestionText &b = read.questions.at(i);
        QCOMPARE(b.id, a.id);
        QCOMPARE(b.chapter, a.chapter);
        QCOMPARE(b.kind, a.kind);
        QCOMPARE(b.question, a.question);
        // All four option slots are compared, including the empty ones of the true/false row.
        for (size_t o = 0; o < 4; ++o)
            QCOMPARE(b.options[o], a.options[o]);
        QCOMPARE(b.answer, a.answer);
        QCOMPARE(b.frequency, a.frequency);
        QCOMPARE(b.picture, a.picture);
        QCOMPARE(b.source, a.source);
    }
}

// position is the question's 1-based place in its file. An empty why means rowProblems must return
// no problem at all.
void TestBankFormat::rowProblems_data()
{
    QTest::addColumn<QuestionText>("row");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("why"); // empty: sound
    // Each helper copies a sound row and applies one change, so every row below differs from a
    // sound row in a single respect.
    auto choice = [](auto change) {
        QuestionText q = soundChoice();
        change(q);
        return q;
    };
    auto trueFalse = [](auto change) {
        QuestionText q = soundTrueFalse();
        change(q);
        return q;
    };
    QTest::newRow("sound choice") << soundChoice() << 1 << "";
    QTest::newRow("sound true/false") << soundTrueFalse() << 7 << "";
    // An id that is given must equal the position: "4" passes at position 4 and "5" fails there.
    QTest::newRow("id equal to its place")
        << choice([](QuestionText &q) { q.id = "4"; }) << 4 << "";
    QTest::newRow("id out of its place")
        << choice([](QuestionText &q) { q.id = "5"; }) << 4 << "id: “5”不是这道题的位置 4";
    QTest::newRow("id not a number")
        << choice([](QuestionText &q) { q.id = "x"; }) << 1 << "id: “x”";
    QTest::newRow("chapter 5") << choice([](QuestionText &q) { q.chapter = "5"; }) << 1
                               << "chapter: 章节“5”不是 1、2、3 或 4";
    QTest::newRow("chapter empty")
        << choice([](QuestionText &q) { q.chapter.clear(); }) << 1 << "chapter";
    QTest::newRow("unknown kind") << choice([](QuestionText &q) {
        q.kind = "judge";
    }) << 1 << "kind: 题型“judge”不是 choice（单选）、truefalse（判断）或 multiple（多选）";
    QTest::newRow("empty question")
        << choice([](QuestionText &q) { q.question = "  "; }) << 1 << "question: 题目是空的";
    QTest::newRow("choice with an empty option")
        << choice([](QuestionText &q) { q.options[2].clear(); }) << 1
        << "optionC: 选项是空的：单选题（choice）有四个选项";
    // Two or three options, A and B or A to C, make a choice question too.
    QTest::newRow("choice with A and B") << choice([](QuestionText &q) {
        q.options[2].clear();
        q.options[3].clear();
        q.answer = "b";
    }) << 1 << "";
    QTest::newRow("choice with A to C")
        << choice([](QuestionText &q) {
               q.options[3].clear();
               q.answer = "C";
           })
        << 1 << "";
    // Option D is empty, so answer D points at a missing option. The message counts the three
    // filled options.
    QTest::newRow("choice with A to C, answer D")
        << choice([](QuestionText &q) {
               q.options[3].clear();
               q.answer = "D";
           })
        << 1 << "answer: “D”指向空着的 optionD：这道单选题只有 3 个选项";
    // A lower-case letter still names its option: "c" is refused because optionC is empty.
    QTest::newRow("choice with A and B, answer c") << choice([](QuestionText &q) {
        q.options[2].clear();
        q.options[3].clear();
        q.answer = "c";
    }) << 1 << "answer: “c”指向空着的 optionC：这道单选题只有 2 个选项";
    // Fewer than two options is refused, reported at the first empty one, optionB.
    QTest::newRow("choice with A only") << choice([](QuestionText &q) {
        q.options[1].clear();
        q.options[2].clear();
        q.options[3].clear();
    }) << 1 << "optionB: 选项是空的";
    // A blank counts as an empty option. A gap at B is refused even though C and D are filled.
    QTest::newRow("choice with A, C and D")
        << choice([](QuestionText &q) { q.options[1] = " "; }) << 1 << "optionB: 选项是空的";
    QTest::newRow("true/false with an option")
        << trueFalse([](QuestionText &q) { q.options[0] = "x"; }) << 1
        << "optionA: 判断题（truefalse）没有选项";
    // A choice answer is one letter A to D in either case. "A " shows that the answer is not
    // trimmed before this check.
    QTest::newRow("choice answer E")
        << choice([](QuestionText &q) { q.answer = "E"; }) << 1 << "answer: “E”不是 A、B、C 或 D";
    QTest::newRow("choice answer lower case")
        << choice([](QuestionText &q) { q.answer = "a"; }) << 1 << "";
    QTest::newRow("choice answered with two letters")
        << choice([](QuestionText &q) { q.answer = "AB"; }) << 1 << "answer: “AB”不是 A、B、C 或 D";
    QTest::newRow("choice answer with a blank")
        << choice([](QuestionText &q) { q.answer = "A "; }) << 1 << "answer: “A ”不是 A、B、C 或 D";
    QTest::newRow("true/false answered with a letter")
        << trueFalse([](QuestionText &q) { q.answer = "A"; }) << 1
        << "answer: “A”不是 对、错、正确、错误、√、×、T 或 F";
    // √ is accepted. X is refused here, while × is a written form accepted in the table further
    // on.
    QTest::newRow("true/false answered √")
        << trueFalse([](QuestionText &q) { q.answer = "√"; }) << 1 << "";
    QTest::newRow("true/false answered with an X")
        << trueFalse([](QuestionText &q) { q.answer = "X"; }) << 1 << "answer: “X”不是 对、错";
    QTest::newRow("frequency not a number")
        << choice([](QuestionText &q) { q.frequency = "often"; }) << 1
        << "frequency: “often”不是 0 或正整数";
    QTest::newRow("frequency negative")
        << choice([](QuestionText &q) { q.frequency = "-1"; }) << 1 << "frequency: “-1”";
    // An empty frequency is accepted, while text and negative numbers are not.
    QTest::newRow("frequency empty")
        << choice([](QuestionText &q) { q.frequency.clear(); }) << 1 << "";
    // Picture names must not hold a path separator or "..", carry an extension, or start or end
    // with a blank. "P..1" is refused even without a separator.
    QTest::newRow("picture leaving the folder")
        << trueFalse([](QuestionText &q) { q.picture = "../P1"; }) << 1
        << "picture: 图片名会走出图片文件夹 (the picture name \"../P1\" contains a path separator)";
    QTest::newRow("picture with dots") << trueFalse([](QuestionText &q) { q.picture = "P..1"; })
                                       << 1 << "picture: 图片名会走出图片文件夹";
    QTest::newRow("picture with its extension")
        << trueFalse([](QuestionText &q) { q.picture = "P1.JPEG"; }) << 1
        << "picture: “P1.JPEG”带着扩展名";
    QTest::newRow("picture with a trailing blank")
        << trueFalse([](QuestionText &q) { q.picture = "P1 "; }) << 1
        << "picture: 图片名“P1 ”的开头或结尾有空格";
    // Every text field is checked against code page 936, and the message names the character and
    // its code point.
    QTest::newRow("character outside code page 936")
        << choice([](QuestionText &q) { q.question = QStringLiteral("限速😀标志"); }) << 1
        << "question: 字符“😀” (U+1F600)不在 GBK（code page 936）里";
    QTest::newRow("option outside code page 936")
        << choice([](QuestionText &q) { q.options[3] = QStringLiteral("\u20A9"); }) << 1
        << "optionD: 字符“\u20A9” (U+20A9)不在 GBK";
    QTest::newRow("the euro sign, a lone byte 0x80")
        << choice([](QuestionText &q) { q.question = QStringLiteral("罚款100€"); }) << 1
        << "question: 字符“€” (U+20AC)不在 GBK（code page 936）里";
    // Both this row and the next use private-use characters. One is refused and the other
    // accepted, so the check goes by the character's code-page form, not by its Unicode block.
    QTest::newRow("a private character written as the lone byte 0xFF")
        << choice([](QuestionText &q) { q.options[0] = QStringLiteral("\uF8F5"); }) << 1
        << "optionA: 字符“\uF8F5” (U+F8F5)不在 GBK（code page 936）里";
    QTest::newRow("a private character with a two-byte form")
        << choice([](QuestionText &q) { q.options[0] = QStringLiteral("\uE000"); }) << 1 << "";
    // A control character is refused, while line feed and tab are accepted as text, as the row
    // further on shows.
    QTest::newRow("control character") << choice([](QuestionText &q) { q.question += QChar(7); })
                                       << 1 << "question: 含有控制字符 U+0007";
    auto multiple = [](std::function<void(QuestionText &)> change) {
        QuestionText q = soundMultiple();
        change(q);
        return q;
    };
    QTest::newRow("sound multiple answers") << soundMultiple() << 1 << "";
    // A multiple-answer answer is two to four distinct letters in A-to-D order. Single separators
    // such as a comma or 、 may stand between letters, but not doubled or at the end.
    QTest::newRow("multiple answers, all four")
        << multiple([](QuestionText &q) { q.answer = "ABCD"; }) << 1 << "";
    QTest::newRow("multiple answers, one letter")
        << multiple([](QuestionText &q) { q.answer = "B"; }) << 1 << "answer: “B”只有一个字母";
    QTest::newRow("multiple answers out of order")
        << multiple([](QuestionText &q) { q.answer = "CA"; }) << 1
        << "answer: “CA”不是按 A 到 D 的顺序、各不相同的二到四个字母";
    QTest::newRow("multiple answers, a letter twice")
        << multiple([](QuestionText &q) { q.answer = "AAB"; }) << 1 << "answer: “AAB”不是按 A 到 D";
    QTest::newRow("multiple answers with a separator")
        << multiple([](QuestionText &q) { q.answer = "A,C"; }) << 1 << "";
    QTest::newRow("multiple answers with two separators in a row")
        << multiple([](QuestionText &q) { q.answer = "A,,C"; }) << 1 << "answer: “A,,C”不是按";
    QTest::newRow("multiple answers ending in a separator")
        << multiple([](QuestionText &q) { q.answer = "AC、"; }) << 1 << "answer: “AC、”不是按";
    QTest::newRow("multiple answers with a letter past D")
        << multiple([](QuestionText &q) { q.answer = "ACE"; }) << 1 << "answer: “ACE”不是按";
    QTest::newRow("multiple answers with an empty option")
        << multiple([](QuestionText &q) { q.options[1].clear(); }) << 1
        << "optionB: 选项是空的：多选题（multiple）有四个选项";
    QTest::newRow("line end and tab are text")
        << choice([](QuestionText &q) { q.question = QStringLiteral("第一行\n第二行\t（　）"); })
        << 1 << "";
    // The explanation and source fields get the same character checks as the question.
    QTest::newRow("explanation outside code page 936")
        << choice([](QuestionText &q) { q.explanation = QStringLiteral("见图😀"); }) << 1
        << "explanation: 字符“😀” (U+1F600)不在 GBK";
    QTest::newRow("source with a control character")
        << choice([](QuestionText &q) { q.source = QStringLiteral("第一条") + QChar(1); }) << 1
        << "source: 含有控制字符 U+0001";
    // The question label shows about kQuestionTextShown characters: the
    // question and the options of a choice or multiple-answer question.
    auto ofLength = [](QuestionText q, int shown) {
        qsizetype options = 0;
        if (!q.options[0].isEmpty())
            for (const QString &option : q.options)
                options += option.size();
        q.question = QString(shown - options, QChar(u'题'));
        return q;
    };
    QTest::newRow("choice as long as the label shows")
        << ofLength(soundChoice(), kQuestionTextShown) << 1 << "";
    QTest::newRow("choice a character longer")
        << ofLength(soundChoice(), kQuestionTextShown + 1) << 1
        << QString("question: 题目和选项共 %1 个字，题目框最多显示约 %2 个字")
               .arg(kQuestionTextShown + 1)
               .arg(kQuestionTextShown);
    QTest::newRow("true/false as long as the label shows")
        << ofLength(soundTrueFalse(), kQuestionTextShown) << 1 << "";
    // The expected message fixes the limit at 500 where the rows above use kQuestionTextShown.
    // This row therefore also pins that constant's value.
    QTest::newRow("true/false of 1 MB")
        << ofLength(soundTrueFalse(), 1024 * 1024) << 1
        << "question: 题目共 1048576 个字，题目框最多显示约 500 个字";
    // 单选题 is refused, although 单选 is accepted as a kind in the written-forms table.
    QTest::newRow("kind written as a sentence")
        << choice([](QuestionText &q) { q.kind = QStringLiteral("单选题"); }) << 1
        << "kind: 题型“单选题”不是";
}

// The qualified ::rowProblems calls the free check function, not this slot of the same name.
void TestBankFormat::rowProblems()
{
    QFETCH(QuestionText, row);
    QFETCH(int, position);
    QFETCH(QString, why);
    const QStringList problems = ::rowProblems(row, position);
    if (why.isEmpty()) {
        QCOMPARE(problems, QStringList());
        return;
    }
    QVERIFY2(!problems.isEmpty(), "no problem found");
    // The fragment may appear in any of the problems, since they are joined before searching.
    QVERIFY2(problems.join('\n').contains(why), qPrintable(problems.join('\n')));
}

// testType is 1 for choice, 2 for true/false and 3 for multiple-answer. Kinds match in any case or
// as the Chinese words. Stored answers are upper-cased with separators and blanks removed, and
// every true/false form becomes 对 or 错.
void TestBankFormat::writtenFormsStored_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("testType");
    QTest::addColumn<QString>("stored");
    QTest::newRow("choice") << "choice"
                            << "C" << 1 << "C";
    QTest::newRow("choice, a lower-case letter") << "choice"
                                                 << "b" << 1 << "B";
    QTest::newRow("Choice capitalised") << "Choice"
                                        << "D" << 1 << "D";
    QTest::newRow("单选") << QStringLiteral("单选") << "a" << 1 << "A";
    QTest::newRow("true/false 对")
        << "truefalse" << QStringLiteral("对") << 2 << QStringLiteral("对");
    QTest::newRow("正确") << "truefalse" << QStringLiteral("正确") << 2 << QStringLiteral("对");
    QTest::newRow("错误") << "TRUEFALSE" << QStringLiteral("错误") << 2 << QStringLiteral("错");
    QTest::newRow("√") << "truefalse" << QStringLiteral("√") << 2 << QStringLiteral("对");
    QTest::newRow("×") << "truefalse" << QStringLiteral("×") << 2 << QStringLiteral("错");
    QTest::newRow("T") << "truefalse"
                       << "T" << 2 << QStringLiteral("对");
    QTest::newRow("f") << "truefalse"
                       << "f" << 2 << QStringLiteral("错");
    QTest::newRow("判断") << QStringLiteral("判断") << QStringLiteral("错") << 2
                          << QStringLiteral("错");
    QTest::newRow("multiple") << "multiple"
                              << "ABD" << 3 << "ABD";
    QTest::newRow("multiple in lower case") << "multiple"
                                            << "abd" << 3 << "ABD";
    QTest::newRow("multiple with commas") << "multiple"
                                          << "A,B,D" << 3 << "ABD";
    QTest::newRow("multiple with commas and blanks") << "multiple"
                                                     << "A, C" << 3 << "AC";
    QTest::newRow("multiple with 、") << "multiple" << QStringLiteral("A、B、D") << 3 << "ABD";
    QTest::newRow("multiple with full-width commas")
        << "multiple" << QStringLiteral("b，c，d") << 3 << "BCD";
    QTest::newRow("多选") << QStringLiteral("多选") << "ABCD" << 3 << "ABCD";
}

// Each form a spreadsheet brings is stored in the bank's one form.
void TestBankFormat::writtenFormsStored()
{
    QFETCH(QString, kind);
    QFETCH(QString, answer);
    QFETCH(int, testType);
    QFETCH(QString, stored);
    // Rows of types 1 and 3 start from the choice row, since both need four filled options.
    QuestionText row = testType == 2 ? soundTrueFalse() : soundChoice();
    row.kind = kind;
    row.answer = answer;
    // Each row must pass the check first, so bankQuestion is only exercised on rows the import
    // would accept.
    QCOMPARE(::rowProblems(row, 1), QStringList());
    const BankQuestion q = bankQuestion(row, 1);
    QCOMPARE(q.testType, testType);
    QCOMPARE(q.answer, stored);
}

// Every character the import stores is stored as bytes that drvbank check
// takes for code page 936, throughout the Basic Multilingual Plane.
void TestBankFormat::importAndCheckAgreeOnEveryCharacter()
{
    // Walks the Basic Multilingual Plane from 0x80, skipping the surrogate range, which has no
    // characters on its own. For each character the import accepts, its code-page bytes must pass
    // the check. Disagreeing code points are collected in hex, so one failure lists them all.
    QStringList disagree;
    for (char32_t code = 0x80; code <= 0xFFFF; ++code) {
        if (code >= 0xD800 && code <= 0xDFFF)
            continue;
        const QString character = QString::fromUcs4(&code, 1);
        if (characterWithoutCodePage(character).isEmpty()
            && !isValidCodePage(toCodePage(character)))
            disagree << QString::number(code, 16);
    }
    QCOMPARE(disagree, QStringList());
}

// With an empty id the position, 12, becomes the bank id. The text chapter "2" and frequency "3"
// become the numbers 2 and 3.
void TestBankFormat::soundRowsBecomeBankQuestions()
{
    QuestionText tf = soundTrueFalse();
    const BankQuestion t = bankQuestion(tf, 12);
    QCOMPARE(t.id, 12);
    QCOMPARE(t.chapter, 2);
    QCOMPARE(t.testType, 2); // true/false
    QCOMPARE(t.answer, QStringLiteral("对"));
    QCOMPARE(t.picture, QString("S0001"));
    QVERIFY(t.options[0].isEmpty());
    const BankQuestion c = bankQuestion(soundChoice(), 1);
    QCOMPARE(c.testType, 1); // choice
    QCOMPARE(c.options[3], QStringLiteral("自由选择"));
    QCOMPARE(c.frequency, 3);
    const BankQuestion m = bankQuestion(soundMultiple(), 2);
    QCOMPARE(m.testType, 3);
    QCOMPARE(m.answer, QString("ACD"));
    QCOMPARE(m.options[0], QStringLiteral("右侧"));
}

// The command travels as an int because Arguments::Command is an enum class. An empty error
// fragment means the parse must succeed.
void TestBankFormat::arguments_data()
{
    using C = Arguments::Command;
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("pictures");
    QTest::addColumn<QString>("error");
    QTest::newRow("check, default bank") << QStringList { "check" } << int(C::Check) << ""
                                         << ""
                                         << ""
                                         << "";
    QTest::newRow("check a file") << QStringList { "check", "a.db" } << int(C::Check) << "a.db"
                                  << ""
                                  << ""
                                  << "";
    QTest::newRow("import") << QStringList { "import", "q.csv", "-o", "b.db" } << int(C::Import)
                            << "q.csv"
                            << "b.db"
                            << ""
                            << "";
    // Options may come before the input file, and --output=value works like -o value.
    QTest::newRow("import with pictures, options first")
        << QStringList { "import", "--pictures", "pics", "--output=b.db", "q.json" }
        << int(C::Import) << "q.json"
        << "b.db"
        << "pics"
        << "";
    QTest::newRow("export") << QStringList { "export", "b.db", "-o", "out.csv" } << int(C::Export)
                            << "b.db"
                            << "out.csv"
                            << ""
                            << "";
    QTest::newRow("general help") << QStringList { "--help" } << int(C::Help) << ""
                                  << ""
                                  << ""
                                  << "";
    // --help anywhere turns the parse into help, even with a dangling -o after it.
    QTest::newRow("command help wins over a missing value")
        << QStringList { "import", "q.csv", "--help", "-o" } << int(C::Help) << ""
        << ""
        << ""
        << "";
    QTest::newRow("no command") << QStringList {} << int(C::Help) << ""
                                << ""
                                << ""
                                << "a command is needed";
    QTest::newRow("unknown command") << QStringList { "merge" } << int(C::Help) << ""
                                     << ""
                                     << ""
                                     << "unknown command \"merge\"";
    // On an error the command is still recorded, here Import. The path columns of error rows are
    // never compared, since the slot returns before those checks.
    QTest::newRow("import without -o")
        << QStringList { "import", "q.csv" } << int(C::Import) << "q.csv"
        << ""
        << ""
        << "-o names no output file";
    QTest::newRow("import without input")
        << QStringList { "import", "-o", "b.db" } << int(C::Import) << ""
        << "b.db"
        << ""
        << "text file to import is missing";
    QTest::newRow("-o without value")
        << QStringList { "import", "q.csv", "-o" } << int(C::Import) << ""
        << ""
        << ""
        << "-o needs a value";
    QTest::newRow("-o twice") << QStringList { "import", "q.csv", "-o", "a", "-o", "b" }
                              << int(C::Import) << ""
                              << "b"
                              << ""
                              << "given twice";
    QTest::newRow("check takes no -o") << QStringList { "check", "-o", "x" } << int(C::Check) << ""
                                       << ""
                                       << ""
                                       << "unknown option \"-o\"";
    QTest::newRow("clean a bank") << QStringList { "clean", "a.db" } << int(C::Clean) << "a.db"
                                  << ""
                                  << ""
                                  << "";
    QTest::newRow("clean without a bank") << QStringList { "clean" } << int(C::Clean) << ""
                                          << ""
                                          << ""
                                          << "the bank is missing";
    QTest::newRow("template with Chinese headers")
        << QStringList { "template", "dir", "--headers", "zh" } << int(C::Template) << "dir"
        << ""
        << ""
        << "";
    QTest::newRow("headers neither en nor zh")
        << QStringList { "template", "dir", "--headers=fr" } << int(C::Template) << ""
        << ""
        << ""
        << "--headers is en or zh, not \"fr\"";
    QTest::newRow("headers only for the template")
        << QStringList { "export", "a.db", "-o", "x.csv", "--headers", "zh" } << int(C::Export)
        << ""
        << ""
        << ""
        << "unknown option \"--headers\"";
    QTest::newRow("two inputs") << QStringList { "export", "a.db", "b.db", "-o", "x.csv" }
                                << int(C::Export) << ""
                                << "x.csv"
                                << ""
                                << "unexpected argument \"b.db\"";
}

// The error emptiness must match both ways, and the fragment must be contained. The command is
// compared even on errors; the paths and headers only on success.
void TestBankFormat::arguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, command);
    QFETCH(QString, input);
    QFETCH(QString, output);
    QFETCH(QString, pictures);
    QFETCH(QString, error);
    const Arguments parsed = parseArguments(arguments);
    QCOMPARE(parsed.error.isEmpty(), error.isEmpty());
    QVERIFY2(parsed.error.contains(error), qPrintable(parsed.error));
    QCOMPARE(int(parsed.command), command);
    if (!error.isEmpty())
        return;
    QCOMPARE(parsed.input, input);
    QCOMPARE(parsed.output, output);
    QCOMPARE(parsed.pictures, pictures);
    if (parsed.command == Arguments::Command::Help)
        QVERIFY(parsed.helpText.startsWith("Usage: drvbank"));
    // Chinese headers are expected exactly when one argument is the word "zh", which only the
    // template row has. "--headers=fr" does not count as "zh".
    QCOMPARE(parsed.headers == HeaderWords::Chinese, arguments.contains("zh"));
}

// The messages asserted below are the English ones.
void TestBankFormat::initTestCase()
{
    // QtTest calls initTestCase before the first test, so every later message is compared in the
    // language chosen here.
    useLanguageOf(QLocale(QLocale::English));
}

// A teacher's sheet names its columns in English or in Chinese, as words
// come: each header line reads the same two questions.
void TestBankFormat::headerWords_data()
{
    // Each header names twelve columns in the same order, with explanation but no source. The data
    // rows in headerWords rely on this.
    QTest::addColumn<QByteArray>("header");
    QTest::newRow("English") << QByteArray(
        "id,chapter,kind,question,optionA,optionB,optionC,optionD,answer,frequency,picture,"
        "explanation");
    QTest::newRow("English in any letter case") << QByteArray(
        "ID,Chapter,KIND,Question,OPTIONA,optionb,OptionC,optionD,Answer,FREQUENCY,Picture,"
        "Explanation");
    QTest::newRow("the teacher's Chinese sheet")
        << QByteArray("序号,章节,题型,题目,选项A,选项B,选项C,选项D,答案,频率,图片,解析");
    QTest::newRow("other Chinese words")
        << QByteArray("编号,章,类型,试题,A,B,C,D,正确答案,频率,图片,解析");
    QTest::newRow("题号 and 题干, lower-case letters")
        << QByteArray("题号,章节,题型,题干,a,b,选项c,选项d,答案,频率,图片,解析");
    QTest::newRow("full-width letters and blanks")
        << QByteArray(" 序号 ,章节,题型,题目,选项 Ａ,选项Ｂ,Ｃ,选项 D ,答案,频率,图片, 解析");
    QTest::newRow("English and Chinese mixed")
        << QByteArray("id,章节,kind,题目,optionA,选项B,C,optionD,答案,frequency,图片,explanation");
}

// The data rows use the Chinese kinds 单选 and 判断 and a lower-case answer "a". They must read and
// check exactly as with the English names.
void TestBankFormat::headerWords()
{
    QFETCH(QByteArray, header);
    const QuestionFile file = readQuestionsCsv(header
        + "\n1,1,单选,题目一,甲,乙,丙,丁,a,3,,解析一\n"
          "2,2,判断,题目二,,,,,对,1,P1,\n");
    QCOMPARE(problemsText(file), QString());
    // columns records which optional columns the header had: explanation is present here, source
    // is not.
    QVERIFY(file.columns.explanation);
    QVERIFY(!file.columns.source);
    QCOMPARE(file.questions.size(), 2);
    const QuestionText &choice = file.questions.at(0);
    QCOMPARE(choice.id, QString("1"));
    QCOMPARE(choice.chapter, QString("1"));
    QCOMPARE(choice.question, QStringLiteral("题目一"));
    QCOMPARE(QStringList(choice.options.begin(), choice.options.end()),
        QStringList({ "甲", "乙", "丙", "丁" }));
    QCOMPARE(choice.frequency, QString("3"));
    QCOMPARE(choice.explanation, QStringLiteral("解析一"));
    const QuestionText &trueFalse = file.questions.at(1);
    QCOMPARE(trueFalse.answer, QStringLiteral("对"));
    QCOMPARE(trueFalse.picture, QString("P1"));
    // Every row as sound as with the English names.
    for (int i = 0; i < 2; ++i)
        QCOMPARE(::rowProblems(file.questions.at(i), i + 1), QStringList());
    QCOMPARE(bankQuestion(choice, 1).testType, 1);
    QCOMPARE(bankQuestion(trueFalse, 2).testType, 2);
}

// Each header must be refused with the given message, and no question read even though its data
// row is fine.
void TestBankFormat::headerWordsRefused_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QString>("why");
    // 题目 and question name the same column, so it counts as appearing twice.
    QTest::newRow("a column under both names")
        << QByteArray("章节,题型,题目,question,选项A,选项B,选项C,选项D,答案,频率,图片")
        << "question: 这一列出现了两次";
    QTest::newRow("a missing column names its Chinese words")
        << QByteArray("章节,题型,题目,选项A,选项B,选项C,选项D,频率,图片")
        << "answer: 缺少这一列，列名写作 answer 或“答案”“正确答案”";
    // The unknown word stands in the eleventh column, which the message names K.
    QTest::newRow("a word that is no column's")
        << QByteArray("章节,题型,题目,选项A,选项B,选项C,选项D,答案,频率,图片,难度")
        << "K 列的列名“难度”不是 drvbank 认识的列";
}

void TestBankFormat::headerWordsRefused()
{
    QFETCH(QByteArray, header);
    QFETCH(QString, why);
    const QuestionFile file = readQuestionsCsv(header + "\n1,单选,题目,甲,乙,丙,丁,A,1,\n");
    QVERIFY2(problemsText(file).contains(why), qPrintable(problemsText(file)));
    QVERIFY(file.questions.isEmpty());
}

void TestBankFormat::jsonChineseKeys()
{
    const QuestionFile file = readQuestionsJson(
        "[{\"序号\": 1, \"章节\": 2, \"题型\": \"多选\", \"题目\": \"题目一\", \"选项\": "
        "[\"甲\", "
        "\"乙\", \"丙\", \"丁\"], \"正确答案\": \"ABD\", \"频率\": 4, \"图片\": \"P1\", \"出处\": "
        "\"第一条\"},\n{\"章节\": 1, \"kind\": \"choice\", \"题目\": \"q\", \"question\": \"q\", "
        "\"options\": [\"a\", \"b\", \"c\", \"d\"], \"answer\": \"A\"}]");
    QCOMPARE(file.questions.size(), 1);
    const QuestionText &q = file.questions.first();
    QCOMPARE(q.chapter, QString("2"));
    QCOMPARE(q.question, QStringLiteral("题目一"));
    QCOMPARE(q.options[3], QStringLiteral("丁"));
    QCOMPARE(q.answer, QString("ABD"));
    QCOMPARE(q.frequency, QString("4"));
    QCOMPARE(q.picture, QString("P1"));
    QCOMPARE(q.source, QStringLiteral("第一条"));
    QVERIFY(file.columns.source);
    QVERIFY(!file.columns.explanation);
    QCOMPARE(::rowProblems(q, 1), QStringList());
    QCOMPARE(problemsText(file),
        QString("2: question: 这个字段出现了两次 (the field \"question\" "
                "appears twice)"));
}

// The template's header line in either words; the same questions behind it.
void TestBankFormat::templateHeaders()
{
    // templateFiles returns a list of files whose first entry's bytes are the questions CSV
    // checked here.
    const QByteArray english = templateFiles(TextEncoding::Utf8).first().bytes;
    const QByteArray chinese
        = templateFiles(TextEncoding::Utf8, HeaderWords::Chinese).first().bytes;
    QVERIFY(english.startsWith("id,chapter,kind,question,optionA,optionB,optionC,optionD,answer,"
                               "frequency,picture,explanation,source\n"));
    QVERIFY(chinese.startsWith(
        QString("序号,章节,题型,题目,选项A,选项B,选项C,选项D,答案,频率,图片,解析,出处\n")
            .toUtf8()));
    // Everything after the first line feed must be byte-identical, so the header words are the
    // only difference.
    QCOMPARE(chinese.mid(chinese.indexOf('\n')), english.mid(english.indexOf('\n')));
    const QuestionFile read = readQuestionsCsv(chinese);
    QCOMPARE(problemsText(read), QString());
    QCOMPARE(read.questions.size(), readQuestionsCsv(english).questions.size());
    QVERIFY(read.columns.explanation && read.columns.source);
}

// A name,value file. line is that of the first problem, or −1 for a file expected to be sound.
void TestBankFormat::infoFile_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("line"); // of the first problem; -1: none
    QTest::addColumn<QString>("why");
    // Reading drops the byte order mark and the CR LF ends but keeps the blanks around " 50 ". The
    // expected rewrite below shows both.
    QTest::newRow("sound, with a byte order mark and CRLF")
        << QByteArray("\xEF\xBB\xBFname,value\r\ntitle,科目四\r\nexamQuestions, 50 \r\n") << -1
        << "";
    QTest::newRow("no header") << QByteArray("title,科目四\n") << 1 << "\"name,value\"";
    QTest::newRow("an empty file") << QByteArray() << 0 << "\"name,value\"";
    QTest::newRow("three fields") << QByteArray("name,value\ntitle,科目,四\n") << 2 << "3 fields";
    QTest::newRow("a name twice") << QByteArray("name,value\nexamMinutes,30\nexamMinutes,45\n") << 3
                                  << "appears twice";
    QTest::newRow("a value outside code page 936")
        << QByteArray("name,value\ntitle,科目四😀\n") << 2 << "不在 GBK（code page 936）里";
    QTest::newRow("neither UTF-8 nor GBK")
        << QByteArray("name,value\ntitle,\xFF\n") << 2 << "既不是 UTF-8 也不是 GBK";
}

// For a sound file, writeInfoCsv must reproduce the values with a bare "name,value" header and LF
// line ends.
void TestBankFormat::infoFile()
{
    QFETCH(QByteArray, text);
    QFETCH(int, line);
    QFETCH(QString, why);
    const InfoFile file = readInfoCsv(text);
    if (line < 0) {
        QVERIFY(file.problems.isEmpty());
        QCOMPARE(file.values.value("title"), QStringLiteral("科目四"));
        QCOMPARE(writeInfoCsv(file.values),
            QByteArray("name,value\ntitle,科目四\nexamQuestions, 50 \n"));
        return;
    }
    QVERIFY(!file.problems.isEmpty());
    QCOMPARE(file.problems.first().line, line);
    QVERIFY2(file.problems.first().text.contains(why), qPrintable(file.problems.first().text));
}

// Builds a main that runs the tests without a GUI application. The moc include is needed because
// this Q_OBJECT class is declared in the .cpp file.
QTEST_GUILESS_MAIN(TestBankFormat)
#include "tst_bankformat.moc"

// What "朗读" reads for each kind of question.
#include "core/question.h"
#include "core/readingtext.h"

#include <QTest>

class TestReadingText : public QObject
{
    Q_OBJECT
private slots:
    void reading_data();
    void reading();
};

namespace {

// Missing options come back from value() as empty strings, so a short or empty list leaves the
// rest blank.
Question choice(const QString &question, const QStringList &options)
{
    Question q;
    q.testType = QStringLiteral("1");
    q.testCategory = QStringLiteral("1");
    q.question = question;
    q.optionA = options.value(0);
    q.optionB = options.value(1);
    q.optionC = options.value(2);
    q.optionD = options.value(3);
    q.frequency = QStringLiteral("3");
    return q;
}

// Reuses choice with no options, so all four options stay empty.
Question trueFalse(const QString &question)
{
    Question q = choice(question, {});
    q.testType = QStringLiteral("2");
    return q;
}

// Takes the question by value and changes only its category, so it wraps either builder.
Question picture(Question q)
{
    q.testCategory = QStringLiteral("2");
    return q;
}

} // namespace

// Lets Question be a column in the data table.
Q_DECLARE_METATYPE(Question)

void TestReadingText::reading_data()
{
    QTest::addColumn<Question>("question");
    QTest::addColumn<QString>("expected");
    const QStringList signs { "禁止通行", "禁止驶入", "禁止停车", "禁止鸣喇叭" };
    QTest::newRow("choice: the question, each option after its letter")
        << choice("这个标志是何含义？", signs)
        << "这个标志是何含义？A，禁止通行。B，禁止驶入。C，禁止停车。D，禁止鸣喇叭。";
    QTest::newRow("picture choice: the same, the picture is not read")
        << picture(choice("这个标志是何含义？", signs))
        << "这个标志是何含义？A，禁止通行。B，禁止驶入。C，禁止停车。D，禁止鸣喇叭。";
    QTest::newRow("true/false: the statement alone")
        << trueFalse("黄灯亮时，已越过停止线的车辆可以继续通行。")
        << "黄灯亮时，已越过停止线的车辆可以继续通行。";
    QTest::newRow("picture true/false")
        << picture(trueFalse("图中标志表示前方施工")) << "图中标志表示前方施工。";
    // A blank in full-width brackets is read as the word for bracket, so the reader does not pass
    // over it silently.
    QTest::newRow("fill-in blank reads as 括号")
        << choice("机动车、非机动车实行（　）通行。", { "左侧", "右侧", "中间", "自由选择" })
        << "机动车、非机动车实行括号通行。A，左侧。B，右侧。C，中间。D，自由选择。";
    QTest::newRow("blank in ASCII brackets with blanks")
        << trueFalse("驾驶人应当遵守( )规定") << "驾驶人应当遵守括号规定。";
    // A CR LF, a tab with a space and a trailing CR each become one space or nothing, and a full
    // stop ends the sentence.
    QTest::newRow("line breaks and tabs read as one pause")
        << trueFalse("第一行\r\n第二行\t 第三行\r") << "第一行 第二行 第三行。";
    // Options that already end in a mark keep it and get no full stop; the third has none and gets
    // one.
    QTest::newRow("options that end in a mark keep it")
        << choice("下列说法中，正确的是？", { "应当减速。", "可以超车！", "必须停车", "鸣喇叭?" })
        << "下列说法中，正确的是？A，应当减速。B，可以超车！C，必须停车。D，鸣喇叭?";
    // An empty option is still announced by its letter.
    QTest::newRow("an empty option: its letter alone")
        << choice("哪一个？", { "甲", "", "丙", "丁" }) << "哪一个？A，甲。B。C，丙。D，丁。";
    QTest::newRow("a bracket with words in it stays")
        << trueFalse("限速（每小时40公里）") << "限速（每小时40公里）。";
    // A question of blanks yields empty text, not a lone full stop.
    QTest::newRow("an empty question") << trueFalse("  ") << "";
}

void TestReadingText::reading()
{
    QFETCH(Question, question);
    QFETCH(QString, expected);
    QCOMPARE(readingText(question), expected);
}

QTEST_GUILESS_MAIN(TestReadingText)
#include "tst_readingtext.moc"

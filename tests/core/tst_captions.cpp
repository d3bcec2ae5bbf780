// The texts that name the bank and count its questions, for a bank without
// tb_info (the designed texts with its own counts) and with one.
#include "core/bankinfo.h"
#include "core/captions.h"
#include "core/questioncounts.h"

#include <QTest>
#include <array>

namespace {

using Info = QMap<QString, QString>;

// Questions; chapters 1 to 4; text, picture; choice, true/false, multiple.
QuestionCounts counts(int questions, std::array<int, 4> chapters, int text, int picture, int choice,
    int trueFalse, int multiple = 0)
{
    // Builds the counts field by field; chapters are copied from the array by index, 0 to 3 for
    // chapters 1 to 4.
    QuestionCounts c;
    c.questions = questions;
    for (int i = 0; i < 4; ++i)
        c.chapters[i] = chapters[size_t(i)];
    c.text = text;
    c.picture = picture;
    c.choice = choice;
    c.trueFalse = trueFalse;
    c.multiple = multiple;
    return c;
}

// Every text of a bank without tb_info, with these counts.
QStringList subjectOneTexts(const QuestionCounts &c)
{
    // The list follows the order that captions() assembles: the lblTiku caption, title line,
    // program title, exam window title, box title, then four chapter and five kind captions.
    auto n = [](int count) { return QString::number(count); };
    // Each count is placed into the designed wording, so a bank without tb_info can be checked
    // with any counts.
    return { "【小车类（科目一）：" + n(c.questions) + "题（准驾车型：C1、C2、C3、C4、C5）】",
        "2013最新驾校科目一理论模拟考试系统", "2013最新驾校科目一理论模拟考试系统 - Vestrel软件",
        "驾驶理论考试系统【小车类 （科目一）】", "驾校科目一理论模拟考试系统",
        "一、道路交通安全法律、法规和规章(" + n(c.chapters[0]) + "题)",
        "二、交通信号(" + n(c.chapters[1]) + "题)",
        "三、安全行车、文明驾驶基础知识(" + n(c.chapters[2]) + "题)",
        "四、机动车驾驶操作相关基础知识(" + n(c.chapters[3]) + "题)",
        "一、文字题(" + n(c.text) + "题)", "二、图片题(" + n(c.picture) + "题)",
        "三、选择题(" + n(c.choice) + "题)", "四、判断题(" + n(c.trueFalse) + "题)",
        "五、多选题(" + n(c.multiple) + "题)" };
}

} // namespace

// Registered so QFETCH can pass counts from the data function to the test.
Q_DECLARE_METATYPE(QuestionCounts)

class TestCaptions : public QObject
{
    Q_OBJECT
private slots:
    void captions_data();
    void captions();
    void titleLineFramesOnlySubjectWords_data();
    void titleLineFramesOnlySubjectWords();
};

void TestCaptions::captions_data()
{
    QTest::addColumn<Info>("info");
    QTest::addColumn<QuestionCounts>("counts");
    QTest::addColumn<QStringList>("texts"); // lblTiku, title line, window, exam, box, 4 + 5 radios

    // Designed counts: 902 questions, split 337+269+187+109 by chapter, 450+452 by text and
    // picture, and 547+355 by choice and true/false, with no multiple-choice questions.
    const QuestionCounts designed = counts(902, { 337, 269, 187, 109 }, 450, 452, 547, 355);
    // Subject four sample: 120 questions, 40+30+30+20 by chapter, 100+20 by text and picture, and
    // 50+50+20 by type, so the multiple-choice count shows too.
    const QuestionCounts four = counts(120, { 40, 30, 30, 20 }, 100, 20, 50, 50, 20);
    // The designed texts, character for character.
    QTest::newRow("the designed bank: the designed texts")
        << Info() << designed
        << QStringList { "【小车类（科目一）：902题（准驾车型：C1、C2、C3、C4、C5）】",
               "2013最新驾校科目一理论模拟考试系统",
               "2013最新驾校科目一理论模拟考试系统 - Vestrel软件",
               "驾驶理论考试系统【小车类 （科目一）】", "驾校科目一理论模拟考试系统",
               "一、道路交通安全法律、法规和规章(337题)", "二、交通信号(269题)",
               "三、安全行车、文明驾驶基础知识(187题)", "四、机动车驾驶操作相关基础知识(109题)",
               "一、文字题(450题)", "二、图片题(452题)", "三、选择题(547题)", "四、判断题(355题)",
               "五、多选题(0题)" };
    // The real-world bank beside the project: its own counts.
    const QuestionCounts real = counts(902, { 337, 258, 187, 120 }, 663, 239, 561, 341);
    // A bank without tb_info gets subject one's texts with whatever counts it has, not the
    // designed numbers.
    QTest::newRow("the real-world bank: its own counts") << Info() << real << subjectOneTexts(real);
    // Subject four changes every subject word and all four chapter names; only the vehicle classes
    // differ between its two rows.
    auto fourTexts = [](const QString &classes) {
        return QStringList { "【小车类（科目四）：120题（准驾车型：" + classes + "）】",
            "驾校科目四理论模拟考试系统", "驾校科目四理论模拟考试系统 - Vestrel软件",
            "驾驶理论考试系统【小车类 （科目四）】", "驾校科目四理论模拟考试系统",
            "一、安全行车、文明驾驶常识(40题)", "二、道路交通信号综合应用(30题)",
            "三、恶劣气候和复杂道路驾驶常识(30题)", "四、紧急避险与事故处置常识(20题)",
            "一、文字题(100题)", "二、图片题(20题)", "三、选择题(50题)", "四、判断题(50题)",
            "五、多选题(20题)" };
    };
    QTest::newRow("subject four with its title and classes")
        << Info { { "title", "科目四" }, { "subject", "4" }, { "classes", "C1、C2、C3" } } << four
        << fourTexts("C1、C2、C3");
    // With subject 4 and no title, the subject words come from the subject number, and without
    // classes the default C1 to C5 list is used.
    QTest::newRow("subject 4 without a title names it")
        << Info { { "subject", "4" } } << four << fourTexts("C1、C2、C3、C4、C5");
    // A title with no subject replaces the subject words but keeps subject one's chapter names,
    // and the 2013最新 prefix disappears once a title is given.
    QTest::newRow("a title alone keeps subject one's chapters")
        << Info { { "title", "科目一（本校）" } } << QuestionCounts()
        << QStringList { "【小车类（科目一（本校））：0题（准驾车型：C1、C2、C3、C4、C5）】",
               "驾校科目一（本校）理论模拟考试系统",
               "驾校科目一（本校）理论模拟考试系统 - Vestrel软件",
               "驾驶理论考试系统【小车类 （科目一（本校））】",
               "驾校科目一（本校）理论模拟考试系统", "一、道路交通安全法律、法规和规章(0题)",
               "二、交通信号(0题)", "三、安全行车、文明驾驶基础知识(0题)",
               "四、机动车驾驶操作相关基础知识(0题)", "一、文字题(0题)", "二、图片题(0题)",
               "三、选择题(0题)", "四、判断题(0题)", "五、多选题(0题)" };
    // examMinutes and demo change no caption, so the texts equal those of a bank without tb_info.
    QTest::newRow("rules alone change no text") << Info { { "examMinutes", "30" }, { "demo", "1" } }
                                                << designed << subjectOneTexts(designed);
}

void TestCaptions::captions()
{
    QFETCH(Info, info);
    QFETCH(QuestionCounts, counts);
    QFETCH(QStringList, texts);
    const BankInfo bank(info);
    // Five single captions followed by the chapter and kind captions; kindCaptions needs only the
    // counts, not the bank info.
    const QStringList actual = QStringList { tikuCaption(bank, counts.questions), titleLine(bank),
        programTitle(bank), examWindowTitle(bank), boxTitle(bank) }
        + chapterCaptions(bank, counts) + kindCaptions(counts);
    QCOMPARE(actual, texts);
}

// The title line frames subject words, and never repeats a word of its frame
// that a whole title already holds.
void TestCaptions::titleLineFramesOnlySubjectWords_data()
{
    QTest::addColumn<Info>("info");
    QTest::addColumn<QString>("line");
    QTest::newRow("no title, no subject: the designed line")
        << Info() << "2013最新驾校科目一理论模拟考试系统";
    QTest::newRow("subject words are framed")
        << Info { { "title", "科目四" } } << "驾校科目四理论模拟考试系统";
    // A title that already begins with 驾校 is taken whole instead of being framed as 驾校…理论模拟考试系统.
    QTest::newRow("a class quiz beginning with 驾校 as it stands")
        << Info { { "title", "驾校随堂测验" } } << "驾校随堂测验";
    // Blanks are trimmed before the title is judged.
    QTest::newRow("blanks around a whole title go")
        << Info { { "title", "  驾校随堂测验 " } } << "驾校随堂测验";
    // 驾校 anywhere in the title, not only at its start, keeps the title unframed.
    QTest::newRow("a school's name holding 驾校")
        << Info { { "title", "东方驾校科目一练习" } } << "东方驾校科目一练习";
    // A title ending in 考试系统 also stands as it is.
    QTest::newRow("a whole title ending in 考试系统")
        << Info { { "title", "科目四安全文明考试系统" }, { "subject", "4" } }
        << "科目四安全文明考试系统";
    QTest::newRow("the designed line as a title")
        << Info { { "title", "2013最新驾校科目一理论模拟考试系统" } }
        << "2013最新驾校科目一理论模拟考试系统";
    // Only a title holding none of the frame's words is wrapped: 随堂测验 gains 驾校 in front and
    // 理论模拟考试系统 behind.
    QTest::newRow("words without the frame's are framed")
        << Info { { "title", "随堂测验" } } << "驾校随堂测验理论模拟考试系统";
}

void TestCaptions::titleLineFramesOnlySubjectWords()
{
    QFETCH(Info, info);
    QFETCH(QString, line);
    QCOMPARE(::titleLine(BankInfo(info)), line);
    // In every row the program title is the title line with the fixed software suffix appended.
    QCOMPARE(programTitle(BankInfo(info)), line + " - Vestrel软件");
}

QTEST_APPLESS_MAIN(TestCaptions)
#include "tst_captions.moc"

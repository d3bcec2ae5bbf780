// The texts that name the bank and count its questions, for a bank without
// tb_info (the designed texts with its own counts) and with one.
#include "core/bankinfo.h"
#include "core/captions.h"
#include "core/questioncounts.h"

#include <QTest>

namespace {

using Info = QMap<QString, QString>;

QuestionCounts designedCounts()
{
    QuestionCounts c;
    c.questions = 902;
    c.chapters[0] = 337;
    c.chapters[1] = 269;
    c.chapters[2] = 187;
    c.chapters[3] = 109;
    c.text = 450;
    c.picture = 452;
    c.choice = 547;
    c.trueFalse = 355;
    return c;
}

// The counts of the real-world bank beside the project.
QuestionCounts realCounts()
{
    QuestionCounts c = designedCounts();
    c.chapters[1] = 258;
    c.chapters[3] = 120;
    c.text = 663;
    c.picture = 239;
    c.choice = 561;
    c.trueFalse = 341;
    return c;
}

QuestionCounts subjectFourCounts()
{
    QuestionCounts c;
    c.questions = 120;
    c.chapters[0] = 40;
    c.chapters[1] = 30;
    c.chapters[2] = 30;
    c.chapters[3] = 20;
    c.text = 100;
    c.picture = 20;
    c.choice = 50;
    c.trueFalse = 50;
    c.multiple = 20;
    return c;
}

} // namespace

Q_DECLARE_METATYPE(QuestionCounts)

class TestCaptions : public QObject
{
    Q_OBJECT
private slots:
    void captions_data();
    void captions();
};

void TestCaptions::captions_data()
{
    QTest::addColumn<Info>("info");
    QTest::addColumn<QuestionCounts>("counts");
    QTest::addColumn<QStringList>("texts"); // lblTiku, title line, window, exam, 4 + 5 radios

    QTest::newRow("the designed bank: the designed texts")
        << Info() << designedCounts()
        << QStringList { "【小车类（科目一）：902题（准驾车型：C1、C2、C3、C4、C5）】",
               "2013最新驾校科目一理论模拟考试系统",
               "2013最新驾校科目一理论模拟考试系统 - Vestrel软件",
               "驾驶理论考试系统【小车类 （科目一）】", "一、道路交通安全法律、法规和规章(337题)",
               "二、交通信号(269题)", "三、安全行车、文明驾驶基础知识(187题)",
               "四、机动车驾驶操作相关基础知识(109题)", "一、文字题(450题)", "二、图片题(452题)",
               "三、选择题(547题)", "四、判断题(355题)", "五、多选题(0题)" };
    QTest::newRow("the real-world bank: its own counts")
        << Info() << realCounts()
        << QStringList { "【小车类（科目一）：902题（准驾车型：C1、C2、C3、C4、C5）】",
               "2013最新驾校科目一理论模拟考试系统",
               "2013最新驾校科目一理论模拟考试系统 - Vestrel软件",
               "驾驶理论考试系统【小车类 （科目一）】", "一、道路交通安全法律、法规和规章(337题)",
               "二、交通信号(258题)", "三、安全行车、文明驾驶基础知识(187题)",
               "四、机动车驾驶操作相关基础知识(120题)", "一、文字题(663题)", "二、图片题(239题)",
               "三、选择题(561题)", "四、判断题(341题)", "五、多选题(0题)" };
    QTest::newRow("subject four with its title and classes")
        << Info { { "title", "科目四" }, { "subject", "4" }, { "classes", "C1、C2、C3" } }
        << subjectFourCounts()
        << QStringList { "【小车类（科目四）：120题（准驾车型：C1、C2、C3）】",
               "驾校科目四理论模拟考试系统", "驾校科目四理论模拟考试系统 - Vestrel软件",
               "驾驶理论考试系统【小车类 （科目四）】", "一、安全行车、文明驾驶常识(40题)",
               "二、道路交通信号综合应用(30题)", "三、恶劣气候和复杂道路驾驶常识(30题)",
               "四、紧急避险与事故处置常识(20题)", "一、文字题(100题)", "二、图片题(20题)",
               "三、选择题(50题)", "四、判断题(50题)", "五、多选题(20题)" };
    QTest::newRow("subject 4 without a title names it")
        << Info { { "subject", "4" } } << subjectFourCounts()
        << QStringList { "【小车类（科目四）：120题（准驾车型：C1、C2、C3、C4、C5）】",
               "驾校科目四理论模拟考试系统", "驾校科目四理论模拟考试系统 - Vestrel软件",
               "驾驶理论考试系统【小车类 （科目四）】", "一、安全行车、文明驾驶常识(40题)",
               "二、道路交通信号综合应用(30题)", "三、恶劣气候和复杂道路驾驶常识(30题)",
               "四、紧急避险与事故处置常识(20题)", "一、文字题(100题)", "二、图片题(20题)",
               "三、选择题(50题)", "四、判断题(50题)", "五、多选题(20题)" };
    QTest::newRow("a title alone keeps subject one's chapters")
        << Info { { "title", "科目一（本校）" } } << QuestionCounts()
        << QStringList { "【小车类（科目一（本校））：0题（准驾车型：C1、C2、C3、C4、C5）】",
               "驾校科目一（本校）理论模拟考试系统",
               "驾校科目一（本校）理论模拟考试系统 - Vestrel软件",
               "驾驶理论考试系统【小车类 （科目一（本校））】",
               "一、道路交通安全法律、法规和规章(0题)", "二、交通信号(0题)",
               "三、安全行车、文明驾驶基础知识(0题)", "四、机动车驾驶操作相关基础知识(0题)",
               "一、文字题(0题)", "二、图片题(0题)", "三、选择题(0题)", "四、判断题(0题)",
               "五、多选题(0题)" };
    QTest::newRow("rules alone change no text")
        << Info { { "examMinutes", "30" }, { "demo", "1" } } << designedCounts()
        << QStringList { "【小车类（科目一）：902题（准驾车型：C1、C2、C3、C4、C5）】",
               "2013最新驾校科目一理论模拟考试系统",
               "2013最新驾校科目一理论模拟考试系统 - Vestrel软件",
               "驾驶理论考试系统【小车类 （科目一）】", "一、道路交通安全法律、法规和规章(337题)",
               "二、交通信号(269题)", "三、安全行车、文明驾驶基础知识(187题)",
               "四、机动车驾驶操作相关基础知识(109题)", "一、文字题(450题)", "二、图片题(452题)",
               "三、选择题(547题)", "四、判断题(355题)", "五、多选题(0题)" };
}

void TestCaptions::captions()
{
    QFETCH(Info, info);
    QFETCH(QuestionCounts, counts);
    QFETCH(QStringList, texts);
    const BankInfo bank(info);
    const QStringList actual = QStringList { tikuCaption(bank, counts.questions), titleLine(bank),
        mainWindowTitle(bank), examWindowTitle(bank) }
        + chapterCaptions(bank, counts) + kindCaptions(counts);
    QCOMPARE(actual, texts);
}

QTEST_APPLESS_MAIN(TestCaptions)
#include "tst_captions.moc"

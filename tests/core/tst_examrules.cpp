// The exam's rules without a window: countdown, score, result texts and the
// notice button's place.
#include "core/cardtext.h"
#include "core/examrules.h"

#include <QTest>

class TestExamRules : public QObject
{
    Q_OBJECT
private slots:
    void countdownStep_data();
    void countdownStep();
    void countdownRefusesNonTimes_data();
    void countdownRefusesNonTimes();
    void score_data();
    void score();
    void resultText_data();
    void resultText();
    void noticeButton_data();
    void noticeButton();
};

void TestExamRules::countdownStep_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("next");
    QTest::newRow("first tick of an exam") << "45:00"
                                           << "44:59";
    QTest::newRow("within a minute") << "30:42"
                                     << "30:41";
    QTest::newRow("minute boundary") << "10:00"
                                     << "09:59";
    QTest::newRow("last second") << "00:01"
                                 << "00:00";
    QTest::newRow("single digits read as a time") << "5:7"
                                                  << "05:06";
    QTest::newRow("before midnight comes 23:59:59") << "00:00"
                                                    << "59:59";
}

void TestExamRules::countdownStep()
{
    QFETCH(QString, caption);
    QFETCH(QString, next);
    QCOMPARE(::countdownStep(caption), next);
}

void TestExamRules::countdownRefusesNonTimes_data()
{
    QTest::addColumn<QString>("caption");
    QTest::newRow("empty") << "";
    QTest::newRow("no seconds") << "45";
    QTest::newRow("sixty minutes") << "60:00";
    QTest::newRow("sixty seconds") << "00:60";
    QTest::newRow("letters") << "ab:cd";
    QTest::newRow("trailing blank") << "45:00 ";
    QTest::newRow("with hours") << "00:45:00";
}

void TestExamRules::countdownRefusesNonTimes()
{
    QFETCH(QString, caption);
    try {
        ::countdownStep(caption);
        QFAIL("no error");
    } catch (const std::exception &e) {
        QCOMPARE(QString::fromUtf8(e.what()), "'00:" + caption + "' is not a valid time");
    }
}

void TestExamRules::score_data()
{
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<int>("score");
    const QString right = examCellText("1", "12", CardMark::Right);
    const QString wrong = examCellText("2", "13", CardMark::Wrong);
    const QString open = examCellText("3", "14");
    QTest::newRow("nothing answered") << QStringList { open, open, QString() } << 0;
    QTest::newRow("right and wrong") << QStringList { right, wrong, right, open } << 2;
    QTest::newRow("only wrong") << QStringList { wrong, wrong } << 0;
    QTest::newRow("empty cells of a small paper")
        << QStringList { right, QString(), QString() } << 1;
    QTest::newRow("a full paper right") << QStringList(100, right) << 100;
}

void TestExamRules::score()
{
    QFETCH(QStringList, cells);
    QFETCH(int, score);
    QCOMPARE(examScore(cells), score);
}

void TestExamRules::resultText_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("text");
    const QString pass = "\r\r考试通过了,Vestrel软件代表全国人民祝贺您!继续保持哦!!";
    const QString fail = "\r\r革命尚未成功同志仍需努力!";
    QTest::newRow("0 fails") << 0 << "OMG!   您本次考试得分:0" + fail;
    QTest::newRow("89 fails") << 89 << "OMG!   您本次考试得分:89" + fail;
    QTest::newRow("90 passes") << 90 << "恭喜您!您本次考试得分:90" + pass;
    QTest::newRow("100 passes") << 100 << "恭喜您!您本次考试得分:100" + pass;
}

void TestExamRules::resultText()
{
    QFETCH(int, score);
    QFETCH(QString, text);
    QCOMPARE(examResultText(score), text);
    QCOMPARE(examPassed(score), score >= 90);
}

void TestExamRules::noticeButton_data()
{
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QPoint>("pos");
    QTest::newRow("designed size, half height to even below")
        << QSize(856, 657) << QPoint(498, 363);
    QTest::newRow("halves to even above") << QSize(855, 659) << QPoint(498, 365);
    QTest::newRow("odd width, even neighbour below") << QSize(857, 658) << QPoint(498, 364);
    QTest::newRow("maximised on 1920x1050") << QSize(1920, 1050) << QPoint(1030, 560);
    QTest::newRow("offscreen screen") << QSize(800, 600) << QPoint(470, 335);
}

void TestExamRules::noticeButton()
{
    QFETCH(QSize, outer);
    QFETCH(QPoint, pos);
    QCOMPARE(noticeButtonPos(outer), pos);
}

QTEST_APPLESS_MAIN(TestExamRules)
#include "tst_examrules.moc"

// How the readiness figure is presented: its level (and so its colour) by
// the figure as shown, and the sentence on what it rests on.
#include "core/progress.h"
#include "core/readinesswords.h"

#include <QTest>

// Registers the level enum so that it can be a column of the data table.
Q_DECLARE_METATYPE(ReadinessLevel)

class TestReadinessWords : public QObject
{
    Q_OBJECT
private slots:
    void level_data();
    void level();
    void basis_data();
    void basis();
};

void TestReadinessWords::level_data()
{
    QTest::addColumn<double>("chance");
    QTest::addColumn<bool>("enough");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<ReadinessLevel>("level");
    // Every row made by this helper has enough answers; only the last row is built without it.
    auto row = [](const char *name, double chance, const char *shown, ReadinessLevel level) {
        QTest::newRow(name) << chance << true << QString(shown) << level;
    };
    // Below one percent the text reads <1% instead of a rounded 0%.
    row("nothing", 0.0, "<1%", ReadinessLevel::Low);
    row("3%, as after an 83% record", 0.03, "3%", ReadinessLevel::Low);
    row("49.4% shows 49%", 0.494, "49%", ReadinessLevel::Low);
    // The colour follows the number the learner reads.
    row("49.9% shows 50%", 0.499, "50%", ReadinessLevel::Middle);
    row("50%", 0.5, "50%", ReadinessLevel::Middle);
    row("79.4% shows 79%", 0.794, "79%", ReadinessLevel::Middle);
    row("79.9% shows 80%", 0.799, "80%", ReadinessLevel::High);
    row("80%", 0.8, "80%", ReadinessLevel::High);
    row("all but sure", 0.999, ">99%", ReadinessLevel::High);
    // Without enough answers the text is the shortage message and the level Unknown, whatever the
    // chance.
    QTest::newRow("too few answers") << 0.9 << false << "数据不足" << ReadinessLevel::Unknown;
}

void TestReadinessWords::level()
{
    QFETCH(double, chance);
    QFETCH(bool, enough);
    QFETCH(QString, shown);
    QFETCH(ReadinessLevel, level);
    Readiness r;
    r.chance = chance;
    r.enough = enough;
    // The count of answers agrees with enough, so no row holds a record that contradicts itself.
    r.answers = enough ? kReadinessMinimumAnswers : 0;
    QCOMPARE(readinessText(r), shown);
    QCOMPARE(readinessLevel(r), level);
}

void TestReadinessWords::basis_data()
{
    QTest::addColumn<int>("answers");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("passMark");
    QTest::addColumn<QString>("text");
    // 996 of 1200 is 83%, below the 90% the pass needs, so the closing sentence on a low chance is
    // added.
    QTest::newRow("83% right, 90 of 100 needed")
        << 1200 << 996 << 100 << 100 << 90
        << "依据您的1200次作答，其中答对83%。及格要答对100题中的90题（90%）。"
           "您的正确率低于及格所需，所以通过的概率低。";
    QTest::newRow("95% right")
        << 400 << 380 << 100 << 100 << 90
        << "依据您的400次作答，其中答对95%。及格要答对100题中的90题（90%）。";
    // Exactly 90% is not below the pass share, so no closing sentence follows.
    QTest::newRow("exactly the pass share")
        << 100 << 90 << 100 << 100 << 90
        << "依据您的100次作答，其中答对90%。及格要答对100题中的90题（90%）。";
    // With 50 questions worth 100 points the pass is stated in points; 240 of 300 is 80%, below
    // 90%.
    QTest::newRow("two points a question")
        << 300 << 240 << 50 << 100 << 90
        << "依据您的300次作答，其中答对80%。及格要在50题中得到90分（满分100分，90%）。"
           "您的正确率低于及格所需，所以通过的概率低。";
    // With no questions the pass clause is left out.
    QTest::newRow("a bank without questions: no pass to name")
        << 60 << 30 << 0 << 0 << 0 << "依据您的60次作答，其中答对50%。";
    // Below the minimum only the count of answers is given, with the number still needed.
    QTest::newRow("too few answers")
        << 12 << 12 << 100 << 100 << 90 << "依据您的12次作答：至少50次作答才能估计";
}

void TestReadinessWords::basis()
{
    QFETCH(int, answers);
    QFETCH(int, right);
    QFETCH(int, questions);
    QFETCH(int, points);
    QFETCH(int, passMark);
    QFETCH(QString, text);
    Readiness r;
    r.answers = answers;
    // enough is derived here from kReadinessMinimumAnswers, as the rows give only counts.
    r.enough = answers >= kReadinessMinimumAnswers;
    ReadinessBasis basis;
    basis.answers = answers;
    basis.right = right;
    basis.plan.questions = questions;
    basis.plan.points = points;
    basis.plan.passMark = passMark;
    QCOMPARE(readinessBasisText(r, basis), text);
}

QTEST_APPLESS_MAIN(TestReadinessWords)
#include "tst_readinesswords.moc"

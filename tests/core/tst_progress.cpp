// What the learner's record says without the bank: readiness from made-up
// records whose answer is known, the counts, and progress by chapter and kind.
#include "core/bankinfo.h"
#include "core/examrules.h"
#include "core/progress.h"

#include <QTest>
#include <tuple>

namespace {

// n questions answered `tries` times each, `right` of them right; chapters
// cycle 1..4, odd ids choice and even ids true/false, every third a picture.
QVector<QuestionHistory> histories(int n, int tries, int right)
{
    QVector<QuestionHistory> all;
    for (int id = 1; id <= n; ++id) {
        QuestionHistory h;
        h.id = QString::number(id);
        h.chapter = QString::number((id - 1) % 4 + 1);
        h.testCategory = id % 3 == 0 ? "2" : "1";
        h.testType = id % 2 ? "1" : "2";
        h.tries = tries;
        h.right = right;
        h.lastRight = tries > 0 && right == tries;
        all.append(h);
    }
    return all;
}

} // namespace

class TestProgress : public QObject
{
    Q_OBJECT
private slots:
    void readiness_data();
    void readiness();
    void readinessOfAMixedPaper();
    void counts();
    void groups();
};

void TestProgress::readiness_data()
{
    QTest::addColumn<int>("tries");
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    // 902 questions; the described paper of 100, pass 90.
    QTest::newRow("all right") << 3 << 3 << ">99%" << 0.99 << 1.0;
    QTest::newRow("all wrong") << 3 << 0 << "<1%" << 0.0 << 0.01;
    // Nine in ten right per question: P(Binomial(100, 0.9) >= 90) ~ 0.58.
    QTest::newRow("nine in ten") << 10 << 9 << "" << 0.4 << 0.7;
    QTest::newRow("never answered") << 0 << 0 << "数据不足" << 0.0 << 1.0;
}

void TestProgress::readiness()
{
    QFETCH(int, tries);
    QFETCH(int, right);
    QFETCH(QString, shown);
    QFETCH(double, low);
    QFETCH(double, high);
    const Readiness r = readinessFor(histories(902, tries, right), examRules({}));
    QCOMPARE(r.answers, 902 * tries);
    QCOMPARE(r.enough, tries > 0);
    QVERIFY2(r.chance >= low && r.chance <= high, qPrintable(QString::number(r.chance)));
    if (!shown.isEmpty())
        QCOMPARE(readinessText(r), shown);
    else
        QCOMPARE(readinessText(r), QString("%1%").arg(qRound(r.chance * 100)));
}

void TestProgress::readinessOfAMixedPaper()
{
    // A paper of 10 true/false and 10 choice questions, 1 point each, drawn
    // from each kind's own pool: the true/false questions all but sure, the
    // choice questions all but hopeless. Pass 10 needs the true/false part
    // alone; pass 11 also a choice question.
    QVector<QuestionHistory> all = histories(100, 200, 200);
    for (QuestionHistory &h : all)
        if (h.testType == "1")
            h.right = 0;
    for (const auto &[passScore, low, high] :
        { std::tuple { "10", 0.9, 1.0 }, std::tuple { "11", 0.0, 0.1 } }) {
        const ExamRules rules = examRules(BankInfo(QMap<QString, QString> {
            { "examTrueFalse", "10" }, { "examChoice", "10" }, { "passScore", passScore } }));
        QVERIFY(rules.mixed);
        const Readiness r = readinessFor(all, rules);
        QVERIFY2(r.chance >= low && r.chance <= high, qPrintable(QString::number(r.chance)));
    }
    // Too few answers: no figure, whatever the chance.
    QVector<QuestionHistory> few = histories(100, 0, 0);
    few[0].tries = kReadinessMinimumAnswers - 1;
    QCOMPARE(readinessText(readinessFor(few, examRules({}))), QString("数据不足"));
}

void TestProgress::counts()
{
    QVector<QuestionHistory> all = histories(10, 0, 0);
    all[0].tries = 2; // right once, wrong last
    all[0].right = 1;
    all[1].tries = 1; // right
    all[1].right = 1;
    all[1].lastRight = true;
    all[2].tries = 3; // wrong every time
    const AnswerCounts c = answerCounts(all);
    QCOMPARE(c.answered, 3);
    QCOMPARE(c.never, 7);
    QCOMPARE(c.wrongLast, 2);
    QCOMPARE(c.answers, 6);
}

void TestProgress::groups()
{
    QVector<QuestionHistory> all = histories(8, 0, 0);
    all[0].tries = 2; // chapter 1, choice, text
    all[0].right = 1;
    all[5].tries = 4; // chapter 2, true/false, picture
    all[5].right = 4;
    const QVector<GroupProgress> chapters = chapterProgress(all, { "a", "b", "c", "d" });
    QCOMPARE(chapters.size(), 4);
    QCOMPARE(chapters[0].name, QString("a"));
    QCOMPARE(chapters[0].questions, 2);
    QCOMPARE(chapters[0].tried, 1);
    QCOMPARE(chapters[0].rightShare(), 0.5);
    QCOMPARE(chapters[1].rightShare(), 1.0);
    QCOMPARE(chapters[2].answers, 0);
    QCOMPARE(chapters[2].rightShare(), 0.0);
    // No multiple-answer questions: four kinds.
    const QVector<GroupProgress> kinds = kindProgress(all);
    QCOMPARE(kinds.size(), 4);
    QCOMPARE(kinds[0].answers, 2); // text
    QCOMPARE(kinds[1].answers, 4); // picture
    QCOMPARE(kinds[2].right, 1); // choice
    QCOMPARE(kinds[3].right, 4); // true/false
    all[1].testType = "3";
    QCOMPARE(kindProgress(all).size(), 5);
}

QTEST_MAIN(TestProgress)
#include "tst_progress.moc"

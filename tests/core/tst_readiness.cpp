#include "core/readiness.h"

#include <QTest>
#include <cmath>
#include <numeric>

namespace {

double binomial(int n, int k)
{
    return std::exp(std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0));
}

// A pool of n questions that each have this record.
QVector<double> poolOf(int n, QuestionRecord record, const QVector<QuestionRecord> &all)
{
    return QVector<double>(n, questionChance(record, overallRate(all)));
}

} // namespace

class TestReadiness : public QObject
{
    Q_OBJECT
private slots:
    void drawingWithoutRepetitionIsHypergeometric();
    void chancesFromRecords_data();
    void chancesFromRecords();
    void pointsAndSeveralParts();
    void aPartLargerThanItsPool();
};

void TestReadiness::drawingWithoutRepetitionIsHypergeometric()
{
    // Five sure questions and five hopeless ones; four drawn.
    PaperPart part { { 1, 0, 1, 0, 1, 0, 1, 0, 1, 0 }, 4, 1 };
    const QVector<double> dist = rightAnswersDistribution(part);
    QCOMPARE(dist.size(), 5);
    for (int k = 0; k <= 4; ++k) {
        const double expected = binomial(5, k) * binomial(5, 4 - k) / binomial(10, 4);
        QVERIFY2(std::abs(dist[k] - expected) < 1e-12, qPrintable(QString::number(k)));
    }
    QVERIFY(std::abs(std::accumulate(dist.begin(), dist.end(), 0.0) - 1) < 1e-12);
}

void TestReadiness::chancesFromRecords_data()
{
    QTest::addColumn<int>("tries");
    QTest::addColumn<int>("right");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    // 902 questions, each answered `tries` times; a paper of 100, pass 90.
    QTest::newRow("all right") << 5 << 5 << 0.99 << 1.0;
    QTest::newRow("all wrong") << 5 << 0 << 0.0 << 0.01;
    // P(Binomial(100, 0.9) >= 90) is about 0.58: around one half.
    QTest::newRow("nine in ten right") << 10 << 9 << 0.45 << 0.7;
    QTest::newRow("four in five right") << 10 << 8 << 0.0 << 0.01;
}

void TestReadiness::chancesFromRecords()
{
    QFETCH(int, tries);
    QFETCH(int, right);
    QFETCH(double, low);
    QFETCH(double, high);
    const QVector<QuestionRecord> records(902, QuestionRecord { tries, right });
    const double chance = passChance({ { poolOf(902, { tries, right }, records), 100, 1 } }, 90);
    QVERIFY2(chance >= low && chance <= high, qPrintable(QString::number(chance)));
}

void TestReadiness::pointsAndSeveralParts()
{
    // A subject-four paper: 50 questions of 2 points from three pools, pass 90:
    // at most five wrong answers.
    const QVector<PaperPart> parts { { QVector<double>(300, 1.0), 20, 2 },
        { QVector<double>(400, 1.0), 22, 2 }, { QVector<double>(100, 0.5), 8, 2 } };
    // Right answers on the 8 multiple-answer questions: P(Binomial(8, 0.5) >= 3).
    double expected = 0;
    for (int k = 3; k <= 8; ++k)
        expected += binomial(8, k) / 256.0;
    QVERIFY(std::abs(passChance(parts, 90) - expected) < 1e-9);
    QCOMPARE(passChance(parts, 0), 1.0);
    QCOMPARE(passChance(parts, 101), 0.0);
}

void TestReadiness::aPartLargerThanItsPool()
{
    // 30 sure questions where the rules ask for 100: the whole pool is drawn.
    const QVector<double> dist = rightAnswersDistribution({ QVector<double>(30, 1.0), 100, 1 });
    QCOMPARE(dist.size(), 31);
    QCOMPARE(dist.last(), 1.0);
    // A record of one answer leans on the overall rate.
    const double overall = overallRate({ { 10, 10 }, { 1, 0 } });
    QVERIFY(questionChance({ 1, 0 }, overall) > 0.5);
    QCOMPARE(questionChance({ 0, 0 }, overall), overall);
}

QTEST_GUILESS_MAIN(TestReadiness)
#include "tst_readiness.moc"

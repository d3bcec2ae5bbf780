/*
 * Tests the pass-chance model against figures worked out independently. Each question's chance
 * comes from its answer record through questionChance, which leans on overallRate of all records.
 * rightAnswersDistribution spreads the right answers of one part drawn without repetition, and
 * passChance combines parts of given points against a pass score. approximatePassChance takes the
 * pools as chance-and-points pairs with separate draw counts and must agree with the exact figure
 * within 0.015. The helpers below work in log-gamma so that binomial terms for large n stay
 * finite.
 */
#include "core/readiness.h"

#include <QTest>
#include <cmath>
#include <numeric>

namespace {

// C(n, k) as exp(lnΓ(n+1) − lnΓ(k+1) − lnΓ(n−k+1)): no factorial overflow, but a floating result,
// so C(10, 4) comes back as 210 only within rounding.
double binomial(int n, int k)
{
    return std::exp(std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0));
}

// A pool of n questions that each have this record.
QVector<double> poolOf(int n, QuestionRecord record, const QVector<QuestionRecord> &all)
{
    // All n questions get the same chance, computed once from the record and the overall rate of
    // every record.
    return QVector<double>(n, questionChance(record, overallRate(all)));
}

// P(Binomial(n, p) >= k), summed exactly.
double binomialTail(int n, double p, int k)
{
    double tail = 0;
    // Each term is the probability of exactly j right, taken in logs; log1p(-p) keeps log(1 − p)
    // accurate when p is small, and a k above n leaves the sum at 0.
    for (int j = std::max(k, 0); j <= n; ++j)
        tail += std::exp(std::lgamma(n + 1.0) - std::lgamma(j + 1.0) - std::lgamma(n - j + 1.0)
            + j * std::log(p) + (n - j) * std::log1p(-p));
    return tail;
}

// A pool whose questions take the chances in turn.
QVector<double> mixedPool(int n, const QVector<double> &chances)
{
    QVector<double> pool;
    for (int i = 0; i < n; ++i)
        pool.append(chances.at(i % chances.size()));
    return pool;
}

// Pairs every chance with its part's points, the form approximatePassChance takes; the draw counts
// reach it separately.
QVector<QVector<ScoredChance>> scoredPools(const QVector<PaperPart> &parts)
{
    QVector<QVector<ScoredChance>> pools;
    for (const PaperPart &part : parts) {
        QVector<ScoredChance> pool;
        for (const double chance : part.chances)
            pool.append({ chance, part.points });
        pools.append(pool);
    }
    return pools;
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
    void approximationAgreesWithTheExactFigure_data();
    void approximationAgreesWithTheExactFigure();
    void largePapersAreApproximated_data();
    void largePapersAreApproximated();
};

void TestReadiness::drawingWithoutRepetitionIsHypergeometric()
{
    // Five sure questions and five hopeless ones; four drawn.
    PaperPart part { { 1, 0, 1, 0, 1, 0, 1, 0, 1, 0 }, 4, 1 };
    const QVector<double> dist = rightAnswersDistribution(part);
    // One entry for each possible count of right answers, 0 to 4: the draw plus one.
    QCOMPARE(dist.size(), 5);
    for (int k = 0; k <= 4; ++k) {
        // Right answers equal the sure questions drawn, so P(k) = C(5, k)·C(5, 4−k)/C(10, 4); for
        // k = 2 that is 100/210 ≈ 0.476.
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
    // With chances near 0.8, 90 right lies 2.5 standard deviations (√(100·0.8·0.2) = 4) above the
    // mean of 80, so the chance stays under 1%.
    QTest::newRow("four in five right") << 10 << 8 << 0.0 << 0.01;
}

void TestReadiness::chancesFromRecords()
{
    QFETCH(int, tries);
    QFETCH(int, right);
    QFETCH(double, low);
    QFETCH(double, high);
    const QVector<QuestionRecord> records(902, QuestionRecord { tries, right });
    // One part: the 902-question pool, 100 drawn, one point each, pass 90.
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
    // The 42 sure questions always give 84 points, so passing needs 3 of the 8 even-chance
    // questions: (256 − 1 − 8 − 28)/256 = 219/256 ≈ 0.855.
    for (int k = 3; k <= 8; ++k)
        expected += binomial(8, k) / 256.0;
    QVERIFY(std::abs(passChance(parts, 90) - expected) < 1e-9);
    // Pass 0 is always met; 101 lies above the 50 × 2 = 100 points on offer, so it never is.
    QCOMPARE(passChance(parts, 0), 1.0);
    QCOMPARE(passChance(parts, 101), 0.0);
}

void TestReadiness::aPartLargerThanItsPool()
{
    // 30 sure questions where the rules ask for 100: the whole pool is drawn.
    const QVector<double> dist = rightAnswersDistribution({ QVector<double>(30, 1.0), 100, 1 });
    // Drawing 100 from 30 takes all 30, so there are 31 outcomes and all the weight sits on 30
    // right.
    QCOMPARE(dist.size(), 31);
    QCOMPARE(dist.last(), 1.0);
    // A record of one answer leans on the overall rate.
    const double overall = overallRate({ { 10, 10 }, { 1, 0 } });
    // A single wrong answer does not pull the question below one half because it leans on the
    // overall rate; with no answers the chance is that rate itself.
    QVERIFY(questionChance({ 1, 0 }, overall) > 0.5);
    QCOMPARE(questionChance({ 0, 0 }, overall), overall);
}

using Parts = QVector<PaperPart>;
// Registers the alias so that QTest can hold a list of parts in a data column.
Q_DECLARE_METATYPE(Parts)

void TestReadiness::approximationAgreesWithTheExactFigure_data()
{
    QTest::addColumn<Parts>("parts");
    QTest::addColumn<int>("passScore");
    QTest::newRow("the described paper, even chances")
        << Parts { { QVector<double>(902, 0.9), 100, 1 } } << 90;
    QTest::newRow("the described paper, uneven chances")
        << Parts { { mixedPool(902, { 0.99, 0.95, 0.7, 0.9, 0.85 }), 100, 1 } } << 90;
    QTest::newRow("a weak learner")
        << Parts { { mixedPool(902, { 0.5, 0.9, 0.8 }), 100, 1 } } << 80;
    // A pass of 100 needs every drawn question right, the far end of the tail.
    QTest::newRow("almost sure") << Parts { { mixedPool(902, { 0.99, 1.0 }), 100, 1 } } << 100;
    // 150 drawn from 150: only the answers vary, not the questions on the paper.
    QTest::newRow("the whole pool drawn")
        << Parts { { mixedPool(150, { 0.95, 0.6, 0.85 }), 150, 1 } } << 125;
    QTest::newRow("three parts of two points") << Parts { { mixedPool(300, { 0.95, 0.9 }), 20, 2 },
        { mixedPool(400, { 0.9, 0.98, 0.8 }), 22, 2 }, { mixedPool(100, { 0.7, 0.5 }), 8, 2 } }
                                               << 90;
}

void TestReadiness::approximationAgreesWithTheExactFigure()
{
    QFETCH(Parts, parts);
    QFETCH(int, passScore);
    // approximatePassChance takes the draw counts apart from the pools, so they are gathered here
    // in part order.
    QVector<int> draws;
    for (const PaperPart &part : parts)
        draws.append(part.draw);
    const double exact = passChance(parts, passScore);
    const double approximate = approximatePassChance(scoredPools(parts), draws, passScore);
    // The agreement asked for is absolute, within 0.015 of probability.
    QVERIFY2(std::abs(approximate - exact) < 0.015,
        qPrintable(QString("%1 against %2").arg(approximate).arg(exact)));
}

void TestReadiness::largePapersAreApproximated_data()
{
    QTest::addColumn<int>("pool");
    QTest::addColumn<int>("draw");
    QTest::addColumn<double>("chance");
    QTest::addColumn<int>("passScore");
    // Even chances: the paper's right answers are binomial however it is drawn.
    QTest::newRow("20,000 questions, a paper of 1,000") << 20000 << 1000 << 0.9 << 900;
    // The whole bank of 20,000 at 0.95 puts the mean of 19,000 right on the pass score.
    QTest::newRow("a paper of the whole bank") << 20000 << 20000 << 0.95 << 19000;
    QTest::newRow("1,000,000 questions, the described paper") << 1000000 << 100 << 0.9 << 90;
    QTest::newRow("1,000,000 questions, an easy pass") << 1000000 << 100 << 0.95 << 85;
}

void TestReadiness::largePapersAreApproximated()
{
    QFETCH(int, pool);
    QFETCH(int, draw);
    QFETCH(double, chance);
    QFETCH(int, passScore);
    // One part of one point a question, the pool all at the same chance, drawn at sizes far beyond
    // the other tests.
    const double figure = passChance({ { QVector<double>(pool, chance), draw, 1 } }, passScore);
    const double exact = binomialTail(draw, chance, passScore);
    QVERIFY2(std::abs(figure - exact) < 0.015,
        qPrintable(QString("%1 against %2").arg(figure).arg(exact)));
}

// Runs with a QCoreApplication only; nothing here needs widgets.
QTEST_GUILESS_MAIN(TestReadiness)
#include "tst_readiness.moc"

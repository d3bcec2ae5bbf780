#include "core/memoryfit.h"

#include <QTest>

#include <random>

// Fitting the memory model to a learner's answers: made-up learners whose
// answers follow the model with other parameters than the defaults.
namespace {

// Each question answered on the given days, right with the model's chance.
QVector<QVector<RecalledAnswer>> answersOf(
    const MemoryParameters &truth, int questions, const QVector<int> &days)
{
    std::mt19937 random(3);
    QVector<QVector<RecalledAnswer>> histories;
    const QDate first(2026, 2, 1);
    for (int q = 0; q < questions; ++q) {
        QVector<RecalledAnswer> answers;
        Memory m;
        int last = 0;
        for (int day : days) {
            const double chance = m.isNew() ? 0.5 : recallChance(truth, day - last, m.stability);
            const bool right = std::uniform_real_distribution<double>(0, 1)(random) < chance;
            answers.append({ first.addDays(day + q % 3), right });
            m = memoryAfter(truth, m, day - last, right ? RecallRating::Good : RecallRating::Again);
            last = day;
        }
        histories.append(answers);
    }
    return histories;
}

} // namespace

class TestMemoryFit : public QObject
{
    Q_OBJECT
private slots:
    void fewAnswersKeepTheDefaults();
    void aForgetfulLearnerIsFitted();
};

void TestMemoryFit::fewAnswersKeepTheDefaults()
{
    const MemoryFit fit = fitMemory(answersOf(MemoryParameters::defaults(), 40, { 0, 3, 9 }));
    QVERIFY(fit.answers < kFitMinimumAnswers);
    QVERIFY(!fit.fitted);
    QCOMPARE(fit.parameters.w, MemoryParameters::defaults().w);
    QVERIFY(!fitMemory({}).fitted);
}

void TestMemoryFit::aForgetfulLearnerIsFitted()
{
    // Forgets four times faster after a first right answer, and decays more.
    MemoryParameters truth = MemoryParameters::defaults();
    truth.w[2] /= 4;
    truth.w[20] = 0.5;
    const QVector<QVector<RecalledAnswer>> answers = answersOf(truth, 300, { 0, 2, 6, 15 });
    const MemoryFit fit = fitMemory(answers);
    QVERIFY(fit.answers >= kFitMinimumAnswers);
    QVERIFY(fit.fitted);
    QVERIFY(fit.logLossAfter < fit.logLossBefore);
    // The first right answer's stability moves towards the truth.
    QVERIFY2(fit.parameters.w[2] < MemoryParameters::defaults().w[2],
        qPrintable(QString::number(fit.parameters.w[2])));
}

QTEST_GUILESS_MAIN(TestMemoryFit)
#include "tst_memoryfit.moc"

// drvsimulate: simulated learners practise the real-world bank for 30 days,
// 100 answers a day, each with one way of practising, and sit a mock exam
// every evening. Their memory follows a hidden model that is not the
// program's (hiddenlearner.h). Prints, for each way, the answers needed until
// a learner's true chance of passing reaches 90 %, and how well the
// program's readiness figure predicts the simulated exams. `make simulate`.
#include "hiddenlearner.h"
#include "strategies.h"

#include "core/memoryfit.h"
#include "core/readiness.h"

#include <QDate>
#include <QFileInfo>
#include <QString>
#include <QVector>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numeric>

namespace {

constexpr int kDays = 30;
constexpr int kAnswersADay = 100;
const int kLearners = qEnvironmentVariableIntValue("DRV_SIMULATE_LEARNERS") > 0
    ? qEnvironmentVariableIntValue("DRV_SIMULATE_LEARNERS")
    : 60;
constexpr int kPaper = 100;
constexpr int kPassMark = 90;
constexpr double kTargetChance = 0.9;
const QDate kFirstDay(2026, 1, 5);

struct BankQuestion
{
    int id = 0;
    int chapter = 0;
    int options = 4;
};

QVector<BankQuestion> readBank(const QString &path)
{
    QVector<BankQuestion> bank;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr)
        != SQLITE_OK) {
        sqlite3_close(db);
        return bank;
    }
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(
            db, "SELECT id, bigCategory, testType FROM tb_test ORDER BY id", -1, &st, nullptr)
        == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW)
            bank.append({ sqlite3_column_int(st, 0), sqlite3_column_int(st, 1),
                sqlite3_column_int(st, 2) == 2 ? 2 : 4 });
    sqlite3_finalize(st);
    sqlite3_close(db);
    return bank;
}

QString bankPath(int argc, char **argv)
{
    if (argc > 1)
        return QString::fromLocal8Bit(argv[1]);
    const QByteArray dir = qgetenv("DRV_REALBANK_DIR");
    return (dir.isEmpty() ? QStringLiteral(DRV_SOURCE_DIR "/../shared/realbank")
                          : QString::fromLocal8Bit(dir))
        + QStringLiteral("/drv2013.db");
}

// The chance of passing a paper of kPaper drawn from questions of these
// chances. The same figure as the program's exact one to about a point, in
// linear time: the simulation asks for it tens of thousands of times.
double paperPassChance(const QVector<double> &chances)
{
    QVector<ScoredChance> pool;
    pool.reserve(chances.size());
    for (double c : chances)
        pool.append({ c, 1 });
    return approximatePassChance({ pool }, { kPaper }, kPassMark);
}

// The program's figure: the memory model fitted to the learner's answers;
// each question's chance on the exam day from its memory, never below a
// guess; a question never answered at the learner's rate of right first
// answers.
double predictedChance(
    const ProgramRecord &record, const QVector<BankQuestion> &bank, QDate examDay)
{
    const MemoryParameters p = fitMemory(record.histories).parameters;
    const double firstTry = (record.firstRights + 1.0) / (record.firstTries + 2.0);
    QVector<double> chances;
    chances.reserve(bank.size());
    for (int q = 0; q < bank.size(); ++q) {
        const double guess = 1.0 / bank[q].options;
        const QVector<RecalledAnswer> &answers = record.histories[q];
        if (answers.isEmpty()) {
            chances.append(std::max(firstTry, guess));
            continue;
        }
        // Recall a day on at least: the model says nothing of the hours after
        // an answer, and a question just answered wrong is not known.
        const Memory m = replayMemory(p, answers);
        const qint64 days = std::max<qint64>(1, answers.last().day.daysTo(examDay));
        chances.append(std::max(guess, recallChance(p, double(days), m.stability)));
    }
    return paperPassChance(chances);
}

struct Exam
{
    double predicted = 0;
    bool passed = false;
};

struct Outcome
{
    QVector<int> answersToTarget; // per learner; -1 when never reached
    QVector<Exam> exams;
};

Outcome run(Strategy strategy, const QVector<BankQuestion> &bank,
    const QVector<HiddenQuestion> &hidden, const MemoryParameters &p)
{
    Outcome out;
    for (int learner = 0; learner < kLearners; ++learner) {
        // The same learner for every strategy; the same draws of answers too.
        std::mt19937 random(1000 + learner);
        HiddenLearner person(hidden, random);
        ProgramRecord record;
        for (const BankQuestion &q : bank)
            record.memories.append({ q.id, q.chapter, {}, {} });
        record.histories.resize(bank.size());
        Chooser chooser(strategy);
        int previous = -1, reachedAt = -1;
        for (int day = 0; day < kDays; ++day) {
            const QDate today = kFirstDay.addDays(day);
            for (int i = 0; i < kAnswersADay; ++i) {
                const int q = chooser.next(p, record, today, previous, random);
                const double t = day + 0.4 + 0.002 * i;
                record.recordAnswer(p, q, today, person.answer(q, t, random));
                previous = q;
            }
            // The evening's exam: the true chance, the figure, the result.
            const double t = day + 0.9;
            QVector<double> truth;
            for (int q = 0; q < bank.size(); ++q)
                truth.append(person.chanceRight(q, t));
            if (reachedAt < 0 && paperPassChance(truth) >= kTargetChance)
                reachedAt = (day + 1) * kAnswersADay;
            QVector<int> order(bank.size());
            std::iota(order.begin(), order.end(), 0);
            std::shuffle(order.begin(), order.end(), random);
            int score = 0;
            for (int k = 0; k < std::min<int>(kPaper, bank.size()); ++k)
                score += std::uniform_real_distribution<double>(0, 1)(random) < truth[order[k]];
            out.exams.append({ predictedChance(record, bank, today), score >= kPassMark });
        }
        out.answersToTarget.append(reachedAt);
    }
    return out;
}

// The median of the answers needed, a learner who never got there counting
// as more than any; -1 when fewer than half got there.
int medianAnswers(QVector<int> answers)
{
    for (int &a : answers)
        if (a < 0)
            a = 1 << 30;
    std::sort(answers.begin(), answers.end());
    const int m = answers[answers.size() / 2];
    return m == (1 << 30) ? -1 : m;
}

} // namespace

int main(int argc, char **argv)
{
    const QString path = bankPath(argc, argv);
    const QVector<BankQuestion> bank = readBank(path);
    if (bank.isEmpty()) {
        std::fprintf(stderr, "drvsimulate: no questions in %s\n", qPrintable(path));
        return 1;
    }
    std::mt19937 random(7);
    std::normal_distribution<double> difficulty(0, 1);
    QVector<HiddenQuestion> hidden;
    for (const BankQuestion &q : bank)
        hidden.append({ difficulty(random), q.options });
    const MemoryParameters p = MemoryParameters::defaults();

    std::printf("%d simulated learners, %d answers a day for %d days on %s (%d questions), "
                "a mock exam of %d (pass %d) each evening\n\n",
        kLearners, kAnswersADay, kDays, qPrintable(QFileInfo(path).fileName()), int(bank.size()),
        kPaper, kPassMark);
    std::printf("%-28s %s\n", "practice", "answers until a true 90 % chance of passing (median)");
    QVector<Exam> exams;
    int inOrder = -1, smart = -1;
    for (Strategy s :
        { Strategy::InOrder, Strategy::Random, Strategy::WrongBookFirst, Strategy::Smart }) {
        const Outcome o = run(s, bank, hidden, p);
        const int median = medianAnswers(o.answersToTarget);
        const int reached = int(std::count_if(
            o.answersToTarget.begin(), o.answersToTarget.end(), [](int a) { return a >= 0; }));
        std::printf("%-28s %s (%d of %d learners got there)\n", strategyName(s),
            median < 0 ? "not reached" : qPrintable(QString::number(median)), reached, kLearners);
        if (s == Strategy::InOrder)
            inOrder = median;
        if (s == Strategy::Smart)
            smart = median;
        exams += o.exams;
    }

    std::printf("\nreadiness figure against the simulated exams (%d exams)\n", int(exams.size()));
    std::printf("%-10s %8s %10s %10s\n", "figure", "exams", "predicted", "observed");
    double brier = 0;
    double worstGap = 0;
    for (const Exam &e : exams)
        brier += (e.predicted - e.passed) * (e.predicted - e.passed);
    brier /= exams.size();
    for (int tenth = 0; tenth < 10; ++tenth) {
        int n = 0, passed = 0;
        double predicted = 0;
        for (const Exam &e : exams)
            if (std::min(9, int(e.predicted * 10)) == tenth) {
                ++n;
                passed += e.passed;
                predicted += e.predicted;
            }
        if (n == 0)
            continue;
        const double observed = double(passed) / n;
        if (n >= 100)
            worstGap = std::max(worstGap, std::abs(predicted / n - observed));
        std::printf("%3d-%3d %% %8d %9.1f%% %9.1f%%%s\n", tenth * 10, tenth * 10 + 10, n,
            100 * predicted / n, 100 * observed, n >= 100 ? "" : "  (too few to judge)");
    }
    std::printf("Brier score %.4f\n\n", brier);

    const bool speedMet = inOrder > 0 && smart > 0 && smart <= 0.6 * inOrder;
    const bool calibrationMet = worstGap <= 0.05;
    const QString speed = QStringLiteral(
        "智能练习 needs %1 of in-order's answers (%2 against %3; target at most 60 %)")
                              .arg(inOrder > 0 && smart > 0
                                      ? QStringLiteral("%1 %").arg(qRound(100.0 * smart / inOrder))
                                      : QStringLiteral("?"))
                              .arg(smart)
                              .arg(inOrder);
    const QString calibration
        = QStringLiteral("the figure is within %1 points of the observed pass rate in every tenth "
                         "of 100 exams or more (target 5)")
              .arg(100 * worstGap, 0, 'f', 1);
    if (speedMet && calibrationMet)
        std::printf("targets met: %s; %s\n", qPrintable(speed), qPrintable(calibration));
    else
        std::printf("targets %s: %s; %s\n", speedMet || calibrationMet ? "partly missed" : "missed",
            qPrintable(QString(speedMet ? "met: " : "missed: ") + speed),
            qPrintable(QString(calibrationMet ? "met: " : "missed: ") + calibration));
    return speedMet && calibrationMet ? 0 : 2;
}

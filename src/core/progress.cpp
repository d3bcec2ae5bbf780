/*
 * Turns the questions' histories into the progress window's figures: chapter and kind groups
 * filled by add, answer counts, and the readiness figure. readinessFor makes one QuestionRecord
 * per history and returns early, with chance 0, when there are fewer than kReadinessMinimumAnswers
 * answers or planPaper plans no questions. Otherwise it takes one of three paths: one part per
 * kind for mixed rules, one whole-pool part when all points are equal, else a simulation or the
 * moment approximation. readinessText formats the result.
 */
#include "core/progress.h"

#include "core/captions.h"
#include "core/examrules.h"
#include "core/questioncounts.h"

#include <cmath>
#include <random>

double GroupProgress::rightShare() const
{
    // For example, 3 right of 4 answers gives 0.75; with no answers it gives 0 instead of dividing
    // by zero.
    return answers > 0 ? double(right) / answers : 0.0;
}

namespace {

// A question with tries 3 and right 2 adds 1 to questions, 1 to tried, 3 to answers and 2 to
// right; tried counts the question once however often it was answered.
void add(GroupProgress &group, const QuestionHistory &h)
{
    ++group.questions;
    group.tried += h.tries > 0 ? 1 : 0;
    group.answers += h.tries;
    group.right += h.right;
}

// Counts the histories the same way as the bank's counts, so planPaper plans the paper for exactly
// these questions; a chapter outside 1 to 4, or not a number (toInt gives 0), counts only in
// questions.
QuestionCounts countsOf(const QVector<QuestionHistory> &histories)
{
    QuestionCounts counts;
    for (const QuestionHistory &h : histories) {
        ++counts.questions;
        const int chapter = h.chapter.toInt();
        if (chapter >= 1 && chapter <= 4)
            ++counts.chapters[chapter - 1];
        counts.text += h.testCategory == QLatin1String("1");
        counts.picture += h.testCategory == QLatin1String("2");
        counts.choice += h.testType == QLatin1String("1");
        counts.trueFalse += h.testType == QLatin1String("2");
        counts.multiple += h.testType == QLatin1String("3");
    }
    return counts;
}

// Larger papers of mixed points are approximated (approximatePassChance):
// the simulation's work grows with the paper.
constexpr int kMostSimulatedQuestions = 200;

// The papers of size questions drawn from the whole pool, each question worth
// its points: the share of simulated papers that reach passScore.
double simulatedPassChance(
    const QVector<double> &chances, const QVector<int> &points, int size, int passScore)
{
    constexpr int kPapers = 20000;
    // A fixed seed makes the same histories always give the same figure.
    std::mt19937 engine(20131215u);
    // Dividing by 2^32 maps the engine's 32-bit output into [0, 1).
    const auto uniform = [&engine] { return engine() / 4294967296.0; };
    QVector<int> order(chances.size());
    for (int i = 0; i < order.size(); ++i)
        order[i] = i;
    // A paper larger than the pool takes the whole pool.
    const int draw = std::min(size, int(order.size()));
    int passed = 0;
    for (int paper = 0; paper < kPapers; ++paper) {
        int score = 0;
        for (int k = 0; k < draw; ++k) {
            // Partial Fisher–Yates shuffle: each of the first draw positions takes a random one of
            // the entries not yet placed, giving a uniform subset without repetition whatever
            // order the last paper left.
            const int pick = k + int(engine() % quint32(order.size() - k));
            std::swap(order[k], order[pick]);
            if (uniform() < chances.at(order[k]))
                score += points.at(order[k]);
        }
        passed += score >= passScore;
    }
    return double(passed) / kPapers;
}

} // namespace

QVector<GroupProgress> chapterProgress(
    const QVector<QuestionHistory> &histories, const QStringList &names)
{
    // Always four groups; a missing name in names leaves that group's name empty.
    QVector<GroupProgress> chapters(4);
    for (int i = 0; i < 4; ++i)
        chapters[i].name = names.value(i);
    for (const QuestionHistory &h : histories) {
        const int chapter = h.chapter.toInt();
        if (chapter >= 1 && chapter <= 4)
            add(chapters[chapter - 1], h);
    }
    return chapters;
}

QVector<GroupProgress> kindProgress(const QVector<QuestionHistory> &histories)
{
    const QStringList names = kindNames();
    QVector<GroupProgress> kinds(names.size());
    for (int i = 0; i < names.size(); ++i)
        kinds[i].name = names.at(i);
    // Each question joins at most one category group (0 or 1) and at most one type group (2 to 4),
    // so it is counted in two groups.
    for (const QuestionHistory &h : histories) {
        if (h.testCategory == QLatin1String("1"))
            add(kinds[0], h);
        else if (h.testCategory == QLatin1String("2"))
            add(kinds[1], h);
        if (h.testType == QLatin1String("1"))
            add(kinds[2], h);
        else if (h.testType == QLatin1String("2"))
            add(kinds[3], h);
        else if (h.testType == QLatin1String("3"))
            add(kinds[4], h);
    }
    // The last group is dropped when nothing was added to it, so a bank without testType 3 shows
    // one kind fewer.
    if (kinds.last().questions == 0)
        kinds.removeLast();
    return kinds;
}

AnswerCounts answerCounts(const QVector<QuestionHistory> &histories)
{
    AnswerCounts counts;
    for (const QuestionHistory &h : histories) {
        if (h.tries > 0) {
            ++counts.answered;
            // Only answered questions can count in wrongLast; a question with no tries counts in
            // never.
            counts.wrongLast += h.lastRight ? 0 : 1;
        } else {
            ++counts.never;
        }
        counts.answers += h.tries;
    }
    return counts;
}

Readiness readinessFor(const QVector<QuestionHistory> &histories, const ExamRules &rules)
{
    QVector<QuestionRecord> records;
    records.reserve(histories.size());
    Readiness readiness;
    for (const QuestionHistory &h : histories) {
        records.append({ h.tries, h.right });
        readiness.answers += h.tries;
    }
    readiness.enough = readiness.answers >= kReadinessMinimumAnswers;
    // Too few answers show no figure: nothing to compute.
    if (!readiness.enough)
        return readiness;
    // The pass mark comes from the plan for these histories' counts; a plan with no questions
    // leaves the chance at 0.
    const PaperPlan plan = planPaper(rules, countsOf(histories));
    if (plan.questions == 0)
        return readiness;

    // For example, 60 right of 100 answers gives (60+1)/(100+2) ≈ 0.598, and a question answered
    // once and wrongly then gets (0 + 2·0.598)/(1 + 2) ≈ 0.399.
    const double overall = overallRate(records);
    if (rules.mixed) {
        // As the paper is drawn: each kind's part from the questions of that kind.
        const std::pair<const char *, int> kinds[]
            = { { "2", rules.trueFalse }, { "1", rules.choice }, { "3", rules.multiple } };
        QVector<PaperPart> parts;
        for (const auto &[testType, draw] : kinds) {
            PaperPart part;
            part.draw = draw;
            part.points = rules.pointsFor(QLatin1String(testType));
            for (int i = 0; i < histories.size(); ++i)
                if (histories.at(i).testType == QLatin1String(testType))
                    part.chances.append(questionChance(records.at(i), overall));
            parts.append(part);
        }
        readiness.chance = passChance(parts, plan.passMark);
        return readiness;
    }
    QVector<double> chances;
    chances.reserve(records.size());
    for (const QuestionRecord &record : records)
        chances.append(questionChance(record, overall));
    // Equal points: one part drawing rules.questions from every question.
    if (rules.uniformPoints()) {
        readiness.chance
            = passChance({ { chances, rules.questions, rules.pointsChoice } }, plan.passMark);
        return readiness;
    }
    QVector<int> points;
    points.reserve(records.size());
    // Unequal points and one pool: each question carries the points of its own testType.
    for (const QuestionHistory &h : histories)
        points.append(rules.pointsFor(h.testType));
    // Papers of up to 200 questions are simulated; larger ones use the moment approximation over
    // the single pool.
    if (rules.questions <= kMostSimulatedQuestions)
        readiness.chance = simulatedPassChance(chances, points, rules.questions, plan.passMark);
    else {
        QVector<ScoredChance> pool;
        pool.reserve(chances.size());
        for (int i = 0; i < chances.size(); ++i)
            pool.append({ chances.at(i), points.at(i) });
        readiness.chance = approximatePassChance({ pool }, { rules.questions }, plan.passMark);
    }
    return readiness;
}

QString readinessText(const Readiness &readiness)
{
    if (!readiness.enough)
        return QStringLiteral("数据不足");
    const double percent = readiness.chance * 100.0;
    // For example, 0.583 shows "58%", 0.004 shows "<1%" and 0.995 shows ">99%"; exactly 1% and 99%
    // still show as numbers.
    if (percent < 1.0)
        return QStringLiteral("<1%");
    if (percent > 99.0)
        return QStringLiteral(">99%");
    return QStringLiteral("%1%").arg(qRound(percent));
}

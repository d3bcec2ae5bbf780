#pragma once

#include <QString>
#include <QVector>

// How ready a learner is for the next exam, from their own record.
//
// Each question's chance of a right answer is the mean of a beta
// distribution: the learner's overall rate as a prior worth kPriorAnswers
// answers, updated by the question's own right and wrong answers. A question
// never answered gets the overall rate. The overall rate is itself smoothed
// (one right and one wrong answer added), so that a short record does not
// claim certainty.
//
// The chance of passing is then computed over the papers the bank's rules
// draw: each part of the paper draws its questions at random, without
// repetition, from its pool; the score is the sum of the points of the right
// answers; the exam passes at the pass score. Exact while that is cheap (the
// described bank and papers of its size); beyond, the score's distribution
// is approximated from its first three moments, which are exact, in time
// linear in the pool and the paper.

inline constexpr double kPriorAnswers = 2.0;
// Fewer answers than this and the figure is "数据不足" (not enough data).
inline constexpr int kReadinessMinimumAnswers = 50;

// One question's record: how often it was answered, how often right.
struct QuestionRecord
{
    int tries = 0;
    int right = 0;
};

// The smoothed overall rate of right answers over all records.
double overallRate(const QVector<QuestionRecord> &records);

// A question's chance of a right answer, given the overall rate.
double questionChance(const QuestionRecord &record, double overall);

// One part of a paper: draw questions at random from a pool whose questions
// have these chances, each right answer worth points.
struct PaperPart
{
    QVector<double> chances;
    int draw = 0;
    int points = 1;
};

// The chance that a paper made of these parts scores at least passScore.
// A part that asks for more questions than its pool holds takes the whole
// pool. Exact while the sum of pool size x draw x draw stays under
// kExactReadinessWork, approximated beyond (approximatePassChance).
double passChance(const QVector<PaperPart> &parts, int passScore);

inline constexpr double kExactReadinessWork = 2e7;

// One question of a pool for the approximation: its chance of a right
// answer and the points it is worth.
struct ScoredChance
{
    double chance = 0;
    int points = 1;
};

// The chance that a paper of draw questions from each pool (without
// repetition) scores at least passScore, from the score's exact mean,
// variance and skewness (a normal approximation with a skewness correction,
// on the score's lattice). Within about a percentage point of the exact
// figure for papers of a hundred questions and more; linear time.
double approximatePassChance(
    const QVector<QVector<ScoredChance>> &pools, const QVector<int> &draws, int passScore);

// The distribution of a part's number of right answers: element k is the
// chance of exactly k right answers.
QVector<double> rightAnswersDistribution(const PaperPart &part);

struct Readiness
{
    double chance = 0; // of passing the next exam
    int answers = 0; // the answers the figure rests on
    bool enough = false; // answers >= kReadinessMinimumAnswers
};

#pragma once

#include <QDate>
#include <QVector>

#include <array>

// The memory model of one question: FSRS-6, the open spaced-repetition
// scheduler, with its published formulas and 21 default parameters.
//
// A question's memory is its stability S (the days after which the chance of
// recalling it has fallen to 90 %) and its difficulty D (1 to 10). A first
// answer sets both from its rating; every later answer updates them from the
// days since the answer before (0 for the same day), the chance of recall on
// that day and the rating. A right answer counts as Good, a wrong one as
// Again. The results agree with the reference scheduler to 1e-6, including
// its rounding to eight decimals at each step.

enum class RecallRating { Again = 1, Hard = 2, Good = 3, Easy = 4 };

struct MemoryParameters
{
    std::array<double, 21> w;
    double targetRecall = 0.9; // the recall chance at which a question is due
    int maximumInterval = 36500; // days

    // The defaults, as the reference scheduler publishes them.
    static MemoryParameters defaults();
};

struct Memory
{
    double stability = 0; // days; 0 while the question was never answered
    double difficulty = 0; // 1..10; 0 while the question was never answered

    bool isNew() const { return stability == 0 && difficulty == 0; }
};

// The memory after an answer given elapsedDays (>= 0) calendar days after the
// one before (ignored for a new memory).
Memory memoryAfter(
    const MemoryParameters &p, const Memory &before, int elapsedDays, RecallRating rating);

// The chance of recalling a question of this stability after elapsedDays
// (fractions allowed); 0 for a new memory.
double recallChance(const MemoryParameters &p, double elapsedDays, double stability);

// The whole days until the recall chance falls to p.targetRecall, at least 1
// and at most p.maximumInterval.
int intervalDays(const MemoryParameters &p, double stability);

// One recorded answer of a question: its calendar day and whether it was right.
struct RecalledAnswer
{
    QDate day;
    bool right = false;
};

// A question's memory after its answers, replayed in the order given (the
// order of the record). An answer dated before the one before counts as given
// on the same day.
Memory replayMemory(const MemoryParameters &p, const QVector<RecalledAnswer> &answers);

/*
 * Implements the memory model's update for one answer. memoryAfter sends a new memory to its
 * initial stability and difficulty. It sends a same-day answer to stabilitySameDay, and a later
 * one to the lapse or recall formula by rating, moving difficulty each time. recallChance is the
 * forgetting curve that these updates, intervalDays and the callers share. replayMemory folds a
 * history through memoryAfter. Intermediate values pass through round8, and stabilities stay
 * within kMinimumStability and kMaximumStability.
 */
#include "core/memorymodel.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMinimumStability = 1e-3;
constexpr double kMaximumStability = 36500;

// The reference rounds most intermediate values to eight decimals; rounding
// at the same places keeps the two equal over long histories.
double round8(double x)
{
    // Example: 0.123456789 becomes 0.12345679.
    return std::round(x * 1e8) / 1e8;
}

double clampTo(double x, double low, double high)
{
    return std::min(std::max(x, low), high);
}

int grade(RecallRating r)
{
    // The enum values 1 to 4 serve directly as the grade g in the formulas.
    return static_cast<int>(r);
}

// The forgetting curve R(t, S) = (1 + factor * t / S)^-w20, with the factor
// that makes R(S, S) = 0.9.
double decayFactor(const MemoryParameters &p)
{
    // Solving (1 + f)^-w20 = 0.9 gives f = 0.9^(-1/w20) - 1. With the default w20 = 0.1542, f is
    // about 0.9805.
    return round8(std::exp(std::log(0.9) / -p.w[20]) - 1);
}

double initialDifficulty(const MemoryParameters &p, int g)
{
    // With the defaults and Good (g = 3): 6.4133 - e^(2 * 0.8334) + 1 = about 2.1177.
    return round8(p.w[4] - std::exp((g - 1) * p.w[5]) + 1);
}

double nextDifficulty(const MemoryParameters &p, double d, int g)
{
    // delta is positive for Again and Hard, zero for Good and negative for Easy. Scaling by (10 -
    // d) / 9 shrinks rises as d nears 10. Weight w7 then pulls the result toward Easy's initial
    // difficulty.
    const double delta = -p.w[6] * (g - 3);
    const double damped = d + round8(delta * (10 - d) / 9);
    const double reverted = round8(p.w[7] * initialDifficulty(p, 4) + (1 - p.w[7]) * damped);
    return clampTo(reverted, 1, 10);
}

double stabilityAfterRecall(const MemoryParameters &p, double d, double s, double r, int g)
{
    const double hard = g == grade(RecallRating::Hard) ? p.w[15] : 1;
    const double easy = g == grade(RecallRating::Easy) ? p.w[16] : 1;
    // Growth is larger for low difficulty, low stability and a low recall chance. At r = 1 the
    // factor e^0 - 1 is 0, so the stability stays the same.
    const double grow = std::exp(p.w[8]) * (11 - d) * std::pow(s, -p.w[9])
        * (std::exp((1 - r) * p.w[10]) - 1) * hard * easy;
    return round8(clampTo(s * (1 + grow), kMinimumStability, kMaximumStability));
}

double stabilityAfterLapse(const MemoryParameters &p, double d, double s, double r)
{
    const double after = round8(clampTo(p.w[11] * std::pow(d, -p.w[12])
            * (std::pow(s + 1, p.w[13]) - 1) * std::exp((1 - r) * p.w[14]),
        kMinimumStability, kMaximumStability));
    // The min caps the lapse result at s / e^(w17 * w18), which is about 0.952 s with the
    // defaults, so a lapse lowers the stability.
    const double floor = round8(s / std::exp(p.w[17] * p.w[18]));
    return std::min(std::max(floor, kMinimumStability), after);
}

// A second answer on the same day.
double stabilitySameDay(const MemoryParameters &p, double s, int g)
{
    // For grades Hard and above, the max keeps a same-day answer from lowering the stability. Only
    // Again can lower it.
    double increase = std::pow(s, -p.w[19]) * std::exp(p.w[17] * (g - 3 + p.w[18]));
    if (g >= grade(RecallRating::Hard))
        increase = std::max(increase, 1.0);
    return round8(clampTo(s * increase, kMinimumStability, kMaximumStability));
}

} // namespace

MemoryParameters MemoryParameters::defaults()
{
    return { { 0.212, 1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001, 1.8722, 0.1666, 0.796,
        1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542 } };
}

Memory memoryAfter(
    const MemoryParameters &p, const Memory &before, int elapsedDays, RecallRating rating)
{
    const int g = grade(rating);
    // With the default parameters, a first Good gives stability w2 = 2.3065 days. The 0.1 floor
    // guards against small fitted weights.
    if (before.isNew())
        return { std::max(p.w[g - 1], 0.1), clampTo(initialDifficulty(p, g), 1, 10) };
    const double s = before.stability;
    const double d = before.difficulty;
    // A negative gap counts as the same day.
    const int t = std::max(elapsedDays, 0);
    double next;
    if (t == 0) {
        next = stabilitySameDay(p, s, g);
    } else {
        const double r = recallChance(p, t, s);
        next = rating == RecallRating::Again ? stabilityAfterLapse(p, d, s, r)
                                             : stabilityAfterRecall(p, d, s, r, g);
    }
    return { next, nextDifficulty(p, d, g) };
}

double recallChance(const MemoryParameters &p, double elapsedDays, double stability)
{
    // A new memory (stability 0) gets 0, which avoids dividing by zero.
    if (stability <= 0)
        return 0;
    return round8(std::pow(1 + decayFactor(p) * std::max(elapsedDays, 0.0) / stability, -p.w[20]));
}

int intervalDays(const MemoryParameters &p, double stability)
{
    // Solving R(t) = targetRecall for t gives S * (target^(-1/w20) - 1) / factor. At the default
    // target of 0.9 the modifier is 1, so S = 2.3065 gives 2 days.
    const double modifier = round8((std::pow(p.targetRecall, 1 / -p.w[20]) - 1) / decayFactor(p));
    const double days = std::round(stability * modifier);
    return static_cast<int>(std::min(std::max(1.0, days), double(p.maximumInterval)));
}

Memory replayMemory(const MemoryParameters &p, const QVector<RecalledAnswer> &answers)
{
    Memory m;
    QDate last;
    for (const RecalledAnswer &a : answers) {
        // An invalid date on either side counts as the same day. A negative gap is passed on, and
        // memoryAfter treats it as 0.
        const int days = last.isValid() && a.day.isValid() ? int(last.daysTo(a.day)) : 0;
        m = memoryAfter(p, m, days, a.right ? RecallRating::Good : RecallRating::Again);
        if (a.day.isValid() && (!last.isValid() || a.day > last))
            last = a.day;
    }
    return m;
}

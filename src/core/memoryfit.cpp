/*
 * Fits the memory model's parameters to recorded answer histories by lowering the mean log loss of
 * its predictions. meanLoss replays each history through memoryAfter and scores recallChance on
 * each answer given on a later day than the latest before it. argMin is a golden-section search
 * used by both stages of fitMemory. Stage 1 sets the first-answer stabilities w0 and w2 from
 * first-and-second answer pairs, stage 2 tunes w8, w11 and w20 one at a time over two rounds, and
 * the result is kept only when it lowers the loss.
 */
#include "core/memoryfit.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

double logLoss(double p, bool right)
{
    // Keeps the log finite: a certain prediction that proves wrong would otherwise cost infinity;
    // here it costs at most -log(1e-6), about 13.8.
    p = std::clamp(p, 1e-6, 1 - 1e-6);
    return -(right ? std::log(p) : std::log(1 - p));
}

// The mean log loss of every answer given on a later day than the one before.
double meanLoss(const MemoryParameters &p, const QVector<QVector<RecalledAnswer>> &histories,
    int *counted = nullptr)
{
    double loss = 0;
    int n = 0;
    for (const QVector<RecalledAnswer> &answers : histories) {
        Memory m;
        QDate last;
        for (const RecalledAnswer &a : answers) {
            // The first answer gets 0 days, and an answer dated before the latest one so far also
            // counts as the same day.
            const int days = last.isValid() ? int(std::max<qint64>(0, last.daysTo(a.day))) : 0;
            // A new memory has no stability to predict from, and same-day answers are replayed but
            // not scored.
            if (!m.isNew() && days > 0) {
                loss += logLoss(recallChance(p, days, m.stability), a.right);
                ++n;
            }
            m = memoryAfter(p, m, days, a.right ? RecallRating::Good : RecallRating::Again);
            // last only moves forward, so an out-of-order earlier date does not shorten the next
            // gap.
            if (!last.isValid() || a.day > last)
                last = a.day;
        }
    }
    if (counted)
        *counted = n;
    return n > 0 ? loss / n : 0;
}

// The x in [low, high] where f is least, by golden-section search on a
// function taken to have one minimum there.
double argMin(const std::function<double(double)> &f, double low, double high, int steps = 18)
{
    const double g = (std::sqrt(5.0) - 1) / 2;
    double a = low, b = high;
    // Each step keeps the side of the better inner point and reuses one evaluation, so one new
    // call of f per step. The interval shrinks by about 0.618 each time: 18 steps leave about
    // 1.7e-4 of the starting width.
    double c = b - g * (b - a), d = a + g * (b - a);
    double fc = f(c), fd = f(d);
    for (int i = 0; i < steps; ++i) {
        if (fc < fd) {
            b = d;
            d = c;
            fd = fc;
            c = b - g * (b - a);
            fc = f(c);
        } else {
            a = c;
            c = d;
            fc = fd;
            d = a + g * (b - a);
            fd = f(d);
        }
    }
    return (a + b) / 2;
}

} // namespace

MemoryFit fitMemory(
    const QVector<QVector<RecalledAnswer>> &histories, const MemoryParameters &start)
{
    MemoryFit fit;
    fit.parameters = start;
    fit.logLossBefore = meanLoss(start, histories, &fit.answers);
    fit.logLossAfter = fit.logLossBefore;
    // Below kFitMinimumAnswers, the start parameters are returned with fitted false.
    if (fit.answers < kFitMinimumAnswers)
        return fit;

    // Stage 1: the first answer's stability, by the second answer on a later day.
    MemoryParameters p = start;
    // memoryAfter gives a new memory the stability w[g-1], so a first Again (1) reads w0 and a
    // first Good (3) reads w2.
    for (const bool firstRight : { false, true }) {
        QVector<std::pair<int, bool>> seconds; // days after the first, right
        for (const QVector<RecalledAnswer> &answers : histories) {
            if (answers.size() < 2 || answers[0].right != firstRight)
                continue;
            const qint64 days = answers[0].day.daysTo(answers[1].day);
            if (days > 0)
                seconds.append({ int(days), answers[1].right });
        }
        // Fewer than 20 usable pairs leave that weight at its start value.
        if (seconds.size() < 20)
            continue;
        // The search runs on log stability from 0.01 to 100 days, so each ratio of stabilities
        // gets equal room.
        const double logS = argMin(
            [&](double x) {
                double loss = 0;
                for (const auto &[days, right] : seconds)
                    loss += logLoss(recallChance(p, days, std::exp(x)), right);
                return loss;
            },
            std::log(0.01), std::log(100.0));
        p.w[firstRight ? 2 : 0] = std::exp(logS);
    }

    // Stage 2: the rest that the answers carry, a coordinate at a time.
    const struct
    {
        int index;
        double low, high;
    } free[] = { { 8, 0.0, 4.5 }, { 11, 0.001, 5.0 }, { 20, 0.1, 0.8 } };
    // Each coordinate is fitted with the others held fixed, so the second round refits each one
    // after the others have moved.
    for (int round = 0; round < 2; ++round)
        for (const auto &w : free)
            p.w[w.index] = argMin(
                [&](double x) {
                    // The candidate goes into a copy, so p does not change during its own search.
                    MemoryParameters q = p;
                    q.w[w.index] = x;
                    return meanLoss(q, histories);
                },
                w.low, w.high, 14);

    const double after = meanLoss(p, histories);
    // The fit is kept only on a strict gain. Otherwise the start parameters and equal losses
    // stand.
    if (after < fit.logLossBefore) {
        fit.parameters = p;
        fit.logLossAfter = after;
        fit.fitted = true;
    }
    return fit;
}

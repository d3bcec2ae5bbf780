#include "core/readiness.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// The score of one part: its mean, variance and third central moment.
struct Moments
{
    double mean = 0;
    double variance = 0;
    double third = 0;
};

// A sample of draw questions without repetition from the pool. Each drawn
// question scores like a question picked at random (the mixture's moments);
// the draw without repetition moves the variance and the third moment from
// the mixture's towards the questions' own, in step with the share f of the
// pool drawn: at f = 1 the paper is the whole pool.
Moments sampleMoments(const QVector<ScoredChance> &pool, int draw)
{
    const qsizetype size = pool.size();
    const int n = std::clamp(draw, 0, int(size));
    if (n == 0)
        return {};
    double a1 = 0, a2 = 0, a3 = 0, ownVariance = 0, ownThird = 0;
    for (const ScoredChance &q : pool) {
        const double v = q.points;
        const double p = std::clamp(q.chance, 0.0, 1.0);
        a1 += v * p;
        a2 += v * v * p;
        a3 += v * v * v * p;
        ownVariance += v * v * p * (1 - p);
        ownThird += v * v * v * p * (1 - p) * (1 - 2 * p);
    }
    a1 /= size;
    a2 /= size;
    a3 /= size;
    ownVariance /= size;
    ownThird /= size;
    const double mixVariance = std::max(0.0, a2 - a1 * a1);
    const double mixThird = a3 - 3 * a1 * a2 + 2 * a1 * a1 * a1;
    const double f = size > 1 ? double(n - 1) / double(size - 1) : 1.0;
    return { n * a1, n * ((1 - f) * mixVariance + f * ownVariance),
        n * ((1 - f) * mixThird + f * ownThird) };
}

double normalDensity(double z)
{
    return std::exp(-0.5 * z * z) / std::sqrt(2 * M_PI);
}

double normalDistribution(double z)
{
    return 0.5 * std::erfc(-z / std::sqrt(2.0));
}

} // namespace

double overallRate(const QVector<QuestionRecord> &records)
{
    qint64 tries = 0;
    qint64 right = 0;
    for (const QuestionRecord &r : records) {
        tries += r.tries;
        right += r.right;
    }
    return (double(right) + 1.0) / (double(tries) + 2.0);
}

double questionChance(const QuestionRecord &record, double overall)
{
    return (record.right + kPriorAnswers * overall) / (record.tries + kPriorAnswers);
}

QVector<double> rightAnswersDistribution(const PaperPart &part)
{
    const int pool = int(part.chances.size());
    const int draw = std::clamp(part.draw, 0, pool);
    // dist[j][k]: j questions drawn so far, k of them right. The paper is a
    // uniform random subset of the pool, built question by question: with j
    // drawn among the first t, question t joins with chance
    // (draw - j) / (pool - t).
    QVector<QVector<double>> dist(draw + 1, QVector<double>(draw + 1, 0.0));
    dist[0][0] = 1.0;
    for (int t = 0; t < pool; ++t) {
        const double p = part.chances.at(t);
        const int remaining = pool - t;
        // Downwards in j, so that each question joins at most once.
        for (int j = std::min(draw - 1, t); j >= 0; --j) {
            const double join = double(draw - j) / remaining;
            if (join <= 0)
                continue;
            QVector<double> &from = dist[j];
            QVector<double> &to = dist[j + 1];
            for (int k = j; k >= 0; --k) {
                const double mass = from[k];
                if (mass == 0)
                    continue;
                to[k + 1] += mass * join * p;
                to[k] += mass * join * (1 - p);
                from[k] = mass * (1 - join);
            }
        }
    }
    return dist[draw];
}

double approximatePassChance(
    const QVector<QVector<ScoredChance>> &pools, const QVector<int> &draws, int passScore)
{
    Moments score;
    int step = 0; // the score moves in steps of the points' greatest common divisor
    qint64 highest = 0;
    for (qsizetype i = 0; i < pools.size(); ++i) {
        const QVector<ScoredChance> &pool = pools.at(i);
        const int n = std::clamp(draws.value(i), 0, int(pool.size()));
        if (n == 0)
            continue;
        const Moments part = sampleMoments(pool, n);
        score.mean += part.mean;
        score.variance += part.variance;
        score.third += part.third;
        int least = pool.first().points;
        int most = least;
        for (const ScoredChance &q : pool) {
            step = std::gcd(step, q.points);
            least = std::min(least, q.points);
            most = std::max(most, q.points);
        }
        // The most a part can score: its n questions of the most points.
        if (least == most) {
            highest += qint64(n) * most;
        } else {
            QVector<int> points;
            points.reserve(pool.size());
            for (const ScoredChance &q : pool)
                points.append(q.points);
            std::nth_element(
                points.begin(), points.begin() + (n - 1), points.end(), std::greater<>());
            for (int k = 0; k < n; ++k)
                highest += points.at(k);
        }
    }
    if (passScore <= 0)
        return 1.0;
    if (passScore > highest)
        return 0.0;
    // Halfway between the highest failing score and the pass score.
    const double edge = passScore - std::max(step, 1) / 2.0;
    if (score.variance <= 1e-12)
        return score.mean >= edge ? 1.0 : 0.0;
    const double sd = std::sqrt(score.variance);
    const double z = (edge - score.mean) / sd;
    const double skew = score.third / (sd * sd * sd);
    const double failing = normalDistribution(z) + skew / 6 * (1 - z * z) * normalDensity(z);
    return std::clamp(1.0 - failing, 0.0, 1.0);
}

double passChance(const QVector<PaperPart> &parts, int passScore)
{
    double work = 0;
    for (const PaperPart &part : parts) {
        const double draw = std::clamp(part.draw, 0, int(part.chances.size()));
        work += double(part.chances.size()) * draw * draw;
    }
    if (work > kExactReadinessWork) {
        QVector<QVector<ScoredChance>> pools;
        QVector<int> draws;
        for (const PaperPart &part : parts) {
            QVector<ScoredChance> pool;
            pool.reserve(part.chances.size());
            for (const double chance : part.chances)
                pool.append({ chance, part.points });
            pools.append(pool);
            draws.append(part.draw);
        }
        return approximatePassChance(pools, draws, passScore);
    }
    // The score's distribution, part by part.
    QVector<double> score { 1.0 };
    for (const PaperPart &part : parts) {
        const QVector<double> right = rightAnswersDistribution(part);
        QVector<double> next(score.size() + (right.size() - 1) * part.points, 0.0);
        for (int s = 0; s < score.size(); ++s) {
            if (score[s] == 0)
                continue;
            for (int k = 0; k < right.size(); ++k)
                next[s + k * part.points] += score[s] * right[k];
        }
        score = std::move(next);
    }
    double chance = 0;
    for (int s = std::max(0, passScore); s < score.size(); ++s)
        chance += score[s];
    return std::clamp(chance, 0.0, 1.0);
}

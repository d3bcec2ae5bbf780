#include "core/readiness.h"

#include <algorithm>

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

double passChance(const QVector<PaperPart> &parts, int passScore)
{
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

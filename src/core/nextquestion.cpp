#include "core/nextquestion.h"

#include <QHash>

#include <limits>

namespace {

// The recall chance `ahead` days after today.
double recallOn(const MemoryParameters &p, const QuestionMemory &q, QDate today, int ahead)
{
    const qint64 days = q.lastDay.isValid() ? qMax<qint64>(0, q.lastDay.daysTo(today)) : 0;
    return recallChance(p, double(days + ahead), q.memory.stability);
}

} // namespace

int nextQuestionIndex(const MemoryParameters &p, const QVector<QuestionMemory> &questions,
    QDate today, int previousId)
{
    // Weaker: a lower recall chance `ahead` days on, then a lower stability
    // (forgotten sooner), then earlier in the bank.
    const auto weaker = [&](int i, int than, int ahead) {
        if (than < 0)
            return true;
        const double ri = recallOn(p, questions[i], today, ahead);
        const double rt = recallOn(p, questions[than], today, ahead);
        return ri != rt ? ri < rt
                        : questions[i].memory.stability < questions[than].memory.stability;
    };
    struct Coverage
    {
        int known = 0, all = 0, firstNew = -1;
    };
    QHash<int, Coverage> chapters;
    QVector<int> chapterOrder;
    int weakestDue = -1, weakestKnown = -1;
    for (int i = 0; i < questions.size(); ++i) {
        const QuestionMemory &q = questions[i];
        auto found = chapters.find(q.chapter);
        if (found == chapters.end()) {
            found = chapters.insert(q.chapter, {});
            chapterOrder.append(q.chapter);
        }
        ++found->all;
        if (!q.memory.isNew())
            ++found->known;
        if (q.id == previousId && questions.size() > 1)
            continue;
        if (q.memory.isNew()) {
            if (found->firstNew < 0)
                found->firstNew = i;
            continue;
        }
        if (recallOn(p, q, today, 0) < p.targetRecall && weaker(i, weakestDue, 0))
            weakestDue = i;
        // Among questions not yet due, the one that will be forgotten first.
        if (weaker(i, weakestKnown, 1))
            weakestKnown = i;
    }
    if (weakestDue >= 0)
        return weakestDue;
    int chosen = -1;
    double leastCovered = std::numeric_limits<double>::max();
    for (int chapter : chapterOrder) {
        const Coverage &c = chapters[chapter];
        const double share = double(c.known) / c.all;
        if (c.firstNew >= 0 && share < leastCovered) {
            leastCovered = share;
            chosen = c.firstNew;
        }
    }
    if (chosen >= 0)
        return chosen;
    if (weakestKnown >= 0)
        return weakestKnown;
    return questions.isEmpty() ? -1 : 0;
}

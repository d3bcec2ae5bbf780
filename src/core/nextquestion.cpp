/*
 * Picks the next question in one pass. The pass counts each chapter's answered and total
 * questions, remembers each chapter's first new question, and offers every known question to two
 * Weakest candidates: the due ones, and all by tomorrow's chance. The choice then runs in order:
 * due (unless newFirst), the first new question of the least-covered chapter, due, weakest known,
 * then index 0.
 */
#include "core/nextquestion.h"

#include <QHash>

#include <limits>

namespace {

// The recall chance `ahead` days after today.
double recallOn(const MemoryParameters &p, const QuestionMemory &q, QDate today, int ahead)
{
    // No last day, or a last day after today, counts as 0 days.
    const qint64 days = q.lastDay.isValid() ? qMax<qint64>(0, q.lastDay.daysTo(today)) : 0;
    return recallChance(p, double(days + ahead), q.memory.stability);
}

} // namespace

int nextQuestionIndex(const MemoryParameters &p, const QVector<QuestionMemory> &questions,
    QDate today, int previousId, bool newFirst)
{
    struct Coverage
    {
        int known = 0, all = 0, firstNew = -1;
    };
    QHash<int, Coverage> chapters;
    QVector<int> chapterOrder;
    // The weakest: the lowest recall chance (today for the due, tomorrow for
    // the rest: the one forgotten first), then the lowest stability, then
    // the first in the bank.
    struct Weakest
    {
        int index = -1;
        double recall = 2, stability = 0;
        void offer(int i, double r, double s)
        {
            // Comparisons are strict, so on a full tie the earlier index stays.
            if (index < 0 || r < recall || (r == recall && s < stability)) {
                index = i;
                recall = r;
                stability = s;
            }
        }
    } due, known;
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
        // The question just asked still counts toward its chapter's coverage but cannot be picked,
        // unless it is the only one.
        if (q.id == previousId && questions.size() > 1)
            continue;
        if (q.memory.isNew()) {
            if (found->firstNew < 0)
                found->firstNew = i;
            continue;
        }
        const double today0 = recallOn(p, q, today, 0);
        if (today0 < p.targetRecall)
            due.offer(i, today0, q.memory.stability);
        known.offer(i, recallOn(p, q, today, 1), q.memory.stability);
    }
    if (due.index >= 0 && !newFirst)
        return due.index;
    int chosen = -1;
    double leastCovered = std::numeric_limits<double>::max();
    for (int chapter : chapterOrder) {
        const Coverage &c = chapters[chapter];
        // all is at least 1 here. Example: 3 known of 10 (0.3) beats 5 of 8 (0.625). On equal
        // shares the chapter seen first in the list wins.
        const double share = double(c.known) / c.all;
        if (c.firstNew >= 0 && share < leastCovered) {
            leastCovered = share;
            chosen = c.firstNew;
        }
    }
    if (chosen >= 0)
        return chosen;
    if (due.index >= 0)
        return due.index;
    if (known.index >= 0)
        return known.index;
    // An empty list gives -1.
    return questions.isEmpty() ? -1 : 0;
}

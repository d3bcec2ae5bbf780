/*
 * One generator, created and seeded from the millisecond clock on first use, serves every draw
 * until seedQuestionDraws reseeds it.
 */
#include "core/randomdraw.h"

#include <QDateTime>
#include <random>

namespace {

std::mt19937 &generator()
{
    static std::mt19937 engine { quint32(QDateTime::currentMSecsSinceEpoch()) };
    return engine;
}

} // namespace

int drawQuestionNumber(int count)
{
    if (count < 1)
        return 1;
    // Both ends are included: count 3 draws 1, 2 or 3.
    std::uniform_int_distribution<int> range(1, count);
    return range(generator());
}

void seedQuestionDraws(quint32 seed)
{
    generator().seed(seed);
}

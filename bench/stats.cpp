/*
 * Nearest-rank quantile on a sorted copy: 20 samples at q = 0.95 give the 19th smallest; no
 * samples give 0.
 */
#include "stats.h"

#include <algorithm>
#include <cmath>

double Samples::quantile(double q) const
{
    if (m_values.isEmpty())
        return 0;
    QVector<double> sorted = m_values;
    std::sort(sorted.begin(), sorted.end());
    const auto rank = qsizetype(std::ceil(q * double(sorted.size())));
    return sorted.at(std::clamp<qsizetype>(rank - 1, 0, sorted.size() - 1));
}

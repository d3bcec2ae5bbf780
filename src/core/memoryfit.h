#pragma once

#include "core/memorymodel.h"

#include <QVector>

// The memory model's parameters fitted to one learner's own answers, in the
// reference optimizer's stages, as far as the answers carry them:
//   1. the stability after a first right and after a first wrong answer, from
//      how the second answer on a later day went;
//   2. then, by coordinate descent on the log loss of every answer given on a
//      later day than the one before, how fast stability grows after a right
//      answer (w8), what a wrong answer leaves (w11) and the forgetting
//      curve's decay (w20), each within the reference's bounds.
// Answers on the day of the one before are replayed but not predicted (the
// model says little about minutes). With fewer than kFitMinimumAnswers such
// answers, the defaults stand.

inline constexpr int kFitMinimumAnswers = 300;

struct MemoryFit
{
    MemoryParameters parameters = MemoryParameters::defaults();
    bool fitted = false; // false: the defaults, too few answers
    int answers = 0; // the answers predicted (on a later day than the one before)
    double logLossBefore = 0; // per answer, with the defaults
    double logLossAfter = 0; // per answer, with the fitted parameters
};

// histories: each question's answers in the order given.
MemoryFit fitMemory(const QVector<QVector<RecalledAnswer>> &histories,
    const MemoryParameters &start = MemoryParameters::defaults());

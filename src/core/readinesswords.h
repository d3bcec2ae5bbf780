#pragma once

#include "core/examrules.h"
#include "core/readiness.h"

#include <QString>

// How the readiness figure is presented: its level (which sets its colour),
// the sentence under it on what it rests on, and the method for those who
// ask.

enum class ReadinessLevel {
    Unknown, // too few answers for a figure
    Low, // below 50%
    Middle, // 50% to below 80%
    High, // 80% and more
};

// The level of the figure as the window shows it (readinessText's rounded
// percentage), so that the colour never contradicts the number: a chance of
// 49.9% shows "50%" and is Middle.
ReadinessLevel readinessLevel(const Readiness &readiness);

// What the figure rests on, in the learner's terms.
struct ReadinessBasis
{
    int answers = 0; // answers in all
    int right = 0; // of them right
    PaperPlan plan; // the next exam's paper: questions, points, pass mark
};

// The sentence under the figure: how many answers, the share right, and what
// the pass needs; with too few answers, how many more it takes.
QString readinessBasisText(const Readiness &readiness, const ReadinessBasis &basis);

// How the figure is found, in plain words (behind the "?" beside it).
QString readinessMethodText();

#pragma once

#include "question.h"

// How many questions of each kind each chapter gets. The sums are the counts
// the program's own captions state: 902 questions; chapters 337, 269, 187
// and 109; 450 text and 452 picture questions; 547 choice and 355
// true/false questions.
struct Share
{
    int chapter;
    bool picture;
    bool choice;
    int count;
};

inline constexpr Share kShares[] = {
    { 1, false, true, 110 },
    { 1, false, false, 100 },
    { 1, true, true, 85 },
    { 1, true, false, 42 },
    { 2, false, true, 12 },
    { 2, false, false, 12 },
    { 2, true, true, 165 },
    { 2, true, false, 80 },
    { 3, false, true, 75 },
    { 3, false, false, 60 },
    { 3, true, true, 37 },
    { 3, true, false, 15 },
    { 4, false, true, 45 },
    { 4, false, false, 36 },
    { 4, true, true, 18 },
    { 4, true, false, 10 },
};

// The whole bank in bank order (chapter by chapter, kinds mixed within a
// chapter): text questions from the fact table with their facts' frequency
// and source, picture questions drawn here with a frequency drawn as well.
// The same seed gives the same bank. Throws std::logic_error when the facts
// or the pictures cannot fill a share.
QVector<Question> composeBank(quint32 seed);

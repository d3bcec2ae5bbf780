#pragma once

#include <QtGlobal>

// Random practice draws its questions from one generator, seeded once from
// the clock when the program starts.

// A position drawn uniformly from 1 to count (the card's questions); 1 when
// there is none.
int drawQuestionNumber(int count);

// Seeds the generator again (tests that want a repeatable run).
void seedQuestionDraws(quint32 seed);

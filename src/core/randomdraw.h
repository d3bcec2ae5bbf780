#pragma once

#include <QtGlobal>

// Random practice draws its questions from one generator, seeded once from
// the clock when the program starts.
inline constexpr int kBankQuestions = 902;

// A question number drawn uniformly from 1 to 902.
int drawQuestionNumber();

// Seeds the generator again (tests that want a repeatable run).
void seedQuestionDraws(quint32 seed);

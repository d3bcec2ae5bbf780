#pragma once

#include "question.h"

// Candidate picture questions by chapter (1..4) and answer kind, each with
// its own picture:
// - chapter 1: what a sign allows (speeds, sizes, turning, parking);
// - chapter 2: what a sign, signal or marking means, and which of four
//   signs has a given meaning;
// - chapter 3: what a driver should do on meeting a warning sign, signal or
//   marking;
// - chapter 4: what an instrument panel lamp means and what to do about it.
struct PicturePools
{
    QVector<Question> choice[5];
    QVector<Question> truth[5];
};

PicturePools pictureQuestions(Dice &dice);

#pragma once

#include "facts.h"
#include "question.h"

// Candidate text questions of one chapter, in the order they should be
// taken: choice questions (one per fact, then "which statement is right /
// wrong" questions built from short claims) and true/false questions (the
// facts' true and false claims, alternating).
struct TextPools
{
    QVector<Question> choice;
    QVector<Question> truth;
};

TextPools textQuestions(const QVector<Fact> &facts, int chapter, Dice &dice);

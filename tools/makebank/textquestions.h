#pragma once

#include "facts.h"
#include "question.h"

// The text questions of one chapter, built from its facts: choiceCount choice
// questions and truthCount true/false questions. Every fact is asked about
// before any is asked about twice: the choice questions take the facts in a
// shuffled order (one each, with its three wrong fillings as the other
// options), and the true/false questions go on from where the choice
// questions stopped, alternating true and false claims. When a chapter has
// fewer facts than choice questions, "which statement is right / wrong"
// questions made of four short claims of different facts fill the rest.
// Each question carries its fact's frequency and source. Throws
// std::logic_error when the facts cannot fill the counts.
struct TextPools
{
    QVector<Question> choice;
    QVector<Question> truth;
};

TextPools textQuestions(
    const QVector<Fact> &facts, int chapter, int choiceCount, int truthCount, Dice &dice);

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

// count multiple-answer questions of a chapter: "下列说法中，正确的有？" with
// four short claims of different facts, two to four of them true (each a
// fact's right filling; two or three mostly, every fifth question all four)
// and the rest false (a wrong filling), the right letters the answer. Each carries its first fact's
// frequency and the sources of all four. Throws std::logic_error when the chapter has too few short
// facts for count distinct questions.
QVector<Question> multipleQuestions(const QVector<Fact> &facts, int chapter, int count, Dice &dice);

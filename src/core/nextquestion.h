#pragma once

#include "core/memorymodel.h"

#include <QDate>
#include <QVector>

// What to practise next, from the memory of every question: the questions
// due (recall chance today below the target) first, the weakest of them
// first; then a new question, from the chapter least covered so far (by share
// of its questions ever answered), the first of that chapter in bank order;
// once every question is known and none is due, the one whose recall chance
// falls lowest by tomorrow (ties: the lower stability, then bank order). Never
// the question just asked, unless it is the only one.

struct QuestionMemory
{
    int id = 0;
    int chapter = 0;
    Memory memory; // new while never answered
    QDate lastDay; // the day of its last answer
};

// The index in questions of the next question to ask, or -1 for an empty
// bank. A last answer dated after today counts as today's. newFirst: a new
// question before the due ones (today's plan still asks for new questions).
int nextQuestionIndex(const MemoryParameters &p, const QVector<QuestionMemory> &questions,
    QDate today, int previousId, bool newFirst = false);

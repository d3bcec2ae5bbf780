#pragma once

#include "questiontext.h"

#include <QString>
#include <QStringList>
#include <array>

// A question as the bank stores it, from a row of the text format that has
// passed every check below.
struct BankQuestion
{
    int id = 0;
    int chapter = 0; // bigCategory, 1 to 4
    int testType = 1; // 1 choice, 2 true/false, 3 multiple answers
    QString question;
    std::array<QString, 4> options; // empty for true/false questions
    QString answer; // "A".."D", "对"/"错", or two to four letters in ascending order
    qint64 frequency = 0;
    QString picture; // picName; a picture question (testCategory 2) when not empty
    QString explanation; // empty: none (NULL in the bank's column)
    QString source;
};

// What keeps a row from becoming a question the trainer can use, one text per
// reason (empty when there is none), each in Chinese and beginning with the
// column it is about ("answer: ..."). position is the row's place among the
// questions of its file, from 1: the question's id. The kinds and answers
// are taken in every form answerforms.h knows; an empty frequency is 0.
QStringList rowProblems(const QuestionText &row, int position);

// The question a sound row stores (rowProblems() empty): its kind and answer
// in the bank's one form.
BankQuestion bankQuestion(const QuestionText &row, int position);

// Why answer cannot be a multiple-answer question's: it is not two to four
// of the letters A to D, each once, in ascending order ("ABD"). Empty when
// it can. (drvbank check's words, about a bank's stored answer.)
QString multipleAnswerProblem(const QString &answer);

// The first character of the text that code page 936 cannot hold, as
// "“x” (U+XXXX)", or empty when it holds them all.
QString characterWithoutCodePage(const QString &text);

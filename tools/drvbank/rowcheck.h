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
    bool choice = true; // testType 1; false: true/false, testType 2
    QString question;
    std::array<QString, 4> options; // empty for true/false questions
    QString answer; // "A".."D" or "对"/"错"
    qint64 frequency = 0;
    QString picture; // picName; a picture question (testCategory 2) when not empty
};

// What keeps a row from becoming a question the trainer can use, one text per
// reason (empty when there is none). position is the row's place among the
// questions of its file, from 1: the question's id.
QStringList rowProblems(const QuestionText &row, int position);

// The question a sound row stores (rowProblems() empty).
BankQuestion bankQuestion(const QuestionText &row, int position);

// The first character of the text that code page 936 cannot hold, as
// "“x” (U+XXXX)", or empty when it holds them all.
QString characterWithoutCodePage(const QString &text);

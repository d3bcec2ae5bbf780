#pragma once

#include <QString>
#include <QVector>

struct ExamRules;

// One exam's paper: its questions in the order they are asked, each with
// its points, and the pass mark the paper's points call for.
struct ExamPaper
{
    struct Question
    {
        QString id;
        int points = 1;
    };
    QVector<Question> questions;
    int points = 0;
    int passMark = 0;
    bool shortened = false;
};

// Draws a paper from the bank the program works on. Without a mix, up to
// rules.questions questions at random from the whole bank (for 100 the
// described statement); with a mix, up to each kind's number of that kind:
// the true/false questions first, then the choice and the multiple-answer
// questions, each part in a random order. A kind the bank has too few of
// gives what there is (paperPassMark scales the pass mark). Throws what the
// bank throws.
ExamPaper drawPaper(const ExamRules &rules);

#pragma once

#include "core/history.h"
#include "core/readiness.h"

#include <QString>
#include <QStringList>
#include <QVector>

struct ExamRules;

// What the learner's record says, worked out from the questions' histories
// (core/history.h) without the bank: progress by chapter and by kind, the
// counts of questions answered, and the readiness for the next exam.

// A group of questions (a chapter, a kind): how many it holds, how many of
// them were answered at least once, and the answers given to them.
struct GroupProgress
{
    QString name;
    int questions = 0;
    int tried = 0;
    int answers = 0;
    int right = 0;
    // The share of the answers that were right, 0 to 1; 0 without answers.
    double rightShare() const;
};

// The four chapters (bigCategory 1 to 4), named by names.
QVector<GroupProgress> chapterProgress(
    const QVector<QuestionHistory> &histories, const QStringList &names);
// The special kinds (kindNames): text, picture, choice and true/false
// questions, and multiple-answer questions when the bank has any.
QVector<GroupProgress> kindProgress(const QVector<QuestionHistory> &histories);

struct AnswerCounts
{
    int answered = 0; // questions answered at least once
    int never = 0; // questions never answered
    int wrongLast = 0; // questions whose last answer was wrong
    int answers = 0; // answers in all
};
AnswerCounts answerCounts(const QVector<QuestionHistory> &histories);

// The chance of passing the next exam drawn by rules from these questions
// (readiness.h): each question's chance from its record, then the paper the
// rules draw, with the pass mark the bank's counts give it (planPaper).
// Exact where each part of the paper has one value a question (the
// described rules, a mix of kinds); a paper drawn from the whole bank whose
// kinds are worth different points is simulated (20,000 papers, a fixed
// seed). Large papers and pools are approximated (readiness.h), so the work
// stays linear in the bank and the paper. A paper without questions has no
// chance; too few answers (not enough) leave the chance uncomputed at 0.
Readiness readinessFor(const QVector<QuestionHistory> &histories, const ExamRules &rules);

// The figure as the progress window shows it: "58%", "<1%", ">99%", or
// "数据不足" when it rests on too few answers.
QString readinessText(const Readiness &readiness);

#pragma once

#include "bank/recordstore.h"
#include "core/question.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

// The learner's record read back from the bank the program works on
// (bank/recordstore.h writes it). A bank without the record, or whose record
// the program does not keep (core/recordtrust.h), reads as one with nothing
// in it. Every routine throws what the bank throws.

// One scored exam.
struct ExamEntry : ExamSummary
{
    qint64 id = 0;
    int questions = 0;
};

// The scored exams, oldest first.
QVector<ExamEntry> readExams();
// The newest of them, at most count, oldest first: a long record is shown
// by its newest exams, whatever its length.
QVector<ExamEntry> readNewestExams(int count);
// How many scored exams there are.
int examCount();

// One question of an exam's paper as it was answered.
struct ReviewItem
{
    int position = 0; // the question's number in the paper
    QString id;
    int points = 1;
    QString given; // empty when not answered
    bool right = false;
    bool inBank = true; // false when the bank no longer holds the question
    Question question;

    bool answered() const;
};

// An exam's paper in the order asked.
QVector<ReviewItem> readExamReview(qint64 examId);

// The review's order: the questions answered wrong, then those not answered,
// then the right ones, each group in the order asked.
QVector<ReviewItem> reviewOrder(const QVector<ReviewItem> &paper);

// The ids of the questions answered wrong, in the order asked.
QStringList wrongIds(const QVector<ReviewItem> &paper);

// One question of the bank with its record.
struct QuestionHistory
{
    QString id;
    QString chapter; // bigCategory
    QString testCategory; // "1" text, anything else picture
    QString testType; // "1" choice, "2" true/false, "3" multiple answers
    int tries = 0;
    int right = 0;
    bool lastRight = false; // meaningful when tries > 0
};

// Every question of the bank in bank order, with its record.
QVector<QuestionHistory> readHistories();

// Whether the bank the program works on has a table of that name.
bool bankHasTable(const QString &name);

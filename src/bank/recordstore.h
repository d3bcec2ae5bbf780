#pragma once

#include <QDateTime>
#include <QString>
#include <QVector>

// Writing the learner's record into the bank: every answer given and every
// scored exam, in tables of their own beside tb_test (bank/schema.h,
// docs/bank-format.md). A table is made by the first write that needs it, in
// that write's transaction. Each routine is one transaction: when it returns
// everything is in the file, when it throws BankError nothing of it is.

// The mode a record gives an answer in an exam (a practice answer carries the
// practice's mode text).
inline const QString kExamRecordMode = QStringLiteral("全真模拟");

// The time as the record keeps it: local time, "yyyy-MM-dd HH:mm:ss".
QString recordTime(const QDateTime &at);
QDateTime fromRecordTime(const QString &text);

// Stores an answer in the question's userAnswer (a write of exactly one
// row, as StoreUserAnswer, with its errors) and its record in tb_answer.
void StoreAnswerRecord(
    const QString &id, const QString &answer, bool right, const QString &mode, const QDateTime &at);

// What the record keeps of a scored exam besides its paper.
struct ExamSummary
{
    QDateTime startedAt;
    int secondsUsed = 0;
    int score = 0;
    int points = 0; // of the whole paper
    int passMark = 0;
    bool passed = false;
    int minutes = 0; // the countdown's start
};

// A scored exam as the exam window hands it in.
struct ExamResult : ExamSummary
{
    struct Question
    {
        QString id;
        int points = 1;
        bool right = false;
    };
    QVector<Question> paper; // in the order asked
};

// Stores the exam and its paper; each question's answer is the one stored
// for it (userAnswer), '' when none. Returns the exam's id in the record.
qint64 StoreExamResult(const ExamResult &exam);

#pragma once

#include "bank/recordstore.h"
#include "bank/recordtables.h"

#include <QString>
#include <QVector>

// Whether the program keeps the learner's record in the bank it works on
// (BankFilePath()). The record's tables (bank/recordtables.h) are looked at
// once each time the bank is opened, and the verdict holds until it is
// opened again: a bank whose tables are not the program's own gets no
// record, and nothing is read back from it as one. The stored answers
// (userAnswer) are written all the same, for the exam shows them again.

// The bank was opened (at start-up, on a switch): looks at its record's
// tables now. A bank that cannot be read now is looked at again when the
// record is next needed. Never throws.
void openRecord();

// Whether the record may be kept in, and read from, the bank. Looks at its
// tables first when they were not looked at since it was opened, and throws
// what the bank throws then.
bool recordKept();
// What the look found; empty when the record is kept.
QVector<RecordTableProblem> recordProblems();

// The text of the one box that tells the learner so: empty unless the record
// is not kept and this was not told since the bank was opened; asking counts
// as telling. Never throws.
QString recordRefusalToTell();

// The box's text for the bank at bankPath: the bank, every problem, and
// that practice and exams go on without a record.
QString recordRefusalText(const QString &bankPath, const QVector<RecordTableProblem> &problems);
// One problem in a line of Chinese.
QString recordProblemText(const RecordTableProblem &problem);

// An answer stored as its question's userAnswer, with its record when the
// record is kept (StoreAnswerRecord, else StoreUserAnswer).
void storeAnswer(
    const QString &id, const QString &answer, bool right, const QString &mode, const QDateTime &at);
// A scored exam in the record when the record is kept (StoreExamResult).
// False when it is not.
bool storeExam(const ExamResult &exam);

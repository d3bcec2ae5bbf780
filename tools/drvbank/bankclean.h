#pragma once

#include <QString>

// What a learner leaves in a bank: the answer record (tb_answer), the exams
// with their papers (tb_exam, tb_examquestion), the answers stored with the
// questions (tb_test.userAnswer) and the wrong-question book
// (tb_test.easyWrong = 'Y').
struct LearnerTraces
{
    qint64 answers = 0; // rows of tb_answer
    qint64 exams = 0; // rows of tb_exam
    qint64 examQuestions = 0; // rows of tb_examquestion
    qint64 storedAnswers = 0; // questions with a userAnswer
    qint64 wrongBook = 0; // questions in the wrong-question book
};

// Counts and removes every learner's trace from the bank at bankPath, in one
// transaction: the record tables are dropped (a bank without them has no
// record yet), userAnswer and easyWrong are emptied; the questions, their
// pictures and tb_info stay as they are. The removed content is overwritten
// in the file too (secure delete), so that a bank handed out holds none of
// it. Returns what was removed. Throws BankError when the bank cannot be
// read or written; then nothing is removed. The caller makes sure that no
// trainer works on the bank.
LearnerTraces cleanBank(const QString &bankPath);

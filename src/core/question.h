#pragma once

#include <QByteArray>
#include <QString>

class ResultTable;

// One question as the screens use it, read from its row of tb_test.
struct Question
{
    QString testType; // "1" choice, "3" multiple answers, anything else true/false
    QString testCategory; // "1" text, anything else picture
    QString question;
    QString optionA, optionB, optionC, optionD;
    QString answer;
    QString userAnswer;
    QString frequency;
    // The optional columns explanation and source: why the answer is right
    // and where that comes from; empty when the bank does not have them.
    QString explanation;
    QString source;

    bool isChoice() const { return testType == QLatin1String("1"); }
    // Several right letters in ascending order ("ABD"), all to be chosen.
    bool isMultiple() const { return testType == QLatin1String("3"); }
    // Choice and multiple-answer questions show their four options.
    bool hasOptions() const { return isChoice() || isMultiple(); }
    // The options a choice question has: 2 when only A and B are written,
    // 3 when only A to C are, 4 otherwise (and for the other kinds).
    int optionCount() const;
    bool isTextQuestion() const { return testCategory == QLatin1String("1"); }
};

// The options of a choice question with these texts: A and B written and
// the rest empty is 2, A to C written and D empty is 3, anything else 4 (an
// empty option among four stays one of four, as a bank has always shown it).
int choiceOptionCount(
    const QString &a, const QString &b, const QString &c, const QString &d);

// Reads the current row (all columns as text; the picture separately); the
// optional columns where the row has them.
Question readQuestion(const ResultTable &row);

// The explanation as the screens show it: "解析：" and the explanation, and
// "出处：" and the source on a line of their own (lines end in "\n"); each
// part only when the question has it, empty when it has neither.
QString explanationText(const Question &q);

// The practice label: number, ".(频率", frequency, ")", question, and for a
// choice question the four options on their own lines; lines end in "\r".
// A multiple-answer question is marked "【多选】" before its text.
QString practiceQuestionText(const QString &number, const Question &q);
// The exam label: number, ". ", question, "\r", and the options likewise.
QString examQuestionText(const QString &number, const Question &q);

// The answer of a multiple-answer question from the letters chosen: each
// letter once, in ascending order ("DAB" gives "ABD").
QString lettersAnswer(const QString &chosen);

enum class AnswerState { Unanswered, Right, Wrong };
// Unanswered when the stored answer is empty once blanks and control
// characters are off both ends; otherwise the untrimmed text is compared.
AnswerState answerState(const QString &userAnswer, const QString &answer);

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

// About the most characters of a question's text and options that the
// question label of a window of the designed size shows at its smallest text
// (a picture beside it leaves room for fewer); the rest is cut off. The
// import refuses a longer question, and drvbank check names one in a bank.
inline constexpr int kQuestionTextShown = 500;

// The characters of a question the label shows: its text, and the options
// of a choice or multiple-answer question (testType 1 or 3).
qsizetype labelTextLength(const QString &question, const std::array<QString, 4> &options,
    int testType);

// What keeps a row from becoming a question the trainer can use, one text per
// reason (empty when there is none), each in Chinese and beginning with the
// column it is about ("answer: ..."). position is the row's place among the
// questions of its file, from 1: the question's id. The kinds and answers
// are taken in every form answerforms.h knows; an empty frequency is 0; the
// question and its options hold at most kQuestionTextShown characters.
QStringList rowProblems(const QuestionText &row, int position);

// A choice question written as a true/false one, as many public banks write
// them: options A and B are 正确 and 错误 (or 对 and 错, √ and ×, either way
// round) and C and D are empty. Such a row becomes the true/false question it
// is: kind truefalse, no options, and an answer letter A or B replaced by the
// word of its option (any other answer is left for rowProblems() to name).
// False, and the row untouched, for any other row.
bool takeChoiceAsTrueFalse(QuestionText &row);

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

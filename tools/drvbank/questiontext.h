#pragma once

#include <QString>
#include <array>

// One question as the open text format holds it (docs/bank-format.md): every
// field as the file wrote it. rowcheck.h turns it into what the bank stores.
struct QuestionText
{
    int line = 0; // where the question starts in its file; 0 when read from a bank
    QString id; // empty: the question's place in the file
    QString chapter;
    QString kind; // "choice", "truefalse" or "multiple" (answerforms.h: the other forms)
    QString question;
    std::array<QString, 4> options;
    QString answer;
    QString frequency; // empty: 0
    QString picture; // the picture file's name without folder and extension
    QString explanation; // why the answer is right; the bank's column explanation
    QString source; // where the question comes from (an article of the law); column source
};

inline constexpr const char *kKindChoice = "choice";
inline constexpr const char *kKindTrueFalse = "truefalse";
inline constexpr const char *kKindMultiple = "multiple";

// The optional text columns a file or a bank has: the bank gets a column
// explanation or source (TEXT) exactly when the file it is built from has
// it, and an export writes it exactly when the bank has it.
struct OptionalColumns
{
    bool explanation = false;
    bool source = false;
};

// A refusal of the input, at a line of its file (0: the file as a whole).
struct LineProblem
{
    int line = 0;
    QString text;
};

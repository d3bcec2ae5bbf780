#pragma once

#include <QString>

// The ways a teacher's spreadsheet writes a question's kind and its answer,
// and the one form the bank keeps (docs/bank-format.md).

// "choice", "truefalse" or "multiple" for a kind written as one of them (in
// any letter case) or as 单选, 判断 or 多选; empty for anything else.
QString canonicalKind(const QString &kind);

// The answer as the bank keeps it for a question of a canonical kind:
//   choice     one letter A to D, in either case: "A" to "D";
//   truefalse  对, 错, 正确, 错误, √, ×, T or F (T and F in either case): "对" or "错";
//   multiple   the letters A to D in either case, with or without a comma
//              (also a full-width one) or 、 between them: "ABD" for "abd",
//              "A,B,D" or "A、B、D". The letters are given as written, so
//              that multipleAnswerProblem() can say what is wrong with them.
// Empty when the answer is none of the kind's forms. Blanks around an
// answer are not taken: a trainer compares answers exactly.
QString canonicalAnswer(const QString &kind, const QString &answer);

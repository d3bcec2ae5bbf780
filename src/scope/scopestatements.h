#pragma once

#include <QString>

// The statements of the three scope dialogs, joined from fixed pieces exactly
// as the bank has always been asked (every blank is part of the text). Each
// dialog first counts its scope, then selects the ids of the same questions.
// The pieces carry no outside values: the chapter digit and the conditions
// are the program's own, the limit is the engine's own count.

// Chapter practice; chapter is the digit "1" to "4".
QString chapterCountStatement(const QString &chapter);
QString chapterIdStatement(const QString &chapter);

// Special-kind practice; condition is one of the kind conditions below.
QString kindCountStatement(const QString &condition);
QString kindIdStatement(const QString &condition);

namespace KindCondition {
inline const QString Text = QStringLiteral(" where testCategory = 1 ");
inline const QString Picture = QStringLiteral(" where testCategory = 2 ");
inline const QString Choice = QStringLiteral(" where testType = 1 ");
inline const QString TrueFalse = QStringLiteral(" where testType = 2 ");
} // namespace KindCondition

// Wrong-question practice: the questions of the wrong-question book.
QString wrongBookCountStatement();
QString wrongBookIdStatement();

// The shuffled form of an id statement: the database orders the rows at
// random and the limit of the scope's count keeps every question once.
QString shuffledIdStatement(const QString &idStatement, const QString &rowCount);

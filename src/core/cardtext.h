#pragma once

#include <QString>

// Card cell texts: what a cell of an answer card holds, and how it is read
// back. A cell shows a display number and maybe a mark; in list and exam
// cards the question id hides behind four carriage returns, blanks and a
// comma, beyond the cell's visible part.

inline constexpr int kCardColumns = 20;

inline const QChar kRightMark = QChar(0x221A); // √
inline const QChar kWrongMark = QChar(0x00D7); // ×

enum class CardMark { None, Right, Wrong };

// Position p (1-based) <-> cell.
inline int cardColumn(int position)
{
    return (position - 1) % kCardColumns;
}
inline int cardRow(int position)
{
    return (position - 1) / kCardColumns;
}
inline int cardPosition(int col, int row)
{
    return kCardColumns * row + col + 1;
}
// Rows a practice card needs for count questions (at least one).
int cardRowsFor(int count);

// Practice card, whole-bank modes: the number (which is the id) and a mark.
QString wholeBankCellText(const QString &number, CardMark mark = CardMark::None);
// Practice card, list modes.
QString listCellText(const QString &number, const QString &id, CardMark mark = CardMark::None);
// Exam card.
QString examCellText(const QString &number, const QString &id, CardMark mark = CardMark::None);

struct CellRef
{
    QString number;
    QString id;
    bool isEmpty() const { return id.isEmpty(); }
};

// The first "√" and then the first "×" taken out.
QString withoutMark(const QString &text);
// Reads a cell: without a comma the whole rest is number and id; with one it
// is split into items at commas, blanks and control characters.
CellRef readCell(const QString &text);
// The same with the form chosen by the caller: plain (whole-bank) or split
// (a text without a comma then gives neither number nor id).
CellRef readPlainCell(const QString &text);
CellRef readSplitCell(const QString &text);

// What a screen reader says for a cell: "第12题，答对", "第12题，答错" or
// "第12题，未答"; empty for a blank cell.
QString cellSpokenName(const QString &text);

// Blanks and control characters (codes up to 32) off both ends.
QString trimControl(const QString &text);
bool isBlankCell(const QString &text);

// Column width of a practice card of the given outer width: (width - 60) / 20,
// halves going to the even neighbour.
int cardColumnWidth(int gridWidth);

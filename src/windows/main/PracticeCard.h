#pragma once

#include "platform/cardgrid.h"

#include <functional>

class ResultTable;

// The practice screen's answer card: 20 columns, as many rows of 24 pixels
// as the question list needs, white numbers on teal, a vertical scroll bar.
// It holds the current question list in its cells (card cell texts); the
// main window reads and marks them.
class PracticeCard : public CardGrid
{
    Q_OBJECT
public:
    explicit PracticeCard(QWidget *parent = nullptr);

    // Sizes the card for count questions and numbers its cells 1 to count in
    // row order. Clears nothing.
    void build(int count);

    // The whole bank, from the ids of its questions in bank order: plain
    // numbered cells 1 to N when the ids are exactly 1 to N in that order (a
    // number is then also its question's id), list cells (the display number
    // and the hidden id) otherwise, so that every question has its cell.
    // Every cell is emptied first; the card is repainted once.
    void buildWholeBank(ResultTable &ids);

    // The questions on the card: the count it was last built or loaded for.
    int questionCount() const { return m_count; }

    // Empties every cell, builds the card for count (a decimal text), asks
    // for the ids and gives the numbered cells, in row order, the ids of the
    // result's rows in list form. False when the result has no row. Throws
    // for a count that is no number (the card is empty then), what the query
    // throws (the card is numbered, without ids) and "Table is at End of File"
    // when the result runs out before the numbered cells do. The card is
    // repainted once, complete or as far as it got.
    bool loadList(const QString &count, const std::function<ResultTable()> &queryIds);

    // Column widths from the card's width: (width - 60) / 20.
    void fitColumns();

    // The marks over the grid's own drawing of a cell: a cell with "√" is
    // dark green with white text, one with "×" light red with dark red text
    // (CardGrid::markStyle), the number and mark on one line; the current
    // cell is framed, marked or not.
    void drawMarks(QPainter *painter, const QRect &rect, int col, int row, bool selected) const;

private:
    int m_count = 0;
};

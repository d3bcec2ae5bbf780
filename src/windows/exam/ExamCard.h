#pragma once

#include "platform/cardgrid.h"

#include <QStringList>

class ResultTable;

// The exam's answer card: 20 x 5 cells of 46 x 38 pixels with grid lines of
// 2, all in view, drawn on white with the text in lines (the number, under
// it the mark). It holds the paper: each cell its display number and the
// hidden question id.
class ExamCard : public CardGrid
{
    Q_OBJECT
public:
    explicit ExamCard(QWidget *parent = nullptr);

    // Writes every cell anew: cell k gets the id of the paper's k-th row in
    // exam form, the cells past the paper's end are emptied. Repainted once.
    void fill(ResultTable &paper);

    // Every cell text, column by column.
    QStringList texts() const;

    // A cell's whole drawing: white ground with black text, or the ground
    // and text of its mark (CardGrid::markStyle), and the current cell's
    // frame.
    void drawExamCell(QPainter *painter, const QRect &rect, int col, int row, bool selected) const;
};

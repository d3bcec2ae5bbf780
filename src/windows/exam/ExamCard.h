#pragma once

#include "bank/recordstore.h"
#include "platform/cardgrid.h"

#include <QStringList>
#include <QVector>

struct ExamPaper;

// The exam's answer card: 20 columns of cells of 46 x 38 pixels with grid
// lines of 2, as many rows as the paper needs (5 rows, all in view, for 100
// questions), drawn on white with the text in lines (the number, under it
// the mark). It holds the paper: each cell its display number and the hidden
// question id; beside the cells, each question's points and the paper's
// pass mark.
class ExamCard : public CardGrid
{
    Q_OBJECT
public:
    explicit ExamCard(QWidget *parent = nullptr);

    // Writes every cell anew: cell k gets the id of the paper's k-th question
    // in exam form, the cells past the paper's end are emptied. Repainted once.
    void fill(const ExamPaper &paper);

    // Every cell text, column by column.
    QStringList texts() const;

    // The points of the questions whose cells hold the right mark.
    int score() const;
    // The numbers of the questions whose cells hold no mark (not answered).
    QVector<int> unansweredPositions() const;
    // The paper in order: each question's id, points and whether its cell
    // holds the right mark.
    QVector<ExamResult::Question> paperQuestions() const;
    int passMark() const { return m_passMark; }
    int paperSize() const { return int(m_points.size()); }

    // A cell's whole drawing: white ground with black text, or the ground
    // and text of its mark (CardGrid::markStyle), and the current cell's
    // frame.
    void drawExamCell(QPainter *painter, const QRect &rect, int col, int row, bool selected) const;

private:
    QVector<int> m_points; // by position, from 1
    int m_passMark = 0;
};

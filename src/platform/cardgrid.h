#pragma once

#include "platform/stringgrid.h"

#include <QColor>
#include <QString>

class QPainter;

// An answer card: a string grid whose cells stand for 1-based positions in
// row order. Position p is the cell in column (p - 1) mod columns and row
// (p - 1) div columns. The practice and the exam card build on it.
class CardGrid : public StringGrid
{
    Q_OBJECT
public:
    using StringGrid::StringGrid;

    // Makes the cell of a position current, the position given as text: the
    // column moves first, then the row, each only when it changes and each
    // raising the selection callback for the cell it moves to. Throws
    // "'<text>' is not a valid integer value" for a text that is no whole
    // number, and GridError for a row the card lacks (the column has moved
    // by then).
    void selectPosition(const QString &position);

    // The text of a position's cell; empty for a position outside the card.
    QString cellAt(int position) const;
    // Whether the card has a row for the position.
    bool hasPosition(int position) const;

    // How both cards show an answer, told apart by more than colour: a
    // right answer's cell is filled dark green with white text, a wrong
    // answer's light red with dark red text, dark against light in grey too.
    struct MarkStyle
    {
        QColor fill;
        QColor text;
    };
    static MarkStyle markStyle(bool right);
    // The frame of the current cell, dark outside and white inside, so that
    // it shows on every fill, marked or not.
    static void drawCurrentFrame(QPainter *painter, const QRect &rect);
    // Room the frame takes inside the cell.
    static constexpr int kFrameWidth = 3;
};

// The whole number a text stands for (blanks around it allowed). Throws
// std::runtime_error "'<text>' is not a valid integer value" otherwise, the
// toolkit's own conversion error.
int toWholeNumber(const QString &text);

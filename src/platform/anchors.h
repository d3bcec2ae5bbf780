#pragma once

#include <QSize>
#include <QVector>

class QWidget;

// Keeps controls at their distances from the edges they are anchored to when
// their parent changes size (left and top by default). Each change moves or
// stretches a control by the change of its parent's size, wherever the
// control stands at that moment.
class AnchorLayout
{
public:
    enum Edge { Left = 1, Top = 2, Right = 4, Bottom = 8 };

    explicit AnchorLayout(QSize parentSize)
        : m_size(parentSize)
    { }

    void add(QWidget *widget, int edges = Left | Top);
    void apply(QSize parentSize);

private:
    struct Item
    {
        QWidget *widget;
        int edges;
    };
    QSize m_size;
    QVector<Item> m_items;
};

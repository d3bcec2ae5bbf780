/*
 * Moves or stretches registered widgets by the change in their parent's size since the last apply.
 */
#include "platform/anchors.h"

#include <QWidget>

void AnchorLayout::add(QWidget *widget, int edges)
{
    m_items.append({ widget, edges });
}

void AnchorLayout::apply(QSize parentSize)
{
    // The change is taken from the size last applied; m_size is updated before the early return,
    // so the next call measures from this one.
    const int dw = parentSize.width() - m_size.width();
    const int dh = parentSize.height() - m_size.height();
    m_size = parentSize;
    if (dw == 0 && dh == 0)
        return;
    for (const Item &item : m_items) {
        QRect r = item.widget->geometry();
        // Right and left anchors stretch, right alone moves: with dw 20 a right-only widget moves
        // 20 to the right, a left-only one stays.
        if (item.edges & Right) {
            if (item.edges & Left)
                r.setWidth(r.width() + dw);
            else
                r.moveLeft(r.left() + dw);
        }
        if (item.edges & Bottom) {
            if (item.edges & Top)
                r.setHeight(r.height() + dh);
            else
                r.moveTop(r.top() + dh);
        }
        item.widget->setGeometry(r);
    }
}

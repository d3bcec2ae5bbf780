/*
 * Sends a left press and then a release to the button's centre, both delivered at once through the
 * application, with no event queue in between.
 */
#include "clicks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>

void click(QAbstractButton *button)
{
    const QPointF local = QRectF(button->rect()).center();
    const QPointF global = button->mapToGlobal(local);
    QMouseEvent press(
        QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(button, &press);
    // The release reports no buttons held, because the left button is up once it arrives.
    QMouseEvent release(
        QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(button, &release);
}

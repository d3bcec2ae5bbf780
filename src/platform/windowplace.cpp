/*
 * Sizes and centres windows by their outer rectangle, subtracting or adding the frame margins that
 * the native window reports. With no native window the frame counts as nothing.
 */
#include "platform/windowplace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

QSize frameExtent(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    if (!handle)
        return {};
    const QMargins m = handle->frameMargins();
    // Margins of left 1, right 1, top 30 and bottom 1 give an extent of 2 by 31.
    return { m.left() + m.right(), m.top() + m.bottom() };
}

void setOuterSize(QWidget *window, QSize outer)
{
    window->resize(outer - frameExtent(window));
}

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // Integer halving: a 1920-wide area and a 1001-wide window give x = area.x() + 459.
    const QSize outer = window->size() + frameExtent(window);
    // move() places a window by its outer top-left corner.
    window->move(area.x() + (area.width() - outer.width()) / 2,
        area.y() + (area.height() - outer.height()) / 2);
}

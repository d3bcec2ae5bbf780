/*
 * Turns a navigation key into the cell it moves a grid's current cell to, with every result
 * clamped inside the grid; Tab steps through one row-order index instead of x and y.
 */
#include "platform/gridnavigation.h"

#include <algorithm>

namespace {

QPoint clamped(QPoint cell, int columns, int rows)
{
    // clamp needs columns and rows of at least 1, which gridKeyTarget checks before any call.
    return { std::clamp(cell.x(), 0, columns - 1), std::clamp(cell.y(), 0, rows - 1) };
}

// Tab walks the cells in row order: cell index = row * columns + column.
QPoint stepInRowOrder(QPoint current, int step, int columns, int rows)
{
    const int last = columns * rows - 1;
    // Example: 4 columns, cell (3, 0), Tab: index 4 gives (0, 1); at the last index the clamp
    // keeps the cell.
    const int index = std::clamp(current.y() * columns + current.x() + step, 0, last);
    return { index % columns, index / columns };
}

} // namespace

std::optional<QPoint> gridKeyTarget(
    int key, Qt::KeyboardModifiers modifiers, QPoint current, int columns, int rows, int pageRows)
{
    if (columns < 1 || rows < 1)
        return std::nullopt;
    // Shift does not extend a selection here: a grid cell is all there is to select.
    const Qt::KeyboardModifiers mods = modifiers & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    const bool shift = modifiers & Qt::ShiftModifier;
    // A pageRows of 0 or less still moves one row.
    const int page = std::max(1, pageRows);
    QPoint target = current;

    if (mods == Qt::NoModifier) {
        switch (key) {
        case Qt::Key_Up:
            target.ry() -= 1;
            break;
        case Qt::Key_Down:
            target.ry() += 1;
            break;
        case Qt::Key_Left:
            target.rx() -= 1;
            break;
        case Qt::Key_Right:
            target.rx() += 1;
            break;
        case Qt::Key_PageUp:
            target.ry() -= page;
            break;
        case Qt::Key_PageDown:
            target.ry() += page;
            break;
        case Qt::Key_Home:
            target.rx() = 0;
            break;
        case Qt::Key_End:
            target.rx() = columns - 1;
            break;
        case Qt::Key_Tab:
            // Shift+Tab may come as Tab with Shift or as Backtab; both step back.
            return stepInRowOrder(clamped(current, columns, rows), shift ? -1 : 1, columns, rows);
        case Qt::Key_Backtab:
            return stepInRowOrder(clamped(current, columns, rows), -1, columns, rows);
        default:
            return std::nullopt;
        }
        // Moves past an edge are clamped here; a current cell outside the grid is pulled back too.
        return clamped(target, columns, rows);
    }
    if (mods == Qt::ControlModifier) {
        switch (key) {
        case Qt::Key_Home:
            return QPoint(0, 0);
        case Qt::Key_End:
            return QPoint(columns - 1, rows - 1);
        default:
            return std::nullopt;
        }
    }
    // Any other modifier, Alt or Meta with or without Ctrl, leaves the key to the window.
    return std::nullopt;
}

#pragma once

#include <QPoint>
#include <Qt>
#include <optional>

// Where a key moves the current cell of a string grid of `columns` x `rows`
// cells, from `current` (x = column, y = row). `pageRows` is how many rows a
// page key moves. Gives nothing for a key the grid leaves to its window; a
// handled key at the edge gives the current cell itself.
//
// Arrows, Page Up / Page Down (clamped at the edges), Home / End (start and
// end of the row), Ctrl+Home / Ctrl+End (first and last cell), Tab and
// Shift+Tab (next / previous cell in row order, on to the next / previous
// row; at the first and the last cell the cell stays).
std::optional<QPoint> gridKeyTarget(
    int key, Qt::KeyboardModifiers modifiers, QPoint current, int columns, int rows, int pageRows);

/*
 * Table-driven checks of gridKeyTarget, which maps a key and its modifiers to the cell the current
 * cell of a grid moves to, given the column and row counts and the rows in a page, with no widget
 * involved. Each data row gives a starting cell and either the target cell, or, when handled is
 * false, the expectation that no value comes back and the key is left to the window. Every call
 * uses 20 columns, while the row count and page size vary by row.
 */
#include "platform/gridnavigation.h"

#include <QtTest>

// Where each key takes the current cell of a grid, without a widget.
class TestGridNavigation : public QObject
{
    Q_OBJECT
private slots:
    void keyTarget_data();
    void keyTarget();
};

void TestGridNavigation::keyTarget_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("pageRows");
    QTest::addColumn<bool>("handled");
    QTest::addColumn<QPoint>("to");

    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    // The practice card of the whole bank: 20 x 46, eight rows to a page.
    auto row = [](const char *name, int key, Qt::KeyboardModifiers mods, QPoint from, QPoint to,
                   int rows = 46, int page = 8) {
        // Every row built here expects the key to be handled. The rows and page defaults apply
        // unless a row passes its own.
        QTest::newRow(name) << key << mods << from << rows << page << true << to;
    };
    row("right", Qt::Key_Right, none, { 3, 2 }, { 4, 2 });
    row("right at the last column stays", Qt::Key_Right, none, { 19, 2 }, { 19, 2 });
    row("left", Qt::Key_Left, none, { 3, 2 }, { 2, 2 });
    row("left at the first column stays", Qt::Key_Left, none, { 0, 2 }, { 0, 2 });
    row("up", Qt::Key_Up, none, { 3, 2 }, { 3, 1 });
    row("up on the first row stays", Qt::Key_Up, none, { 3, 0 }, { 3, 0 });
    row("down", Qt::Key_Down, none, { 3, 2 }, { 3, 3 });
    row("down on the last row stays", Qt::Key_Down, none, { 1, 45 }, { 1, 45 });
    // Shift and the keypad modifier do not change an arrow key's move, unlike Ctrl and Alt further
    // down.
    row("shift+down moves like down", Qt::Key_Down, shift, { 3, 2 }, { 3, 3 });
    row("keypad down", Qt::Key_Down, Qt::KeypadModifier, { 3, 2 }, { 3, 3 });
    // The move is one page of rows, for example row 2 + 8 = row 10.
    row("page down moves a page", Qt::Key_PageDown, none, { 5, 2 }, { 5, 10 });
    // Row 40 + 8 = 48 is past the last row, 45, so the move is clamped to row 45.
    row("page down stops at the last row", Qt::Key_PageDown, none, { 5, 40 }, { 5, 45 });
    row("page up stops at the first row", Qt::Key_PageUp, none, { 5, 3 }, { 5, 0 });
    // A page size of 0 still moves by one row: row 3 goes to row 4.
    row("page of no rows moves one row", Qt::Key_PageDown, none, { 5, 3 }, { 5, 4 }, 46, 0);
    // The exam card has 5 rows and 5 to a page. Row 1 + 5 = 6 is clamped to the last row, 4.
    row("page down on the exam card", Qt::Key_PageDown, none, { 5, 1 }, { 5, 4 }, 5, 5);
    row("home goes to the row's start", Qt::Key_Home, none, { 7, 4 }, { 0, 4 });
    row("end goes to the row's end", Qt::Key_End, none, { 7, 4 }, { 19, 4 });
    row("ctrl+home goes to the first cell", Qt::Key_Home, ctrl, { 7, 4 }, { 0, 0 });
    row("ctrl+end goes to the last cell", Qt::Key_End, ctrl, { 7, 4 }, { 19, 45 });
    row("tab goes to the next cell", Qt::Key_Tab, none, { 3, 2 }, { 4, 2 });
    // Tab wraps from the last column, 19, to column 0 of the next row.
    row("tab at a row's end goes to the next row", Qt::Key_Tab, none, { 19, 2 }, { 0, 3 });
    row("tab at the last cell stays", Qt::Key_Tab, none, { 19, 45 }, { 19, 45 });
    row("shift+tab goes to the previous cell", Qt::Key_Tab, shift, { 3, 2 }, { 2, 2 });
    row("shift+tab at a row's start goes to the previous row", Qt::Key_Tab, shift, { 0, 3 },
        { 19, 2 });
    // Backtab with Shift behaves like Shift+Tab and wraps to the end of the previous row.
    row("backtab at a row's start goes to the previous row", Qt::Key_Backtab, shift, { 0, 3 },
        { 19, 2 });
    row("backtab at the first cell stays", Qt::Key_Backtab, shift, { 0, 0 }, { 0, 0 });

    // The target here repeats the starting cell only to fill the column. It is never compared,
    // because handled is false.
    auto ignored = [](const char *name, int key, Qt::KeyboardModifiers mods) {
        QTest::newRow(name) << key << mods << QPoint(3, 2) << 46 << 8 << false << QPoint(3, 2);
    };
    ignored("return is the window's", Qt::Key_Return, none);
    ignored("escape is the window's", Qt::Key_Escape, none);
    ignored("a letter is the window's", Qt::Key_A, none);
    // Ctrl or Alt together with an otherwise handled key leaves the key to the window.
    ignored("ctrl+a selects nothing", Qt::Key_A, ctrl);
    ignored("ctrl+tab is the window's", Qt::Key_Tab, ctrl);
    ignored("alt+down is the window's", Qt::Key_Down, Qt::AltModifier);
    ignored("ctrl+right is the window's", Qt::Key_Right, ctrl);
}

void TestGridNavigation::keyTarget()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QPoint, from);
    QFETCH(int, rows);
    QFETCH(int, pageRows);
    QFETCH(bool, handled);
    QFETCH(QPoint, to);

    // The column count is fixed at 20 for every row.
    const std::optional<QPoint> target = gridKeyTarget(key, modifiers, from, 20, rows, pageRows);
    // The presence of a value is checked first, so the target is dereferenced only when the key
    // was handled.
    QCOMPARE(target.has_value(), handled);
    if (handled)
        QCOMPARE(*target, to);
}

QTEST_APPLESS_MAIN(TestGridNavigation)
#include "tst_gridnavigation.moc"

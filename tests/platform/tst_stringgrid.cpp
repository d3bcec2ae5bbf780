/*
 * Exercises StringGrid, a table of text cells backed by StringGridModel, through its public calls
 * on a shown widget. Each test starts from a new 20 x 46 grid with a recording select callback.
 * The callback appends the requested cell and the current cell at the time of the call, so tests
 * can assert both the order of callbacks and that the grid has not moved yet. Errors the grid
 * reports are expected in log.errors, and cleanup fails any test that leaves one there. A test
 * that expects an error must therefore clear the log.
 */
#include "platform/stringgrid.h"
#include "testbank.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// These sizes are those of the practice card. Tests write columns and rows against them directly.
constexpr int kColumns = 20;
constexpr int kRows = 46;
// The colours are distinct from each other and from any grid line, so pixel probes can tell the
// base, the highlight and the lines apart.
const QColor kTeal(0, 128, 128);
const QColor kHighlight(255, 255, 0);

// Returns false at the first pixel that differs. An image with no pixels passes.
bool allPixels(const QImage &image, const QColor &color)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != color)
                return false;
    return true;
}

// Records the keys that reach the window around the grid.
class Window : public QWidget
{
public:
    // Only key events the grid leaves unaccepted propagate to this parent widget, so the list
    // holds exactly the keys the grid passed on, in order.
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent *event) override { keys.append(event->key()); }
};

} // namespace

// The metatype lets a lambda that writes to the model be a QTest data column.
Q_DECLARE_METATYPE(std::function<void(StringGridModel *)>)

// The string grid as the answer cards use it: the selection callback before
// every move, its errors, the keys and the mouse, and the grid's painting.
class TestStringGrid : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startsAtFirstCell();
    void visibleText_data();
    void visibleText();
    void displayRoleIsWholeText();
    void setCellOutsideGridFails();
    void batchAnnouncesOnce_data();
    void batchAnnouncesOnce();

    void programmaticMoves_data();
    void programmaticMoves();
    void callbackRunsBeforeMove();
    void outOfRange_data();
    void outOfRange();
    void refusedMove();
    void throwingCallbackCancelsProgrammaticMove();
    void throwingCallbackCancelsUserMove_data();
    void throwingCallbackCancelsUserMove();

    void mouseClick_data();
    void mouseClick();
    void mouseClickOutsideCells();
    void mouseDragSelectsNothing();
    void keys_data();
    void keys();
    void unhandledKeysReachWindow();
    void tabStaysInGrid();

    void setRowCount_data();
    void setRowCount();
    void cellGeometry();

    void paintsBaseAndHighlight();
    void drawHookGetsCellRects();
    void drawHookPaintsOver();
    void throwingDrawHookReportsOnce();
    void hiddenPartNotPainted();
    void multiLinePaintsEveryLine();
    void textClippedToCell();

private:
    // Points throughout these tests are (column, row). index() swaps them into the model's (row,
    // column) order.
    QPoint current() const { return { grid->col(), grid->row() }; }
    QModelIndex index(int col, int row) const { return grid->cells()->index(row, col); }
    // The centre is in viewport coordinates, as mouse clicks and the visibility checks need.
    QPoint centre(int col, int row) const { return grid->visualRect(index(col, row)).center(); }
    // Moves without recording, then records every callback from here on.
    void placeAt(int col, int row);
    // Installs the callback that fills calls and currentAtCall.
    void record();
    // Only the viewport is grabbed, so image coordinates match visualRect.
    QImage paint() const { return grid->viewport()->grab().toImage(); }
    // visualRect includes the grid line on the right and bottom, so it is trimmed to the painted
    // cell area. With a line width of 2, cell (3, 2) is (120, 52, 40, 26) → (120, 52, 38, 24).
    QRect cellRect(int col, int row) const
    {
        const int line = grid->gridLineWidth();
        return grid->visualRect(index(col, row)).adjusted(0, 0, -line, -line);
    }

    MessageLog log;
    // The grid is owned here so that cleanup can destroy it before inspecting the log.
    std::unique_ptr<StringGrid> grid;
    QList<QPoint> calls; // cells the callback was called for
    QList<QPoint> currentAtCall; // the current cell while it ran
};

void TestStringGrid::init()
{
    log.clear();
    calls.clear();
    currentAtCall.clear();
    // A width of 20 × 39 + 40 = 820 shows every column with the default one-pixel lines, while 240
    // pixels show only about nine of the 46 rows, so moving to low rows must scroll.
    grid = std::make_unique<StringGrid>(kColumns, kRows);
    grid->setColumnWidths(38);
    grid->setRowHeights(24);
    grid->setFrameShape(QFrame::NoFrame);
    grid->resize(kColumns * 39 + 40, 240);
    grid->show();
    // The grid must be exposed before clicks and grabs have real geometry to work with.
    QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
    // Recording starts only after setup, so the construction and sizing above raise no counted
    // callbacks.
    record();
}

void TestStringGrid::cleanup()
{
    // The grid is destroyed first so that anything it reports while going away is also in the log
    // when it is checked.
    grid.reset();
    QVERIFY2(log.errors.isEmpty(), qPrintable(log.errors.join(QLatin1Char('|'))));
}

void TestStringGrid::placeAt(int col, int row)
{
    // The callback is removed during the move, so placing the grid records nothing. setCol runs
    // before setRow, as in the programmatic tests.
    grid->setSelectCallback({});
    grid->setCol(col);
    grid->setRow(row);
    record();
}

void TestStringGrid::record()
{
    // canSelect is left untouched, which the tests show lets every move go ahead.
    grid->setSelectCallback([this](int col, int row, bool &) {
        calls.append({ col, row });
        currentAtCall.append(current());
    });
}

// A new grid sits on the first cell, has no headers, cannot be edited, selects a single cell, and
// has called the callback for nothing.
void TestStringGrid::startsAtFirstCell()
{
    QCOMPARE(current(), QPoint(0, 0));
    QCOMPARE(grid->currentIndex(), index(0, 0));
    QCOMPARE(grid->colCount(), kColumns);
    QCOMPARE(grid->rowCount(), kRows);
    QVERIFY(grid->horizontalHeader()->isHidden());
    QVERIFY(grid->verticalHeader()->isHidden());
    QCOMPARE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(grid->selectionMode(), QAbstractItemView::SingleSelection);
    QVERIFY(!(grid->cells()->flags(index(0, 0)) & Qt::ItemIsEditable));
    QVERIFY(calls.isEmpty());
}

// One-line text stops at the first control character. Multi-line text turns each break into '\n'
// and any other control character into a space.
void TestStringGrid::visibleText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("oneLine");
    QTest::addColumn<QString>("multiLine");

    QTest::newRow("whole-bank cell") << "57"
                                     << "57"
                                     << "57";
    QTest::newRow("whole-bank cell with a mark") << "57√"
                                                 << "57√"
                                                 << "57√";
    // The list cell's id after the line breaks is hidden when only one line is shown.
    QTest::newRow("list cell hides its id") << "12\r\r\r\r                 ,345"
                                            << "12"
                                            << "12\n\n\n\n                 ,345";
    QTest::newRow("exam cell shows its mark on a second line")
        << "7\r   ×\r\r\r\r                           ,123"
        << "7"
        << "7\n   ×\n\n\n\n                           ,123";
    QTest::newRow("line feed after a carriage return is one break") << "1\r\n2"
                                                                    << "1"
                                                                    << "1\n2";
    QTest::newRow("other control characters") << "a\tb"
                                              << "a"
                                              << "a b";
    QTest::newRow("empty cell") << ""
                                << ""
                                << "";
}

void TestStringGrid::visibleText()
{
    QFETCH(QString, text);
    QFETCH(QString, oneLine);
    QFETCH(QString, multiLine);
    QCOMPARE(gridVisibleText(text), oneLine);
    QCOMPARE(gridMultiLineText(text), multiLine);
}

// The model's display role returns the raw stored text, breaks included, not the visible part.
void TestStringGrid::displayRoleIsWholeText()
{
    const QString text = QStringLiteral("12√\r\r\r\r                   ,345");
    grid->setCell(11, 0, text);
    QCOMPARE(grid->cell(11, 0), text);
    QCOMPARE(grid->model()->data(index(11, 0), Qt::DisplayRole).toString(), text);

    grid->cells()->clearAll();
    QCOMPARE(grid->model()->data(index(11, 0), Qt::DisplayRole).toString(), QString());
    // Reading one column past the last gives an empty string instead of an error, unlike setCell
    // below.
    QCOMPARE(grid->cell(kColumns, 0), QString());
}

void TestStringGrid::setCellOutsideGridFails()
{
    try {
        grid->setCell(0, kRows, QStringLiteral("x"));
        QFAIL("no error");
    } catch (const GridError &error) {
        QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Grid index out of range"));
    }
}

using Writes = std::function<void(StringGridModel *)>;

// While a Batch lives, writes emit no dataChanged. When the outermost Batch ends, one signal
// covers the bounding rect of the changed cells, clipped to the rows that remain. For example,
// cells (3, 1), (0, 4) and (5, 2) give columns 0–5 and rows 1–4.
void TestStringGrid::batchAnnouncesOnce_data()
{
    QTest::addColumn<Writes>("writes");
    QTest::addColumn<QRect>("announced"); // columns x rows; empty: no signal
    QTest::newRow("cells spread over rows") << Writes([](StringGridModel *m) {
        m->setCell(3, 1, "a");
        m->setCell(0, 4, "b");
        m->setCell(5, 2, "c");
    }) << QRect(QPoint(0, 1), QPoint(5, 4));
    QTest::newRow("nested batches") << Writes([](StringGridModel *m) {
        const StringGridModel::Batch inner(m);
        m->setCell(7, 7, "a");
    }) << QRect(7, 7, 1, 1);
    // The cell is already empty, so writing an empty string changes nothing and emits no signal.
    QTest::newRow("a cell written with its own text")
        << Writes([](StringGridModel *m) { m->setCell(2, 2, QString()); }) << QRect();
    QTest::newRow("everything cleared") << Writes([](StringGridModel *m) {
        m->setCell(1, 1, "a");
        m->clearAll();
    }) << QRect(0, 0, kColumns, kRows);
    QTest::newRow("rows gone after the write") << Writes([](StringGridModel *m) {
        m->setCell(0, 1, "a");
        m->setCell(0, 30, "b");
        // The bounding rows 1–30 are cut to the 3 rows left, so rows 1–2 are announced.
        m->setRows(3);
    }) << QRect(QPoint(0, 1), QPoint(0, 2));
    QTest::newRow("an error in the middle") << Writes([](StringGridModel *m) {
        m->setCell(4, 0, "a");
        // The out-of-range write throws after a valid one. The valid write is still announced when
        // the Batch is destroyed by the unwinding.
        m->setCell(kColumns, 0, "outside");
    }) << QRect(4, 0, 1, 1);
}

void TestStringGrid::batchAnnouncesOnce()
{
    QFETCH(Writes, writes);
    QFETCH(QRect, announced);
    StringGridModel *model = grid->cells();
    QSignalSpy spy(model, &StringGridModel::dataChanged);
    try {
        const StringGridModel::Batch batch(model);
        writes(model);
        // No signal while the Batch is alive. For the error row, this check is skipped by the
        // throw.
        QCOMPARE(spy.count(), 0);
    } catch (const GridError &) { }
    if (announced.isEmpty()) {
        QCOMPARE(spy.count(), 0);
        return;
    }
    QCOMPARE(spy.count(), 1);
    // dataChanged carries the top-left and bottom-right indexes. They are compared as a
    // column-by-row rect.
    const auto from = spy.first().at(0).value<QModelIndex>();
    const auto to = spy.first().at(1).value<QModelIndex>();
    QCOMPARE(QRect(QPoint(from.column(), from.row()), QPoint(to.column(), to.row())), announced);
}

// Each of setCol and setRow raises one callback for the cell it moves to, and none when the cell
// is unchanged. From (2, 0) to (0, 2), setCol(0) asks for (0, 0) and then setRow(2) asks for (0,
// 2).
void TestStringGrid::programmaticMoves_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to"); // setCol(to.x), then setRow(to.y)
    QTest::addColumn<QList<QPoint>>("expectedCalls");

    QTest::newRow("position 3 to 41: column, then row")
        << QPoint(2, 0) << QPoint(0, 2) << QList<QPoint> { { 0, 0 }, { 0, 2 } };
    QTest::newRow("same column: row only")
        << QPoint(2, 0) << QPoint(2, 1) << QList<QPoint> { { 2, 1 } };
    QTest::newRow("same row: column only")
        << QPoint(2, 5) << QPoint(19, 5) << QList<QPoint> { { 19, 5 } };
    QTest::newRow("same cell: no callback") << QPoint(5, 3) << QPoint(5, 3) << QList<QPoint> {};
    QTest::newRow("to the last row, below the visible ones")
        << QPoint(0, 0) << QPoint(1, 45) << QList<QPoint> { { 1, 0 }, { 1, 45 } };
}

void TestStringGrid::programmaticMoves()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QList<QPoint>, expectedCalls);

    placeAt(from.x(), from.y());
    grid->setCol(to.x());
    grid->setRow(to.y());
    QCOMPARE(calls, expectedCalls);
    QCOMPARE(current(), to);
    // The target must be scrolled into the viewport, including row 45, which is far below the
    // first visible rows.
    QVERIFY(grid->viewport()->rect().contains(centre(to.x(), to.y())));
}

void TestStringGrid::callbackRunsBeforeMove()
{
    placeAt(2, 0);
    grid->setCol(0);
    grid->setRow(2);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre(5, 1));
    QTest::keyClick(grid.get(), Qt::Key_Right);
    QCOMPARE(calls, (QList<QPoint> { { 0, 0 }, { 0, 2 }, { 5, 1 }, { 6, 1 } }));
    // Each callback sees the previous cell as current. During the click on (5, 1), for example,
    // the grid is still at (0, 2).
    QCOMPARE(currentAtCall, (QList<QPoint> { { 2, 0 }, { 0, 0 }, { 0, 2 }, { 5, 1 } }));
}

void TestStringGrid::outOfRange_data()
{
    QTest::addColumn<bool>("column");
    QTest::addColumn<int>("value");

    QTest::newRow("column -1") << true << -1;
    QTest::newRow("column 20, one past the last") << true << kColumns;
    QTest::newRow("row -1") << false << -1;
    QTest::newRow("row 46, one past the last") << false << kRows;
}

// Both -1 and the count itself throw GridError before any callback, and the current cell stays
// put.
void TestStringGrid::outOfRange()
{
    QFETCH(bool, column);
    QFETCH(int, value);

    placeAt(4, 3);
    try {
        column ? grid->setCol(value) : grid->setRow(value);
        QFAIL("no error");
    } catch (const GridError &error) {
        QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Grid index out of range"));
    }
    QVERIFY(calls.isEmpty());
    QCOMPARE(current(), QPoint(4, 3));
}

// Clearing canSelect cancels every move, yet each attempt still calls the callback. Down from (0,
// 0) asks for (0, 1), which shows the grid never left the first cell.
void TestStringGrid::refusedMove()
{
    grid->setSelectCallback([this](int col, int row, bool &canSelect) {
        calls.append({ col, row });
        canSelect = false;
    });
    grid->setCol(3);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre(5, 1));
    QTest::keyClick(grid.get(), Qt::Key_Down);
    QCOMPARE(calls, (QList<QPoint> { { 3, 0 }, { 5, 1 }, { 0, 1 } }));
    QCOMPARE(current(), QPoint(0, 0));
}

// An exception from the callback during a programmatic move reaches the caller of setRow
// unchanged, cancels the move and is not logged.
void TestStringGrid::throwingCallbackCancelsProgrammaticMove()
{
    placeAt(2, 0);
    grid->setSelectCallback(
        [](int, int, bool &) { throw std::runtime_error("Table is at End of File"); });
    try {
        grid->setRow(2);
        QFAIL("no error");
    } catch (const std::runtime_error &error) {
        QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Table is at End of File"));
    }
    QCOMPARE(current(), QPoint(2, 0));
    QVERIFY(log.errors.isEmpty());
}

void TestStringGrid::throwingCallbackCancelsUserMove_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QPoint>("target");

    QTest::newRow("mouse click on another cell") << "click" << QPoint(7, 2);
    QTest::newRow("mouse click on the current cell") << "click" << QPoint(4, 3);
    QTest::newRow("arrow key") << "down" << QPoint(4, 4);
    QTest::newRow("tab key") << "tab" << QPoint(5, 3);
}

// For user moves the grid catches the callback's exception, logs its message once and stays on (4,
// 3).
void TestStringGrid::throwingCallbackCancelsUserMove()
{
    QFETCH(QString, action);
    QFETCH(QPoint, target);

    placeAt(4, 3);
    grid->setSelectCallback([this](int col, int row, bool &) {
        calls.append({ col, row });
        throw std::runtime_error("no such question");
    });
    if (action == QLatin1String("click"))
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre(target.x(), target.y()));
    else
        QTest::keyClick(grid.get(), action == QLatin1String("tab") ? Qt::Key_Tab : Qt::Key_Down);
    QCOMPARE(calls, QList<QPoint> { target });
    QCOMPARE(log.errors, QStringList { QStringLiteral("no such question") });
    QCOMPARE(current(), QPoint(4, 3));
    // The expected error is cleared so that cleanup does not fail the test.
    log.clear();
}

void TestStringGrid::mouseClick_data()
{
    QTest::addColumn<QPoint>("target");
    QTest::addColumn<bool>("viaGridLine"); // on the line right of and below the cell

    QTest::newRow("another cell") << QPoint(7, 2) << false;
    QTest::newRow("the current cell still raises the callback") << QPoint(4, 3) << false;
    // With 2-pixel lines, the bottom-right pixel of visualRect lies on the grid line, which
    // selects the cell to its left and above.
    QTest::newRow("a grid line belongs to the cell before it") << QPoint(7, 2) << true;
}

void TestStringGrid::mouseClick()
{
    QFETCH(QPoint, target);
    QFETCH(bool, viaGridLine);

    // The line width is set before placing the grid, so visualRect reflects 40 x 26 cells.
    grid->setGridLineWidth(2);
    placeAt(4, 3);
    const QRect section = grid->visualRect(index(target.x(), target.y()));
    const QPoint at = viaGridLine ? section.bottomRight() : section.center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(calls, QList<QPoint> { target });
    QCOMPARE(current(), target);
    // Exactly one index, the target's, is selected after the click.
    QCOMPARE(grid->selectionModel()->selectedIndexes(),
        QModelIndexList { index(target.x(), target.y()) });
}

void TestStringGrid::mouseClickOutsideCells()
{
    // Two rows of 25 pixels end at y = 50, so y = 200 is empty space. The 20 columns end at x =
    // 780, so x = 818 is past the last one.
    grid->setRowCount(2); // the area below the cells is empty
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(10, 200));
    QTest::mouseClick(
        grid->viewport(), Qt::LeftButton, {}, QPoint(grid->viewport()->width() - 2, 10));
    QVERIFY(calls.isEmpty());
    QCOMPARE(current(), QPoint(0, 0));
}

// Pressing selects (1, 1). Dragging to (6, 3) and releasing there neither calls the callback again
// nor extends the selection.
void TestStringGrid::mouseDragSelectsNothing()
{
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, centre(1, 1));
    QTest::mouseMove(grid->viewport(), centre(6, 3));
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, centre(6, 3));
    QCOMPARE(calls, QList<QPoint> { QPoint(1, 1) });
    QCOMPARE(current(), QPoint(1, 1));
    QCOMPARE(grid->selectionModel()->selectedIndexes(), QModelIndexList { index(1, 1) });
}

void TestStringGrid::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");

    QTest::newRow("right arrow") << int(Qt::Key_Right) << Qt::KeyboardModifiers() << QPoint(4, 3)
                                 << QPoint(5, 3);
    QTest::newRow("up arrow") << int(Qt::Key_Up) << Qt::KeyboardModifiers() << QPoint(4, 3)
                              << QPoint(4, 2);
    QTest::newRow("tab at a row's end")
        << int(Qt::Key_Tab) << Qt::KeyboardModifiers() << QPoint(19, 3) << QPoint(0, 4);
    QTest::newRow("shift+tab at a row's start")
        << int(Qt::Key_Tab) << Qt::KeyboardModifiers(Qt::ShiftModifier) << QPoint(0, 3)
        << QPoint(19, 2);
    QTest::newRow("ctrl+end") << int(Qt::Key_End) << Qt::KeyboardModifiers(Qt::ControlModifier)
                              << QPoint(4, 3) << QPoint(19, 45);
    // 240 pixels of rows 25 pixels high: a page is 9 rows.
    QTest::newRow("page down") << int(Qt::Key_PageDown) << Qt::KeyboardModifiers() << QPoint(4, 3)
                               << QPoint(4, 12);
    QTest::newRow("left arrow at the first column: no callback")
        << int(Qt::Key_Left) << Qt::KeyboardModifiers() << QPoint(0, 3) << QPoint(0, 3);
    QTest::newRow("tab at the last cell: no callback")
        << int(Qt::Key_Tab) << Qt::KeyboardModifiers() << QPoint(19, 45) << QPoint(19, 45);
}

void TestStringGrid::keys()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);

    placeAt(from.x(), from.y());
    QTest::keyClick(grid.get(), Qt::Key(key), modifiers);
    // A key that leaves the cell unchanged raises no callback.
    QCOMPARE(calls, to == from ? QList<QPoint> {} : QList<QPoint> { to });
    QCOMPARE(current(), to);
    // Moves such as Ctrl+End to (19, 45) must scroll the new cell into view.
    QVERIFY(grid->viewport()->rect().contains(centre(to.x(), to.y())));
}

// Return, Escape and A are passed on to the parent. Down is handled, moving from (0, 0) to (0, 1)
// with one callback.
void TestStringGrid::unhandledKeysReachWindow()
{
    Window window;
    auto *inner = new StringGrid(kColumns, 3, &window);
    for (int c = 0; c < kColumns; ++c)
        inner->setCell(c, 1, QStringLiteral("A%1").arg(c)); // a letter must not jump here
    inner->setSelectCallback([this](int col, int row, bool &) { calls.append({ col, row }); });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QTest::keyClick(inner, Qt::Key_Return);
    QTest::keyClick(inner, Qt::Key_Escape);
    QTest::keyClick(inner, Qt::Key_A);
    QTest::keyClick(inner, Qt::Key_Down);
    QCOMPARE(window.keys, (QList<int> { Qt::Key_Return, Qt::Key_Escape, Qt::Key_A }));
    QCOMPARE(calls, QList<QPoint> { QPoint(0, 1) });
}

// Tab and Backtab move within the grid and never pass focus to the line edits: (0, 0) → (1, 0) →
// (2, 0) → (1, 0).
void TestStringGrid::tabStaysInGrid()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *before = new QLineEdit(&window);
    auto *inner = new StringGrid(kColumns, 3, &window);
    auto *after = new QLineEdit(&window);
    layout->addWidget(before);
    layout->addWidget(inner);
    layout->addWidget(after);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    inner->setFocus(Qt::TabFocusReason);
    QVERIFY(inner->hasFocus());

    QTest::keyClick(inner, Qt::Key_Tab);
    QTest::keyClick(inner, Qt::Key_Tab);
    QTest::keyClick(inner, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(inner->hasFocus());
    QCOMPARE(QPoint(inner->col(), inner->row()), QPoint(1, 0));
}

// Shrinking clamps the current row to the new last row. A count of 0 gives one row. None of these
// changes call the callback.
void TestStringGrid::setRowCount_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("expectedRows");
    QTest::addColumn<QPoint>("to");

    QTest::newRow("shrinking below the current row takes it to the last row")
        << QPoint(4, 10) << 3 << 3 << QPoint(4, 2);
    QTest::newRow("shrinking above the current row keeps it")
        << QPoint(4, 1) << 3 << 3 << QPoint(4, 1);
    QTest::newRow("no rows gives one row") << QPoint(4, 10) << 0 << 1 << QPoint(4, 0);
    QTest::newRow("growing keeps the current cell") << QPoint(4, 10) << 60 << 60 << QPoint(4, 10);
}

void TestStringGrid::setRowCount()
{
    QFETCH(QPoint, from);
    QFETCH(int, rows);
    QFETCH(int, expectedRows);
    QFETCH(QPoint, to);

    placeAt(from.x(), from.y());
    // The marked cell is the last row that survives. When growing to 60, row 45 keeps its mark and
    // the new last row, 59, is empty.
    const int lastKept = std::min(expectedRows, kRows) - 1;
    grid->setCell(19, lastKept, QStringLiteral("kept"));
    grid->setRowCount(rows);
    QCOMPARE(grid->rowCount(), expectedRows);
    QCOMPARE(grid->model()->rowCount(), expectedRows);
    QCOMPARE(current(), to);
    QVERIFY(calls.isEmpty());
    QCOMPARE(grid->cell(19, lastKept), QStringLiteral("kept"));
    QCOMPARE(grid->cell(19, expectedRows - 1), lastKept == expectedRows - 1 ? "kept" : "");
    // Every row, new ones included, has the grid's row height.
    QCOMPARE(grid->rowHeight(expectedRows - 1), 24 + grid->gridLineWidth());
}

void TestStringGrid::cellGeometry()
{
    // The exam card: 46 x 38 cells behind lines 2 pixels wide fill 960 x 200.
    grid->setRowCount(5);
    grid->setColumnWidths(46);
    grid->setRowHeights(38);
    grid->setGridLineWidth(2);
    // Cell pitch is the set size plus the line width: 46 + 2 = 48 and 38 + 2 = 40. Cell (19, 4)
    // starts at (912, 160). Changing the line width recomputes the pitch to 47 and 39.
    QCOMPARE(grid->columnWidth(0), 48);
    QCOMPARE(grid->rowHeight(4), 40);
    QCOMPARE(grid->visualRect(index(19, 4)), QRect(19 * 48, 4 * 40, 48, 40));

    grid->setGridLineWidth(1);
    QCOMPARE(grid->columnWidth(19), 47);
    QCOMPARE(grid->rowHeight(0), 39);
}

// The current cell is painted in Highlight and the others in Base. The line between cells has a
// third colour and is 2 pixels wide. Moving to row 1 moves the highlight with it.
void TestStringGrid::paintsBaseAndHighlight()
{
    QPalette palette = grid->palette();
    palette.setColor(QPalette::Base, kTeal);
    palette.setColor(QPalette::Highlight, kHighlight);
    grid->setPalette(palette);
    grid->setGridLineWidth(2);
    grid->clearFocus(); // the current cell is drawn selected without the focus too
    placeAt(1, 0);

    QImage image = paint();
    QCOMPARE(image.pixelColor(centre(1, 0)), kHighlight);
    QCOMPARE(image.pixelColor(centre(0, 0)), kTeal);
    QCOMPARE(image.pixelColor(centre(1, 1)), kTeal);
    const QColor line = image.pixelColor(cellRect(0, 0).right() + 1, centre(0, 0).y());
    QVERIFY(line != kTeal && line != kHighlight);
    QCOMPARE(image.pixelColor(cellRect(0, 0).right() + 2, centre(0, 0).y()), line);
    QCOMPARE(image.pixelColor(centre(0, 0).x(), cellRect(0, 0).bottom() + 2), line);

    grid->setRow(1);
    image = paint();
    QCOMPARE(image.pixelColor(centre(1, 0)), kTeal);
    QCOMPARE(image.pixelColor(centre(1, 1)), kHighlight);
}

// The draw callback gets each visible cell's rect without its grid line, at a pitch of 40 x 26
// here, and selected is true only for the current cell. Rows scrolled out of view are not passed.
void TestStringGrid::drawHookGetsCellRects()
{
    grid->setGridLineWidth(2);
    placeAt(3, 1);
    QMap<QPair<int, int>, QPair<QRect, bool>> drawn;
    grid->setDrawCallback([&](QPainter *, const QRect &rect, int col, int row, bool selected) {
        drawn[{ col, row }] = { rect, selected };
    });
    paint();

    QVERIFY(drawn.contains({ 0, 0 }));
    QVERIFY(drawn.contains({ 19, 2 }));
    QCOMPARE(drawn.value({ 3, 1 }), qMakePair(cellRect(3, 1), true));
    QCOMPARE(drawn.value({ 4, 1 }), qMakePair(cellRect(4, 1), false));
    QCOMPARE(drawn.value({ 3, 2 }).first, QRect(3 * 40, 2 * 26, 38, 24));
    for (auto it = drawn.cbegin(); it != drawn.cend(); ++it)
        QCOMPARE(it.value().second, it.key() == qMakePair(3, 1));
    QVERIFY(!drawn.contains({ 0, 45 })); // scrolled out of sight: not painted
}

// The hook paints over the default painting. A pen it leaves set must not affect the next cell,
// which stays entirely teal.
void TestStringGrid::drawHookPaintsOver()
{
    QPalette palette = grid->palette();
    palette.setColor(QPalette::Base, kTeal);
    grid->setPalette(palette);
    grid->setCell(2, 1, QStringLiteral("7√"));
    grid->setDrawCallback([this](QPainter *painter, const QRect &rect, int col, int row, bool) {
        if (grid->cell(col, row).contains(QChar(0x221A)))
            painter->fillRect(rect, QColor(0, 128, 0));
        painter->setPen(Qt::red); // must not leak into the next cell's painting
    });
    const QImage image = paint();
    QCOMPARE(image.pixelColor(centre(2, 1)), QColor(0, 128, 0));
    QVERIFY(allPixels(image.copy(cellRect(3, 1)), kTeal));
}

// A throwing draw hook reports nothing during the paint. After events are processed, one error is
// logged even though the hook threw for every cell. The hook is removed so that later paints do
// not throw.
void TestStringGrid::throwingDrawHookReportsOnce()
{
    grid->setDrawCallback(
        [](QPainter *, const QRect &, int, int, bool) { throw std::runtime_error("cannot draw"); });
    paint();
    QVERIFY(log.errors.isEmpty()); // never in the middle of painting
    QCoreApplication::processEvents();
    QCOMPARE(log.errors, QStringList { QStringLiteral("cannot draw") });
    log.clear();
    grid->setDrawCallback({});
}

// A cell whose text continues after a break paints like the same text alone, while a different
// number or an empty cell paints differently.
void TestStringGrid::hiddenPartNotPainted()
{
    // Row 1: away from the current cell, all cells painted alike.
    grid->setCell(0, 1, QStringLiteral("12"));
    grid->setCell(1, 1, QStringLiteral("12\r\r\r\r                 ,345"));
    grid->setCell(2, 1, QStringLiteral("13"));
    grid->setCell(3, 1, QString());
    const QImage image = paint();
    const QImage shown = image.copy(cellRect(0, 1));
    QCOMPARE(image.copy(cellRect(1, 1)), shown);
    QVERIFY(image.copy(cellRect(2, 1)) != shown);
    QVERIFY(image.copy(cellRect(3, 1)) != shown);
}

// Without multi-line mode the marked cell paints like a plain "7". With it on, the top half still
// matches, two pixels short of the middle, and the lower half shows the mark.
void TestStringGrid::multiLinePaintsEveryLine()
{
    grid->setRowHeights(38);
    grid->setCell(0, 1, QStringLiteral("7"));
    grid->setCell(1, 1, QStringLiteral("7\r   ×\r\r\r\r                           ,123"));
    QImage image = paint();
    QCOMPARE(image.copy(cellRect(1, 1)), image.copy(cellRect(0, 1)));

    grid->setMultiLine(true);
    image = paint();
    const QImage number = image.copy(cellRect(0, 1));
    const QImage marked = image.copy(cellRect(1, 1));
    const int half = number.height() / 2;
    // The number on the first line, the mark below it.
    QCOMPARE(
        marked.copy(0, 0, marked.width(), half - 2), number.copy(0, 0, number.width(), half - 2));
    QVERIFY(
        marked.copy(0, half, marked.width(), half) != number.copy(0, half, number.width(), half));
}

// A text wider than its cell is painted only inside that cell. The neighbouring cell stays pure
// base colour.
void TestStringGrid::textClippedToCell()
{
    QPalette palette = grid->palette();
    palette.setColor(QPalette::Base, kTeal);
    grid->setPalette(palette);
    grid->setCell(0, 1, QStringLiteral("1234567890123456789012345678901234567890"));
    const QImage image = paint();
    QVERIFY(!allPixels(image.copy(cellRect(0, 1)), kTeal));
    QVERIFY(allPixels(image.copy(cellRect(1, 1)), kTeal));
}

QTEST_MAIN(TestStringGrid)
#include "tst_stringgrid.moc"

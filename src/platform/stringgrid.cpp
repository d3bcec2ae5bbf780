/*
 * Keeps cell texts in a flat row-major model and shows them in a table view that paints the cells,
 * the grid lines and a drawing hook itself. Every move of the current cell, by mouse, key or
 * setCol/setRow, goes through moveTo, where the selection callback may refuse it; setCurrentCell
 * moves without the callback. Model writes are announced one cell at a time, or gathered into one
 * dataChanged while a Batch is open. Each header section is a cell's size plus the grid line
 * width, and painting relies on that to place the lines.
 */
#include "platform/stringgrid.h"

#include "platform/gridnavigation.h"
#include "platform/guard.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QVarLengthArray>

#include <algorithm>
#include <exception>

namespace {

// Room between a cell's left edge and its text.
constexpr int kTextMargin = 2;

bool isControl(QChar ch)
{
    // Any character below 32 counts, which includes "\r", "\n" and tab.
    return ch.unicode() < 32;
}

} // namespace

QString gridVisibleText(const QString &text)
{
    // Example: "12\r\r\r\rid" stops at the first "\r" and gives "12"; a text without control
    // characters comes back whole.
    const auto end = std::find_if(text.begin(), text.end(), isControl);
    return text.left(int(end - text.begin()));
}

QString gridMultiLineText(const QString &text)
{
    QString lines = text;
    // Pairs are turned into one "\n" first, so that a CRLF gives one line break and not two.
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    for (QChar &ch : lines) {
        if (ch == QLatin1Char('\r'))
            ch = QLatin1Char('\n');
        else if (isControl(ch) && ch != QLatin1Char('\n'))
            ch = QLatin1Char(' ');
    }
    return lines;
}

// ---------------------------------------------------------------------------

StringGridModel::StringGridModel(int columns, int rows, QObject *parent)
    : QAbstractTableModel(parent)
    , m_columns(std::max(0, columns))
    , m_rows(std::max(0, rows))
    , m_cells(m_columns * m_rows)
{ }

int StringGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int StringGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant StringGridModel::data(const QModelIndex &index, int role) const
{
    // checkIndex rejects an index that is invalid, from another model or outside the rows and
    // columns, and an empty variant is returned.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    // Cells are stored row by row: cell (col, row) sits at row * columns + col, so in a 3-column
    // grid column 1 of row 2 is element 7.
    const QString &text = m_cells.at(index.row() * m_columns + index.column());
    if (role == Qt::DisplayRole)
        return text;
    if (role == Qt::AccessibleTextRole && m_spokenName)
        return m_spokenName(text);
    return {};
}

Qt::ItemFlags StringGridModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

QString StringGridModel::cell(int col, int row) const
{
    if (col < 0 || col >= m_columns || row < 0 || row >= m_rows)
        return {};
    return m_cells.at(row * m_columns + col);
}

void StringGridModel::setCell(int col, int row, const QString &text)
{
    if (col < 0 || col >= m_columns || row < 0 || row >= m_rows)
        throw GridError();
    QString &stored = m_cells[row * m_columns + col];
    // Writing the same text again announces nothing, so it causes no repaint.
    if (stored == text)
        return;
    stored = text;
    announce(col, row);
}

void StringGridModel::announce(int col, int row)
{
    // Inside a batch the cell only widens the bounding rectangle of written cells, in
    // column-by-row coordinates: writes at (1,2) and (3,0) give columns 1 to 3 and rows 0 to 2,
    // announced later.
    if (m_batches > 0) {
        m_written |= QRect(col, row, 1, 1);
        return;
    }
    const QModelIndex changed = index(row, col);
    emit dataChanged(changed, changed, { Qt::DisplayRole, Qt::AccessibleTextRole });
}

StringGridModel::Batch::Batch(StringGridModel *model)
    : m_model(model)
{
    ++m_model->m_batches;
}

StringGridModel::Batch::~Batch()
{
    // Inner batches only decrement; the count reaching zero means this was the outermost one.
    if (--m_model->m_batches > 0)
        return;
    // Rows may have gone since the cells were written.
    const QRect written
        = m_model->m_written.intersected(QRect(0, 0, m_model->m_columns, m_model->m_rows));
    // Reset before emitting, so a slot that opens a new batch starts from an empty rectangle.
    m_model->m_written = QRect();
    if (written.isEmpty())
        return;
    emit m_model->dataChanged(m_model->index(written.top(), written.left()),
        m_model->index(written.bottom(), written.right()),
        { Qt::DisplayRole, Qt::AccessibleTextRole });
}

void StringGridModel::setRows(int rows)
{
    rows = std::max(0, rows);
    if (rows > m_rows) {
        // begin and end bracket the resize, so views learn of the new rows m_rows to rows - 1; the
        // new cells start as empty strings.
        beginInsertRows({}, m_rows, rows - 1);
        m_cells.resize(m_columns * rows);
        m_rows = rows;
        endInsertRows();
    } else if (rows < m_rows) {
        beginRemoveRows({}, rows, m_rows - 1);
        // With row-major storage, shrinking the vector drops exactly the trailing rows.
        m_cells.resize(m_columns * rows);
        m_rows = rows;
        endRemoveRows();
    }
}

void StringGridModel::clearAll()
{
    // The texts are cleared even in an empty grid; only the announcement is skipped there, where
    // index(0, 0) would be invalid.
    std::fill(m_cells.begin(), m_cells.end(), QString());
    if (m_rows <= 0 || m_columns <= 0)
        return;
    // Within a batch the whole grid is marked written, merging with any earlier writes.
    if (m_batches > 0)
        m_written |= QRect(0, 0, m_columns, m_rows);
    else
        emit dataChanged(index(0, 0), index(m_rows - 1, m_columns - 1),
            { Qt::DisplayRole, Qt::AccessibleTextRole });
}

// ---------------------------------------------------------------------------

StringGrid::StringGrid(int columns, int rows, QWidget *parent)
    : QTableView(parent)
    , m_model(new StringGridModel(std::max(1, columns), std::max(1, rows), this))
{
    // The model was made with at least one column and one row, so setCurrentCell(0, 0) below
    // always finds a cell.
    setModel(m_model);
    for (QHeaderView *header : { horizontalHeader(), verticalHeader() }) {
        // The headers stay hidden but still hold the section sizes that place the cells; fixed
        // mode and a zero minimum let applySectionSizes set any size, down to 0.
        header->hide();
        header->setMinimumSectionSize(0);
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setHighlightSections(false);
    }
    // The grid lines are painted here, with their own width.
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectItems);
    setDragDropMode(NoDragDrop);
    setTabKeyNavigation(true);
    // Typed text would jump to a matching cell behind the selection callback's back.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    applySectionSizes();
    // Set without the callback: making the grid is not a move by the user.
    setCurrentCell(0, 0);
}

void StringGrid::setRowCount(int rows)
{
    rows = std::max(1, rows);
    const int c = col();
    const int r = row();
    m_model->setRows(rows);
    // A row that went away takes the current cell to the new last row, unannounced.
    setCurrentCell(c, std::min(r, rows - 1));
}

int StringGrid::col() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.column() : 0;
}

int StringGrid::row() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : 0;
}

void StringGrid::setCol(int col)
{
    // The range is checked before the callback, so an out-of-range column throws without the
    // callback running.
    if (col < 0 || col >= colCount())
        throw GridError();
    if (col != this->col())
        moveTo(col, row());
}

void StringGrid::setRow(int row)
{
    if (row < 0 || row >= rowCount())
        throw GridError();
    if (row != this->row())
        moveTo(col(), row);
}

void StringGrid::setColumnWidths(int width)
{
    m_colWidth = std::max(0, width);
    applySectionSizes();
}

void StringGrid::setRowHeights(int height)
{
    m_rowHeight = std::max(0, height);
    applySectionSizes();
}

void StringGrid::setGridLineWidth(int width)
{
    m_lineWidth = std::max(0, width);
    applySectionSizes();
}

void StringGrid::applySectionSizes()
{
    // Each section is its cell followed by the grid line on its right or bottom.
    QHeaderView *columns = horizontalHeader();
    // The default size covers sections added later, such as rows from setRowCount; resizeSection
    // sets the ones already there. Example: 64-pixel cells with 1-pixel lines give 65-pixel
    // sections.
    columns->setDefaultSectionSize(m_colWidth + m_lineWidth);
    for (int c = 0; c < colCount(); ++c)
        columns->resizeSection(c, m_colWidth + m_lineWidth);
    QHeaderView *rows = verticalHeader();
    rows->setDefaultSectionSize(m_rowHeight + m_lineWidth);
    for (int r = 0; r < rowCount(); ++r)
        rows->resizeSection(r, m_rowHeight + m_lineWidth);
    viewport()->update();
}

void StringGrid::moveTo(int col, int row)
{
    bool canSelect = true;
    if (m_onSelect) {
        // A copy: the handler may replace the callback while it runs.
        const SelectCallback onSelect = m_onSelect;
        // The callback may set canSelect to false to refuse the move.
        onSelect(col, row, canSelect);
    }
    // The handler may also have shrunk the grid under the target.
    if (canSelect && col < colCount() && row < rowCount())
        setCurrentCell(col, row);
}

void StringGrid::userMoveTo(int col, int row)
{
    // User moves go through guarded, so an exception from the callback is dealt with there instead
    // of leaving the mouse or key handler.
    guarded([&] { moveTo(col, row); });
}

void StringGrid::setCurrentCell(int col, int row)
{
    const QModelIndex target = m_model->index(row, col);
    const QModelIndex previous = currentIndex();
    if (target != previous)
        selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
    // The old and the new cell are both repainted, because paintEvent draws the highlight from the
    // current index alone.
    if (previous.isValid())
        update(previous);
    update(target);
    scrollTo(target);
}

int StringGrid::pageRows() const
{
    const int rowSize = m_rowHeight + m_lineWidth;
    // The rows that fit whole in the viewport, at least one: a 250-pixel viewport with 24-pixel
    // cells and 1-pixel lines gives 250 / 25 = 10. With zero-size rows the division is skipped and
    // 1 is returned.
    return rowSize > 0 ? std::max(1, viewport()->height() / rowSize) : 1;
}

// ---------------------------------------------------------------------------

void StringGrid::drawCell(
    QPainter *painter, const QRect &rect, int col, int row, bool selected) const
{
    const QPalette &colors = palette();
    // The current cell looks selected whether or not the window is active.
    painter->fillRect(rect,
        selected ? colors.color(QPalette::Active, QPalette::Highlight)
                 : colors.color(QPalette::Base));
    const QString text = cell(col, row);
    if (text.isEmpty())
        return;
    painter->setFont(font());
    painter->setPen(colors.color(QPalette::Text));
    // drawText clips to the rectangle it is given.
    if (m_multiLine)
        painter->drawText(rect.adjusted(kTextMargin, 0, 0, 0),
            Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, gridMultiLineText(text));
    else
        painter->drawText(rect.adjusted(kTextMargin, 0, 0, 0),
            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, gridVisibleText(text));
}

void StringGrid::paintEvent(QPaintEvent *event)
{
    const QRect area = event->rect();
    const int firstRow = rowAt(area.top());
    const int firstCol = columnAt(area.left());
    if (firstRow < 0 || firstCol < 0)
        return; // only the empty space beside or below the cells, already filled with Base
    int lastRow = rowAt(area.bottom());
    int lastCol = columnAt(area.right());
    if (lastRow < 0)
        lastRow = rowCount() - 1;
    if (lastCol < 0)
        lastCol = colCount() - 1;

    QVarLengthArray<int, 32> xs;
    for (int c = firstCol; c <= lastCol; ++c)
        xs.append(columnViewportPosition(c));
    // Cell rectangles leave out the grid line, which takes the last m_lineWidth pixels of each
    // section.
    const int cellWidth = m_colWidth;
    const int cellHeight = m_rowHeight;
    const QModelIndex current = currentIndex();

    QPainter painter(viewport());
    for (int r = firstRow; r <= lastRow; ++r) {
        const int y = rowViewportPosition(r);
        for (int c = firstCol; c <= lastCol; ++c) {
            const QRect rect(xs[c - firstCol], y, cellWidth, cellHeight);
            const bool selected = current.row() == r && current.column() == c;
            drawCell(&painter, rect, c, r, selected);
            if (m_onDraw)
                drawCallback(&painter, rect, c, r, selected);
        }
    }
    // Lines last, so that a drawing hook that spills over a cell's edge keeps them whole.
    paintGridLines(&painter, firstCol, lastCol, firstRow, lastRow);
}

void StringGrid::drawCallback(QPainter *painter, const QRect &rect, int col, int row, bool selected)
{
    // save and restore keep the hook's pen, brush and clip changes from reaching the next cell;
    // they stay paired when the hook throws, because the exception is caught in between.
    painter->save();
    try {
        m_onDraw(painter, rect, col, row, selected);
    } catch (...) {
        // An error box cannot open in the middle of painting: show it right after,
        // once for a burst of failing cells.
        if (!m_drawErrorPending) {
            // The flag is cleared only after the queued call has run, so cells that fail in the
            // meantime post nothing more.
            m_drawErrorPending = true;
            // Queued with the captured exception, the call runs from the event loop once painting
            // is over.
            QMetaObject::invokeMethod(
                this,
                [this, error = std::current_exception()] {
                    guarded([&] { std::rethrow_exception(error); });
                    m_drawErrorPending = false;
                },
                Qt::QueuedConnection);
        }
    }
    painter->restore();
}

void StringGrid::paintGridLines(
    QPainter *painter, int firstCol, int lastCol, int firstRow, int lastRow)
{
    if (m_lineWidth <= 0)
        return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QColor color = QColor::fromRgba(
        static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
    const int left = columnViewportPosition(firstCol);
    const int right = columnViewportPosition(lastCol) + columnWidth(lastCol);
    const int top = rowViewportPosition(firstRow);
    const int bottom = rowViewportPosition(lastRow) + rowHeight(lastRow);
    // Each vertical line fills the m_lineWidth pixels right after a cell's width: with 64-pixel
    // cells and 1-pixel lines, column 2 starts at x = 130 and its line is at x = 194.
    for (int c = firstCol; c <= lastCol; ++c)
        painter->fillRect(
            columnViewportPosition(c) + m_colWidth, top, m_lineWidth, bottom - top, color);
    for (int r = firstRow; r <= lastRow; ++r)
        painter->fillRect(
            left, rowViewportPosition(r) + m_rowHeight, right - left, m_lineWidth, color);
}

// ---------------------------------------------------------------------------

void StringGrid::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    m_userInside = true;
    if (focusPolicy() & Qt::ClickFocus)
        setFocus(Qt::MouseFocusReason);
    // indexAt is invalid on the empty space beside or below the cells, and there no move happens.
    const QModelIndex index = indexAt(event->position().toPoint());
    // A click on the current cell runs the callback too: it shows that cell's question anew.
    if (index.isValid())
        userMoveTo(index.column(), index.row());
}

void StringGrid::mouseMoveEvent(QMouseEvent *event)
{
    // Dragging selects nothing: there is only ever the one current cell.
    event->accept();
}

void StringGrid::mouseReleaseEvent(QMouseEvent *event)
{
    // Release is accepted without passing it to QTableView, so releasing the button selects
    // nothing.
    event->accept();
}

void StringGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The first press of a double click has already selected the cell.
    event->accept();
}

void StringGrid::keyPressEvent(QKeyEvent *event)
{
    const QPoint current(col(), row());
    // The target comes from gridKeyTarget, given the grid's size and pageRows; no target means the
    // key is not the grid's.
    const std::optional<QPoint> target = gridKeyTarget(
        event->key(), event->modifiers(), current, colCount(), rowCount(), pageRows());
    if (!target) {
        event->ignore(); // the window's keys
        return;
    }
    event->accept();
    m_userInside = true;
    // A key that leaves the cell where it is runs no callback, unlike a click on the current cell.
    if (*target != current)
        userMoveTo(target->x(), target->y());
}

void StringGrid::focusInEvent(QFocusEvent *event)
{
    QTableView::focusInEvent(event);
    switch (event->reason()) {
    case Qt::MouseFocusReason:
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::OtherFocusReason:
        m_userInside = true;
        break;
    default: // the window's activation, a popup, a shortcut
        break;
    }
}

void StringGrid::focusOutEvent(QFocusEvent *event)
{
    QTableView::focusOutEvent(event);
    // Losing focus to another window or to a popup keeps the flag, so coming back with the window
    // finds it unchanged.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        m_userInside = false;
}

bool StringGrid::focusNextPrevChild(bool)
{
    // Tab and Shift+Tab reach keyPressEvent and move between cells, never out of the grid.
    return false;
}

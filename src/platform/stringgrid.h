#pragma once

#include <QAbstractTableModel>
#include <QRect>
#include <QTableView>
#include <QVector>
#include <functional>

#include <stdexcept>

class QPainter;

// What the grid's own painting shows of a cell text: in one line, the text up
// to its first control character (a card cell hides its id behind "\r\r\r\r");
// in multi-line cells, the whole text with each "\r" starting a new line.
QString gridVisibleText(const QString &text);
QString gridMultiLineText(const QString &text);

// "Grid index out of range": a move to a column or row the grid lacks.
class GridError : public std::runtime_error
{
public:
    GridError()
        : std::runtime_error("Grid index out of range")
    { }
};

// The model of a StringGrid: plain cell texts; Qt::DisplayRole is the whole
// text of a cell, hidden part included. Qt::AccessibleTextRole, what a screen
// reader says for a cell, comes from the cell text through setSpokenName.
class StringGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit StringGridModel(int columns, int rows, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    using SpokenName = std::function<QString(const QString &cellText)>;
    void setSpokenName(SpokenName spokenName) { m_spokenName = std::move(spokenName); }

    QString cell(int col, int row) const; // empty outside the grid
    void setCell(int col, int row, const QString &text); // GridError outside the grid
    void setRows(int rows);
    void clearAll();

    // While a batch lives, the cells written are announced together by one
    // dataChanged when the outermost batch ends (also when it ends through
    // an exception): a whole card written cell by cell is repainted once.
    class Batch
    {
    public:
        explicit Batch(StringGridModel *model);
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        StringGridModel *m_model;
    };

private:
    void announce(int col, int row);

    int m_columns;
    int m_rows;
    QVector<QString> m_cells;
    SpokenName m_spokenName;
    int m_batches = 0;
    // The cells written during the open batch: columns x rows.
    QRect m_written;
};

// A grid of text cells with one current cell, behaving like the classic
// string grid that the screens are designed around:
// - the selection callback runs before every move of the current cell (mouse,
//   keyboard, setCol/setRow); if it throws, the cell does not move;
// - setCol/setRow move only when the value changes, and each raises the
//   callback for the cell it moves to;
// - a column or row the grid lacks raises "Grid index out of range";
// - a mouse click raises the callback even on the current cell;
// - a drawing hook runs for each cell after the grid's own painting.
class StringGrid : public QTableView
{
    Q_OBJECT
public:
    using SelectCallback = std::function<void(int col, int row, bool &canSelect)>;
    using DrawCallback = std::function<void(
        QPainter *painter, const QRect &rect, int col, int row, bool selected)>;

    explicit StringGrid(int columns, int rows, QWidget *parent = nullptr);

    StringGridModel *cells() const { return m_model; }
    QString cell(int col, int row) const { return m_model->cell(col, row); }
    void setCell(int col, int row, const QString &text) { m_model->setCell(col, row, text); }
    int colCount() const { return m_model->columnCount(); }
    int rowCount() const { return m_model->rowCount(); }
    void setRowCount(int rows); // at least 1; the current cell stays inside

    int col() const;
    int row() const;
    void setCol(int col); // throws GridError on a column the grid lacks
    void setRow(int row);
    QString currentText() const { return cell(col(), row()); }

    // Sizes of the cells themselves; each column and row is followed by a grid line.
    void setColumnWidths(int width);
    void setRowHeights(int height);
    int columnWidths() const { return m_colWidth; }
    int rowHeights() const { return m_rowHeight; }

    void setSelectCallback(SelectCallback callback) { m_onSelect = std::move(callback); }
    void setDrawCallback(DrawCallback callback) { m_onDraw = std::move(callback); }
    // Text shown by the grid's own painting: by default the text up to its
    // first control character (the number and the mark of a card cell).
    void setMultiLine(bool multiLine) { m_multiLine = multiLine; }
    bool multiLine() const { return m_multiLine; }
    void setGridLineWidth(int width);
    int gridLineWidth() const { return m_lineWidth; }

    // Whether the user has moved into the grid: by a click, by Tab (or a
    // program's setFocus) or by a key the grid moved with. The focus coming
    // back with its window changes nothing; leaving for another control of
    // the window, or setUserOutside, ends it.
    bool userInside() const { return m_userInside; }
    void setUserOutside() { m_userInside = false; }

    // The grid's own painting of one cell into rect (the cell without its grid
    // lines): Base background, or Highlight when selected, and the shown text.
    void drawCell(QPainter *painter, const QRect &rect, int col, int row, bool selected) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // Runs the callback, then moves. Throws what the callback throws.
    void moveTo(int col, int row);
    void userMoveTo(int col, int row); // through the guard
    void setCurrentCell(int col, int row); // no callback
    void applySectionSizes();
    void drawCallback(QPainter *painter, const QRect &rect, int col, int row, bool selected);
    void paintGridLines(QPainter *painter, int firstCol, int lastCol, int firstRow, int lastRow);
    int pageRows() const;

    StringGridModel *m_model;
    SelectCallback m_onSelect;
    DrawCallback m_onDraw;
    bool m_multiLine = false;
    int m_lineWidth = 1;
    int m_colWidth = 64;
    int m_rowHeight = 24;
    bool m_drawErrorPending = false;
    bool m_userInside = false;
};

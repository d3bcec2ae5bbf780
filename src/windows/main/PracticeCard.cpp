#include "windows/main/PracticeCard.h"

#include "bank/resulttable.h"
#include "core/cardtext.h"
#include "platform/colors.h"
#include "platform/fonts.h"

#include <QPainter>

PracticeCard::PracticeCard(QWidget *parent)
    : CardGrid(kCardColumns, 1, parent)
{
    setFont(tahomaFont(13));
    QPalette colors = palette();
    colors.setColor(QPalette::Base, kTeal);
    colors.setColor(QPalette::Text, Qt::white);
    setPalette(colors);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setColumnWidths(37);
    cells()->setSpokenName(cellSpokenName);
    setRowHeights(24);
}

void PracticeCard::build(int count)
{
    m_count = std::max(0, count);
    setRowCount(cardRowsFor(count));
    StringGridModel *model = cells();
    const StringGridModel::Batch batch(model);
    for (int n = 1; n <= count; ++n)
        model->setCell(cardColumn(n), cardRow(n), QString::number(n));
}

void PracticeCard::buildWholeBank(ResultTable &ids)
{
    const int count = ids.rowCount();
    // Plain numbers serve only where each number is its question's id.
    bool plain = true;
    int position = 0;
    for (ids.first(); plain && !ids.eof(); ids.next()) {
        const ResultTable::Value &id = ids.value(QStringLiteral("id"));
        plain = id.kind == ResultTable::Value::Integer && id.integer == ++position;
    }
    StringGridModel *model = cells();
    const StringGridModel::Batch batch(model);
    m_count = count;
    setRowCount(cardRowsFor(count));
    // Every cell written anew (a cell that holds its text already is left
    // as it is), the cells past the bank emptied.
    ids.first();
    const int cellCount = rowCount() * colCount();
    for (int p = 1; p <= cellCount; ++p) {
        QString text;
        if (p <= count && plain) {
            text = QString::number(p);
        } else if (p <= count) {
            text = listCellText(QString::number(p), ids.text(QStringLiteral("id")));
            ids.next();
        }
        model->setCell(cardColumn(p), cardRow(p), text);
    }
}

bool PracticeCard::loadList(const QString &count, const std::function<ResultTable()> &queryIds)
{
    StringGridModel *model = cells();
    const StringGridModel::Batch batch(model);
    model->clearAll();
    const int n = toWholeNumber(count);
    ResultTable ids;
    try {
        ids = queryIds();
    } catch (...) {
        // A failed statement leaves the card numbered for the count, without ids.
        build(n);
        throw;
    }
    if (ids.rowCount() == 0) {
        build(n);
        return false;
    }
    m_count = std::max(0, n);
    setRowCount(cardRowsFor(n));
    // The numbered cells take the ids in row order; when the result runs out
    // first, the rest keep their bare numbers and the reading fails.
    for (int p = 1; p <= n; ++p) {
        if (ids.eof()) {
            for (int rest = p; rest <= n; ++rest)
                model->setCell(cardColumn(rest), cardRow(rest), QString::number(rest));
            ids.text(QStringLiteral("id")); // throws "Table is at End of File"
        }
        model->setCell(cardColumn(p), cardRow(p),
            listCellText(QString::number(p), ids.text(QStringLiteral("id"))));
        ids.next();
    }
    return true;
}

void PracticeCard::fitColumns()
{
    setColumnWidths(cardColumnWidth(width()));
}

void PracticeCard::drawMarks(
    QPainter *painter, const QRect &rect, int col, int row, bool selected) const
{
    const QString text = cell(col, row);
    const bool right = text.contains(kRightMark);
    if (right || text.contains(kWrongMark)) {
        const MarkStyle style = markStyle(right);
        painter->fillRect(rect, style.fill);
        painter->setPen(style.text);
        painter->setFont(font());
        const QString shown = text.left(text.indexOf(QLatin1Char('\r')));
        // Clear of the current cell's frame.
        painter->drawText(rect.adjusted(kFrameWidth - 1, 4, 0, 0),
            Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, shown);
    }
    if (selected)
        drawCurrentFrame(painter, rect);
}

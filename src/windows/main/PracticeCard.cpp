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
    setRowCount(cardRowsFor(count));
    StringGridModel *model = cells();
    const StringGridModel::Batch batch(model);
    for (int n = 1; n <= count; ++n)
        model->setCell(cardColumn(n), cardRow(n), QString::number(n));
}

bool PracticeCard::loadList(const QString &count, const std::function<ResultTable()> &queryIds)
{
    StringGridModel *model = cells();
    const StringGridModel::Batch batch(model);
    model->clearAll();
    build(toWholeNumber(count));
    ResultTable ids = queryIds();
    if (ids.rowCount() == 0)
        return false;
    for (int row = 0; row < rowCount(); ++row) {
        for (int col = 0; col < colCount(); ++col) {
            const QString number = model->cell(col, row);
            if (isBlankCell(number))
                continue;
            model->setCell(col, row, listCellText(number, ids.text(QStringLiteral("id"))));
            ids.next();
        }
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

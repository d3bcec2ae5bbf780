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
    model->clearAll();
    build(count);
    if (plain)
        return;
    position = 0;
    for (ids.first(); !ids.eof(); ids.next()) {
        ++position;
        model->setCell(cardColumn(position), cardRow(position),
            listCellText(QString::number(position), ids.text(QStringLiteral("id"))));
    }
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

void PracticeCard::drawMarks(QPainter *painter, const QRect &rect, int col, int row) const
{
    const QString text = cell(col, row);
    QColor textColor;
    if (text.contains(kRightMark))
        textColor = Qt::white;
    else if (text.contains(kWrongMark))
        textColor = kRed;
    else
        return;
    painter->fillRect(rect, kGreen);
    painter->setPen(textColor);
    painter->setFont(font());
    const QString shown = text.left(text.indexOf(QLatin1Char('\r')));
    painter->drawText(
        rect.adjusted(0, 4, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, shown);
}

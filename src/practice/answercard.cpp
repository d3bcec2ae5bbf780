// The practice screen's answer card: building it, loading a question list,
// selecting a position, fitting its columns and drawing its marks.
#include "app/MainFrm.h"

#include "bank/bank.h"
#include "bank/bankerror.h"
#include "platform/colors.h"
#include "platform/stringgrid.h"
#include "practice/cardtext.h"

#include <QPainter>

namespace {

// Parses a count or position held as text, ignoring blanks around it. Anything else throws
// BankError instead of passing 0 on.
int toInteger(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        throw BankError(
            QStringLiteral("'") + text + QStringLiteral("' is not a valid integer value"));
    return value;
}

} // namespace

void TFrmMain::BuildAnswerCard(int count)
{
    // The rows are set before the batch opens. Each number 1..count then goes into the cell given
    // by cardColumn and cardRow.
    sg->setRowCount(cardRowsFor(count));
    StringGridModel *cells = sg->cells();
    const StringGridModel::Batch batch(cells);
    for (int n = 1; n <= count; ++n)
        cells->setCell(cardColumn(n), cardRow(n), QString::number(n));
}

void TFrmMain::LoadQuestionList(const QString &idStatement, const QString &count)
{
    if (idStatement.isEmpty())
        return;
    StringGridModel *cells = sg->cells();
    {
        // The card is repainted once when it is complete, or as far as it got.
        const StringGridModel::Batch batch(cells);
        cells->clearAll();
        // A count that is no number throws here, before the bank is queried.
        BuildAnswerCard(toInteger(count));
        ResultTable ids = QueryBank(idStatement);
        // An empty result keeps the numbered card without ids. The batch still closes on return,
        // and nothing is selected or shown.
        if (ids.rowCount() == 0)
            return;
        // Walks the card row by row, left to right, giving each numbered cell the next id in the
        // result's order. Blank cells are skipped and consume no id.
        for (int row = 0; row < sg->rowCount(); ++row) {
            for (int col = 0; col < sg->colCount(); ++col) {
                const QString number = cells->cell(col, row);
                if (isBlankCell(number))
                    continue;
                cells->setCell(col, row, listCellText(number, ids.text(QStringLiteral("id"))));
                ids.next();
            }
        }
    }
    // Position 1 is selected and its question shown only after the batch has closed.
    SelectCardCell(QStringLiteral("1"));
    const CellRef first = readCell(sg->currentText());
    ShowQuestion(first.number, first.id);
}

void TFrmMain::SelectCardCell(const QString &position)
{
    // A position that is no number throws before the selection moves.
    const int p = toInteger(position);
    sg->setCol(cardColumn(p));
    sg->setRow(cardRow(p));
}

void TFrmMain::FitCardColumns()
{
    // The widths are worked out from the grid's current width.
    sg->setColumnWidths(cardColumnWidth(sg->width()));
}

void TFrmMain::sgDrawCell(QPainter *painter, const QRect &rect, int col, int row, bool)
{
    const QString text = sg->cell(col, row);
    QColor textColor;
    // Only marked cells are painted here; any other cell returns without painting.
    if (text.contains(kRightMark))
        textColor = Qt::white;
    else if (text.contains(kWrongMark))
        textColor = kRed;
    else
        return;
    // A marked cell: green, with its number and mark on one line.
    painter->fillRect(rect, kGreen);
    painter->setPen(textColor);
    painter->setFont(sg->font());
    // Keeps the text up to the first carriage return. When there is none, indexOf gives -1, and
    // left(-1) returns the whole text.
    const QString shown = text.left(text.indexOf(QLatin1Char('\r')));
    painter->drawText(
        rect.adjusted(0, 4, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, shown);
}

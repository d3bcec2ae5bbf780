// The practice screen's answer card routines; the card itself does the work.
#include "windows/main/MainFrm.h"

#include "bank/bank.h"
#include "core/cardtext.h"
#include "windows/main/PracticeCard.h"

void TFrmMain::BuildAnswerCard(int count)
{
    sg->build(count);
}

void TFrmMain::LoadQuestionList(const QString &idStatement, const QString &count)
{
    // An empty statement leaves the card and the question on screen as they are.
    if (idStatement.isEmpty())
        return;
    // The query goes to the card as a function, and the first question is shown only when loadList
    // returns true.
    if (sg->loadList(count, [&] { return QueryBank(idStatement); }))
        showFirstOfList();
}

void TFrmMain::showFirstOfList()
{
    SelectCardCell(QStringLiteral("1"));
    // This is read after the selection, so the question shown is the one at position 1, not the
    // cell that was current before.
    const CellRef first = readCell(sg->currentText());
    ShowQuestion(first.number, first.id);
}

void TFrmMain::SelectCardCell(const QString &position)
{
    sg->selectPosition(position);
}

void TFrmMain::FitCardColumns()
{
    sg->fitColumns();
}

void TFrmMain::sgDrawCell(QPainter *painter, const QRect &rect, int col, int row, bool selected)
{
    sg->drawMarks(painter, rect, col, row, selected);
}

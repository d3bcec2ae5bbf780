// Moving between the questions of the practice screen.
#include "app/MainFrm.h"

#include "platform/stringgrid.h"
#include "practice/cardtext.h"
#include "scope/modetext.h"

void TFrmMain::sgSelectCell(int col, int row, bool &)
{
    const QString text = sg->cell(col, row);
    const CellRef ref = isWholeBankMode(modeText()) ? readPlainCell(text) : readSplitCell(text);
    if (!ref.id.isEmpty())
        ShowQuestion(ref.number, ref.id);
}

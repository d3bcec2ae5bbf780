// The practice modes of the side bar: the two whole-bank modes, the three
// that narrow practice to a scope (chapter, special kind, the wrong-question
// book) through their dialogs, and the lists the progress window and the
// search hand over.
#include "windows/main/MainFrm.h"

#include "bank/bank.h"
#include "bank/resulttable.h"
#include "bank/statements.h"
#include "core/modetext.h"
#include "core/randomdraw.h"
#include "windows/forms.h"
#include "windows/main/PracticeCard.h"
#include "windows/scope/CTLXFrm.h"
#include "windows/scope/ZJLXFrm.h"
#include "windows/scope/ZXLXFrm.h"

void TFrmMain::loadWholeBank()
{
    ResultTable ids = QueryBank(QLatin1String(kWholeBankStatement));
    sg->buildWholeBank(ids);
}

// The mode text goes first: selecting a cell reads it to know the card's form.
void TFrmMain::sbtnSXLXClick()
{
    beginMode(ModeText::Sequential);
    loadWholeBank();
    ClearUserAnswers();
    showAndSelect(QStringLiteral("1"), idAt(1));
}

void TFrmMain::sbtnSJLXClick()
{
    beginMode(ModeText::Random);
    loadWholeBank();
    ClearUserAnswers();
    const int n = drawQuestionNumber(sg->questionCount());
    showAndSelect(QString::number(n), idAt(n));
}

// A dialog closed without a choice, or whose count failed, leaves the
// current practice as it was.
void TFrmMain::practiseScope(ScopeDialog *dialog)
{
    if (dialog->exec() != QDialog::Accepted)
        return;
    ClearUserAnswers();
    beginMode(dialog->TestType);
    LoadQuestionList(dialog->SQL, dialog->rowCount);
}

void TFrmMain::sbtnZJLXClick()
{
    practiseScope(FrmZJLX);
}

void TFrmMain::sbtnZXLXClick()
{
    practiseScope(FrmZXLX);
}

void TFrmMain::sbtnCTLXClick()
{
    practiseScope(FrmCTLX);
}

void TFrmMain::practiseList(const QString &mode, const QStringList &ids)
{
    ClearUserAnswers();
    beginMode(mode);
    if (sg->loadList(QString::number(ids.size()), [&] { return idTable(ids); }))
        showFirstOfList();
}

// The side buttons that narrow practice to a scope: chapter, special kind and
// the wrong-question book.
#include "app/MainFrm.h"

#include "app/application.h"
#include "bank/bank.h"
#include "scope/CTLXFrm.h"
#include "scope/ZJLXFrm.h"
#include "scope/ZXLXFrm.h"

namespace {

// A dialog closed without a choice, or whose count failed, leaves the
// current practice as it was.
void practiseScope(TFrmMain *main, ScopeDialog *dialog)
{
    if (dialog->exec() != QDialog::Accepted)
        return;
    ClearUserAnswers();
    main->setModeText(dialog->TestType);
    main->LoadQuestionList(dialog->SQL, dialog->rowCount);
}

} // namespace

void TFrmMain::sbtnZJLXClick()
{
    practiseScope(this, FrmZJLX);
}

void TFrmMain::sbtnZXLXClick()
{
    practiseScope(this, FrmZXLX);
}

void TFrmMain::sbtnCTLXClick()
{
    practiseScope(this, FrmCTLX);
}

// The bank the program works on: "切换题库" and the switch itself.
#include "windows/main/MainFrm.h"

#include "bank/bank.h"
#include "core/banklist.h"
#include "windows/bank/QHTKFrm.h"
#include "windows/forms.h"

#include <QFileInfo>

void TFrmMain::sbtnBankClick()
{
    if (FrmQHTK->exec() == QDialog::Accepted)
        switchBank(FrmQHTK->chosenBank);
}

void TFrmMain::switchBank(const QString &path)
{
    const QString bank = QFileInfo(path).absoluteFilePath();
    requireBank(bank);
    setBankFile(bank);
    FormShow();
    // Kept once the window stands on it.
    rememberBank(bank);
}

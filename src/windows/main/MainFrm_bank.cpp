// The bank the program works on: "切换题库" and the switch itself.
#include "windows/main/MainFrm.h"

#include "bank/bank.h"
#include "bank/bankerror.h"
#include "core/banklist.h"
#include "core/banklock.h"
#include "platform/messages.h"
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
    // One program per bank: the new bank's lock first; the one held before
    // goes with it, or stays when another program holds the new one.
    BankLock &lock = programBankLock();
    if (lock.take(bank) == BankLock::Result::HeldByOther) {
        // A lock from another machine may be stale: the user may take it over.
        if (!lock.holderConfirmed()
            && !askQuestion(bankTakeOverText(bank, lock.holder()), QStringLiteral("接管题库"),
                QStringLiteral("取消")))
            return;
        if (lock.holderConfirmed() || lock.takeOver(bank) == BankLock::Result::HeldByOther)
            throw BankError(bankHeldText(bank, lock.holder(), HeldWhen::Switching));
    }
    setBankFile(bank);
    FormShow();
    // Kept once the window stands on it.
    rememberBank(bank);
}

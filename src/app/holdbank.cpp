/*
 * Takes the bank lock, asking to take it over only when the holder cannot be confirmed.
 */
#include "app/holdbank.h"

#include "bank/bank.h"
#include "core/banklock.h"
#include "platform/messages.h"

bool holdBank()
{
    BankLock &lock = programBankLock();
    const QString bank = BankFilePath();
    if (lock.take(bank) != BankLock::Result::HeldByOther)
        return true;
    // A confirmed running holder is never taken over: straight to the error.
    if (!lock.holderConfirmed()) {
        if (!askQuestion(bankTakeOverText(bank, lock.holder()), QStringLiteral("接管题库"),
                QStringLiteral("退出")))
            return false;
        if (lock.takeOver(bank) != BankLock::Result::HeldByOther)
            return true;
    }
    showErrorBox(bankHeldText(bank, lock.holder()));
    return false;
}

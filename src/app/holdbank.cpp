#include "app/holdbank.h"

#include "bank/bank.h"
#include "core/banklock.h"
#include "platform/messages.h"

bool holdBank()
{
    BankLock &lock = programBankLock();
    if (lock.take(BankFilePath()) != BankLock::Result::HeldByOther)
        return true;
    showErrorBox(bankHeldText(BankFilePath(), lock.holder()));
    return false;
}

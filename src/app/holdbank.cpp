#include "app/holdbank.h"

#include "bank/bank.h"
#include "core/banklock.h"
#include "platform/messages.h"

#include <QDir>

bool holdBank()
{
    BankLock &lock = programBankLock();
    if (lock.take(BankFilePath()) != BankLock::Result::HeldByOther)
        return true;
    QString text = QStringLiteral("题库“%1”正在被另一个运行中的本程序使用")
                       .arg(QDir::toNativeSeparators(BankFilePath()));
    if (lock.holder() > 0)
        text += QStringLiteral("（进程 %1）").arg(lock.holder());
    text += QStringLiteral("。\r同一个题库只能由一个程序使用：请先关闭那个程序，再启动本程序。");
    showErrorBox(text);
    return false;
}

#include "core/banklock.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace {

// The bank itself where links lead to it, so that every way to one bank
// meets the same lock.
QString bankFile(const QString &bankPath)
{
    const QFileInfo info(bankPath);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

} // namespace

BankLock::BankLock() = default;

BankLock::~BankLock() = default;

BankLock::Result BankLock::take(const QString &bankPath)
{
    const QString bank = bankFile(bankPath);
    m_holder = 0;
    if (m_lock && bank == m_bank)
        return Result::Taken;
    auto lock = std::make_unique<QLockFile>(bank + QStringLiteral(".lock"));
    // Held for as long as the program runs: never stale by its age, only
    // when the program that holds it is gone.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        m_lock = std::move(lock);
        m_bank = bank;
        return Result::Taken;
    }
    if (lock->error() == QLockFile::LockFailedError) {
        QString host, application;
        lock->getLockInfo(&m_holder, &host, &application);
        return Result::HeldByOther;
    }
    release();
    return Result::Unavailable;
}

void BankLock::release()
{
    m_lock.reset();
    m_bank.clear();
}

BankLock &programBankLock()
{
    static BankLock lock;
    return lock;
}

QString bankHeldText(const QString &bankPath, qint64 holder, HeldWhen when)
{
    QString text = QStringLiteral("题库“%1”正在被另一个运行中的本程序使用")
                       .arg(QDir::toNativeSeparators(bankPath));
    if (holder > 0)
        text += QStringLiteral("（进程 %1）").arg(holder);
    if (when == HeldWhen::Switching)
        return text
            + QStringLiteral("。\r同一个题库只能由一个程序使用：请先关闭那个程序再切换，或选择另一个题库。");
    return text
        + QStringLiteral("。\r同一个题库只能由一个程序使用：请先关闭那个程序，再启动本程序。");
}

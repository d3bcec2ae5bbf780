#include "core/banklock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QSysInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <signal.h>
#endif

namespace {

// The bank itself where links lead to it, so that every way to one bank
// meets the same lock.
QString bankFile(const QString &bankPath)
{
    const QFileInfo info(bankPath);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

// The lock's place when none can be made beside the bank: the user's
// runtime folder, else the program's data folder; empty when neither is
// there.
QString userLockPath(const QString &bank)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return {};
    const QByteArray key
        = QCryptographicHash::hash(QFile::encodeName(bank), QCryptographicHash::Sha256).toHex();
    return QDir(folder).filePath(
        QStringLiteral("drvtrainer-bank-%1.lock").arg(QString::fromLatin1(key.left(32))));
}

bool processAlive(qint64 pid)
{
#ifdef Q_OS_UNIX
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
#else
    return pid > 0;
#endif
}

struct Attempt
{
    BankLock::Result result = BankLock::Result::Unavailable;
    std::unique_ptr<QLockFile> lock;
    qint64 holder = 0;
    bool confirmed = false;
};

// What the lock file at path says of its holder.
struct Holder
{
    qint64 pid = 0; // 0: it names none
    bool thisMachine = false;
};

Holder holderOf(const QLockFile &lock)
{
    qint64 pid = 0;
    QString host, application;
    if (!lock.getLockInfo(&pid, &host, &application) || pid <= 0)
        return {};
    return { pid, host.isEmpty() || host == QSysInfo::machineHostName() };
}

enum class Removal { Removed, Kept, Impossible };

// Removes the lock file at path while no other program does the same (the
// engine of QLockFile keeps a second lock for that), if it still is what
// made it removable: stale, or (over) of a holder that cannot be confirmed.
// Impossible where no file can be made or removed there (a folder this
// program may not write to).
Removal removeLock(const QString &path, bool over)
{
    QLockFile removing(path + QStringLiteral(".rmlock"));
    if (!removing.tryLock(2000))
        return removing.error() == QLockFile::LockFailedError ? Removal::Kept : Removal::Impossible;
    QLockFile lock(path);
    const Holder holder = holderOf(lock);
    // The lock QLockFile itself keeps from being taken: a running program here.
    if (holder.pid > 0 && holder.thisMachine)
        return Removal::Kept;
    if (holder.pid > 0 && processAlive(holder.pid) && !over)
        return Removal::Kept;
    QFile file(path);
    if (file.remove() || !file.exists())
        return Removal::Removed;
    return Removal::Impossible;
}

Attempt attempt(const QString &path, bool over)
{
    Attempt a;
    const QFileInfo place(path);
    // A directory or anything but a file under the lock's name is no lock
    // this program can take or judge: the lock goes elsewhere.
    if (path.isEmpty() || (place.exists() && !place.isFile()) || place.isSymLink())
        return a;
    auto lock = std::make_unique<QLockFile>(path);
    // Held for as long as the program runs: never stale by its age, only
    // when the program that holds it is gone.
    lock->setStaleLockTime(0);
    for (int round = 0; round < 2; ++round) {
        // QLockFile takes over a lock of this machine whose program is gone
        // (or whose process number now belongs to another program).
        if (lock->tryLock(0)) {
            a.result = BankLock::Result::Taken;
            a.lock = std::move(lock);
            return a;
        }
        if (lock->error() != QLockFile::LockFailedError)
            return {};
        const Holder holder = holderOf(*lock);
        a.result = BankLock::Result::HeldByOther;
        a.holder = holder.pid;
        a.confirmed = holder.pid > 0 && holder.thisMachine;
        if (a.confirmed)
            return a;
        // A lock that names no process, or one from another machine whose
        // process is gone here, is stale; one whose process is alive here
        // is left to the user (over).
        const bool stale = holder.pid <= 0 || !processAlive(holder.pid);
        if (round > 0 || !(stale || over))
            return a;
        switch (removeLock(path, over)) {
        case Removal::Removed:
            break;
        case Removal::Kept:
            return a;
        case Removal::Impossible:
            // A lock left where no lock can be removed: the lock goes elsewhere.
            return {};
        }
    }
    return a;
}

} // namespace

BankLock::BankLock() = default;

BankLock::~BankLock() = default;

BankLock::Result BankLock::take(const QString &bankPath)
{
    return takeLock(bankPath, false);
}

BankLock::Result BankLock::takeOver(const QString &bankPath)
{
    return takeLock(bankPath, true);
}

BankLock::Result BankLock::takeLock(const QString &bankPath, bool over)
{
    const QString bank = bankFile(bankPath);
    m_holder = 0;
    m_confirmed = false;
    if (m_lock && bank == m_bank)
        return Result::Taken;
    QString path = bank + QStringLiteral(".lock");
    Attempt a = attempt(path, over);
    if (a.result == Result::Unavailable) {
        path = userLockPath(bank);
        a = attempt(path, over);
    }
    switch (a.result) {
    case Result::Taken:
        m_lock = std::move(a.lock);
        m_bank = bank;
        m_lockFile = path;
        return Result::Taken;
    case Result::HeldByOther:
        m_holder = a.holder;
        m_confirmed = a.confirmed;
        return Result::HeldByOther;
    case Result::Unavailable:
        break;
    }
    release();
    return Result::Unavailable;
}

void BankLock::release()
{
    m_lock.reset();
    m_bank.clear();
    m_lockFile.clear();
}

QString BankLock::lockFile() const
{
    return m_lockFile;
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

QString bankTakeOverText(const QString &bankPath, qint64 holder)
{
    QString text = QStringLiteral("题库“%1”被另一台电脑上的本程序锁定")
                       .arg(QDir::toNativeSeparators(bankPath));
    if (holder > 0)
        text += QStringLiteral("（进程 %1）").arg(holder);
    return text
        + QStringLiteral("，无法确认那个程序是否仍在运行。\r"
                         "如果它已经关闭，可以接管这个题库；如果它仍在使用这个题库，"
                         "两个程序会互相清除答题记录。\r要接管这个题库吗？");
}

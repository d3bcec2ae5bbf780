#pragma once

#include <QString>
#include <memory>

class QLockFile;

// One program per bank: a lock file beside the bank ("<bank>.lock", the
// bank's own name with links followed), held while a program works on it,
// so that a second program cannot clear or overwrite the first one's
// answers. A lock left behind by a program that was killed is taken over.
class BankLock
{
public:
    enum class Result {
        Taken, // this program holds the bank's lock now
        HeldByOther, // a running program holds it
        Unavailable, // no lock file can be made there (a folder nobody may write to)
    };

    BankLock();
    ~BankLock();
    BankLock(const BankLock &) = delete;
    BankLock &operator=(const BankLock &) = delete;

    // Takes the lock of the bank at bankPath. Moving to another bank takes
    // the new bank's lock first: when that is Taken or Unavailable the lock
    // held before is let go, when another program holds it the lock held
    // before stays. Taking the lock this program holds already is Taken.
    Result take(const QString &bankPath);
    // Lets the lock go (a program's end does it as well).
    void release();
    // The bank whose lock this program holds; empty when none.
    QString bank() const { return m_bank; }
    // The process holding the bank the last take() found HeldByOther; 0
    // when unknown.
    qint64 holder() const { return m_holder; }

private:
    std::unique_ptr<QLockFile> m_lock;
    QString m_bank;
    qint64 m_holder = 0;
};

// What the user is told when another running program holds the bank at
// bankPath (holder: its process, 0 when unknown): at the start, to close
// that program and start this one again; on a switch, which leaves this
// program where it was, to close that program first or choose another bank.
enum class HeldWhen { Starting, Switching };
QString bankHeldText(const QString &bankPath, qint64 holder, HeldWhen when = HeldWhen::Starting);

// The program's own lock, for the bank it works on.
BankLock &programBankLock();

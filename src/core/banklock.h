#pragma once

#include <QString>
#include <memory>

class QLockFile;

// One program per bank: a lock file beside the bank ("<bank>.lock", the
// bank's own name with links followed), held while a program works on it,
// so that a second program cannot clear or overwrite the first one's
// answers. Where no lock file can be made beside the bank (a folder the
// program may not write to, whatever the bank's journal mode; a directory
// standing under the lock's name), the lock lives in the user's runtime
// folder under a name drawn from the bank's path, so every program of the
// user still meets it there.
//
// A lock left behind is judged by the process it names: one that names no
// process (empty, cut short, garbage) or a process that is gone on this
// machine is stale and taken over. A lock of this machine's running program
// holds. A lock from another machine whose process number is alive here
// cannot be confirmed either way: it holds, and holderConfirmed() is false,
// so that the user may take it over (takeOver()).
class BankLock
{
public:
    enum class Result {
        Taken, // this program holds the bank's lock now
        HeldByOther, // a running program holds it (or one that cannot be confirmed)
        Unavailable, // no lock file can be made, beside the bank or in the user's folders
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
    // As take(), but a lock whose holder cannot be confirmed is removed
    // first; a lock of this machine's running program still holds.
    Result takeOver(const QString &bankPath);
    // Lets the lock go (a program's end does it as well).
    void release();
    // The bank whose lock this program holds; empty when none.
    QString bank() const { return m_bank; }
    // The lock file this program holds; empty when none.
    QString lockFile() const;
    // The process holding the bank the last take() found HeldByOther; 0
    // when unknown.
    qint64 holder() const { return m_holder; }
    // Whether that holder is a running program of this machine (false: a
    // lock from another machine, which may be stale).
    bool holderConfirmed() const { return m_confirmed; }

private:
    Result takeLock(const QString &bankPath, bool over);

    std::unique_ptr<QLockFile> m_lock;
    QString m_bank;
    QString m_lockFile;
    qint64 m_holder = 0;
    bool m_confirmed = false;
};

// What the user is told when another running program holds the bank at
// bankPath (holder: its process, 0 when unknown): at the start, to close
// that program and start this one again; on a switch, which leaves this
// program where it was, to close that program first or choose another bank.
enum class HeldWhen { Starting, Switching };
QString bankHeldText(const QString &bankPath, qint64 holder, HeldWhen when = HeldWhen::Starting);

// The question put when the bank's lock names a holder that cannot be
// confirmed (a lock from another machine).
QString bankTakeOverText(const QString &bankPath, qint64 holder);

// The program's own lock, for the bank it works on.
BankLock &programBankLock();

#pragma once

struct sqlite3;

// A bound on the engine's work, for files from anyone (a view can run a
// query that never ends, or grows without end). While a WorkBudget lives,
// every statement run in this thread on a connection opened meanwhile
// (BankConnection) fails with the engine's "interrupted" once the time is
// spent, and the engine's memory is held under a limit: past it, a
// statement fails with "out of memory". Budgets nest; the innermost holds.
class WorkBudget
{
public:
    // milliseconds: the time from now; heapLimit: bytes the engine may
    // hold meanwhile (0: no limit of the budget's own).
    explicit WorkBudget(int milliseconds, long long heapLimit = kDefaultHeapLimit);
    ~WorkBudget();
    WorkBudget(const WorkBudget &) = delete;
    WorkBudget &operator=(const WorkBudget &) = delete;

    // Whether a statement was stopped because the time was spent.
    bool spent() const { return m_spent; }
    int milliseconds() const { return m_milliseconds; }

    // Makes db answer to the budget that lives when it runs (BankConnection
    // does it for each connection it opens).
    static void attach(sqlite3 *db);

    static constexpr long long kDefaultHeapLimit = 512LL * 1024 * 1024;

private:
    static int progress(void *);

    long long m_deadline; // steady clock, milliseconds
    int m_milliseconds;
    long long m_previousHeapLimit = 0;
    bool m_limitsHeap = false;
    bool m_spent = false;
    WorkBudget *m_outer;
};

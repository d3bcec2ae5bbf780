/*
 * Bounds SQLite's work per thread. Each live budget is pushed on a thread-local chain, a progress
 * handler checks the innermost budget's deadline, and the heap limit is tightened for the budget's
 * life and restored afterwards. Budgets must end in the reverse order of their creation.
 */
#include "bank/workbudget.h"

#include <chrono>
#include <sqlite3.h>

namespace {

thread_local WorkBudget *current = nullptr;

long long now()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The engine asks after this many of its instructions: often enough to stop
// within a few milliseconds, rarely enough to cost nothing measurable.
constexpr int kInstructionsBetweenChecks = 10000;

} // namespace

WorkBudget::WorkBudget(int milliseconds, long long heapLimit)
    : m_deadline(now() + milliseconds)
    , m_milliseconds(milliseconds)
    , m_outer(current)
{
    if (heapLimit > 0) {
        m_previousHeapLimit = sqlite3_hard_heap_limit64(-1);
        // Passing -1 only reads the limit in force; 0 means there is none. A limit looser than the
        // one in force is not set.
        if (m_previousHeapLimit == 0 || heapLimit < m_previousHeapLimit) {
            sqlite3_hard_heap_limit64(heapLimit);
            m_limitsHeap = true;
        }
    }
    current = this;
}

WorkBudget::~WorkBudget()
{
    current = m_outer;
    if (m_limitsHeap)
        sqlite3_hard_heap_limit64(m_previousHeapLimit);
}

void WorkBudget::attach(sqlite3 *db)
{
    if (current)
        sqlite3_progress_handler(db, kInstructionsBetweenChecks, &WorkBudget::progress, nullptr);
}

int WorkBudget::progress(void *)
{
    WorkBudget *budget = current;
    if (!budget || now() < budget->m_deadline)
        return 0;
    budget->m_spent = true;
    return 1;
}

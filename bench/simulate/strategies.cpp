/*
 * Keeps the program's view of one simulated learner and picks its next question under each
 * compared strategy. recordAnswer() must follow every answer; it updates the modelled memory,
 * history, first-try counts and wrong-question book that Chooser::next() then reads, and Chooser
 * keeps its own cursor and daily plan between calls.
 */
#include "strategies.h"

#include <algorithm>

void ProgramRecord::recordAnswer(const MemoryParameters &p, int q, QDate day, bool right)
{
    QuestionMemory &m = memories[q];
    // Only a question's first answer counts towards the rate of right first answers.
    if (m.memory.isNew()) {
        ++firstTries;
        firstRights += right ? 1 : 0;
    }
    // A first answer has no earlier day, so it is taken as zero days on.
    const int days = m.lastDay.isValid() ? int(m.lastDay.daysTo(day)) : 0;
    m.memory = memoryAfter(p, m.memory, days, right ? RecallRating::Good : RecallRating::Again);
    m.lastDay = day;
    histories[q].append({ day, right });
    // The book keeps a question until it is answered right once.
    if (right)
        wrongBook.remove(q);
    else
        wrongBook.insert(q);
}

const char *strategyName(Strategy s)
{
    switch (s) {
    case Strategy::InOrder:
        return "in order";
    case Strategy::Random:
        return "at random";
    case Strategy::WrongBookFirst:
        return "wrong-question book first";
    case Strategy::Smart:
        return "智能练习";
    }
    return "";
}

int Chooser::next(const MemoryParameters &p, const ProgramRecord &record, QDate today, int previous,
    std::mt19937 &random)
{
    const int n = record.memories.size();
    switch (m_strategy) {
    case Strategy::Random:
        return std::uniform_int_distribution<int>(0, n - 1)(random);
    case Strategy::WrongBookFirst:
        if (!record.wrongBook.isEmpty()) {
            // n is the sentinel for none found; the previous question is skipped so the same one
            // is not asked twice running, and if it is the only one in the book the choice falls
            // through to bank order.
            int first = n;
            for (int q : record.wrongBook)
                if (q != previous)
                    first = std::min(first, q);
            if (first < n)
                return first;
        }
        [[fallthrough]];
    case Strategy::InOrder: {
        const int q = m_cursor;
        m_cursor = (m_cursor + 1) % n;
        return q;
    }
    case Strategy::Smart: {
        if (m_day != today) {
            // Today's plan: the new questions left spread over the days left
            // until the horizon.
            const int horizon = qEnvironmentVariableIntValue("DRV_SIMULATE_HORIZON") > 0
                ? qEnvironmentVariableIntValue("DRV_SIMULATE_HORIZON")
                : 12;
            int fresh = 0;
            for (const QuestionMemory &m : record.memories)
                fresh += m.memory.isNew() ? 1 : 0;
            // Past the horizon daysLeft stays 1, so every remaining new question is planned for
            // today.
            const int daysLeft = std::max(1, horizon - int(m_start.daysTo(today)));
            // Ceiling division: 100 fresh over 12 days plans 9 today.
            m_newPlanned = (fresh + daysLeft - 1) / daysLeft;
            m_newToday = m_askedToday = 0;
            m_day = today;
        }
        // The plan's new questions spread over the day, the due between them.
        const bool newFirst = m_newToday * 100 < m_newPlanned * (m_askedToday + 1);
        const int q = nextQuestionIndex(
            p, record.memories, today, previous < 0 ? -1 : record.memories[previous].id, newFirst);
        // Counted by what was actually chosen, since a new question is not always available.
        m_newToday += record.memories[q].memory.isNew() ? 1 : 0;
        ++m_askedToday;
        return q;
    }
    }
    return 0;
}

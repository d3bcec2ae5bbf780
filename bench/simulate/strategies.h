#pragma once

#include "core/nextquestion.h"

#include <QSet>
#include <QVector>

#include <random>

// What the program knows of one simulated learner: the memory of every
// question as the program models it, the first answers, the wrong-question book.
struct ProgramRecord
{
    QVector<QuestionMemory> memories; // in bank order
    QVector<QVector<RecalledAnswer>> histories; // each question's answers, in bank order
    int firstTries = 0;
    int firstRights = 0;
    QSet<int> wrongBook; // indexes into memories

    void recordAnswer(const MemoryParameters &p, int q, QDate day, bool right);
};

// The four ways to practise that the simulation compares.
enum class Strategy { InOrder, Random, WrongBookFirst, Smart };

const char *strategyName(Strategy s);

// Chooses the question to practise next.
class Chooser
{
public:
    explicit Chooser(Strategy s)
        : m_strategy(s)
    { }
    int next(const MemoryParameters &p, const ProgramRecord &record, QDate today, int previous,
        std::mt19937 &random);

private:
    Strategy m_strategy;
    int m_cursor = 0; // the next question in bank order
    QDate m_day, m_start = QDate(2026, 1, 5); // today's plan: new questions asked and to ask
    int m_newToday = 0, m_newPlanned = 0, m_askedToday = 0;
};

#pragma once

#include <QVector>

#include <random>

// A simulated learner whose memory is deliberately not the program's model:
// each question has a hidden difficulty, each learner an ability and a
// forgetting rate; what was learnt fades along a power law, grows with every
// attempt (more when the attempt came when it was nearly forgotten), and a
// question not known is guessed among its options. Some questions are known
// before any practice.

struct HiddenQuestion
{
    double difficulty = 0; // about N(0, 1)
    int options = 4; // 2 for true/false
};

class HiddenLearner
{
public:
    HiddenLearner(const QVector<HiddenQuestion> &questions, std::mt19937 &random);

    // The chance of a right answer to question q at time t (days).
    double chanceRight(int q, double t) const;
    // The learner answers q at time t: right or wrong at that chance, and
    // learns from it either way (a wrong answer is shown its right answer).
    bool answer(int q, double t, std::mt19937 &random);

private:
    double recall(int q, double t) const;

    const QVector<HiddenQuestion> &m_questions;
    double m_ability = 0;
    double m_decay = 0.5;
    QVector<double> m_prior; // the chance of knowing q before practising it
    QVector<double> m_strength; // days; 0 while never practised
    QVector<double> m_last; // time of the last attempt
};

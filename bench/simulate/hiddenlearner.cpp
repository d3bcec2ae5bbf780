/*
 * Simulates one learner: the constructor draws an ability and a forgetting exponent and sets each
 * question's unpractised prior, recall() merges that prior with a power-law fading of practice,
 * and answer() draws a result from recall plus guessing before strengthening the question.
 */
#include "hiddenlearner.h"

#include <algorithm>
#include <cmath>

namespace {

double logistic(double x)
{
    return 1 / (1 + std::exp(-x));
}

} // namespace

HiddenLearner::HiddenLearner(const QVector<HiddenQuestion> &questions, std::mt19937 &random)
    : m_questions(questions)
    , m_prior(questions.size())
    , m_strength(questions.size(), 0)
    , m_last(questions.size(), 0)
{
    std::normal_distribution<double> ability(0, 0.6);
    std::uniform_real_distribution<double> decay(0.3, 0.7);
    m_ability = ability(random);
    m_decay = decay(random);
    for (int q = 0; q < questions.size(); ++q)
        m_prior[q] = logistic(m_ability - questions[q].difficulty - 0.5);
}

double HiddenLearner::recall(int q, double t) const
{
    double learnt = 0;
    // Strength 0 means never practised: only the prior counts, and the division below never meets
    // zero.
    if (m_strength[q] > 0)
        learnt = std::pow(1 + std::max(0.0, t - m_last[q]) / m_strength[q], -m_decay);
    // Known either beforehand or from practice: prior 0.4 and learnt 0.5 give 1 - 0.6 * 0.5 = 0.7.
    return 1 - (1 - m_prior[q]) * (1 - learnt);
}

double HiddenLearner::chanceRight(int q, double t) const
{
    const double r = recall(q, t);
    // What is not recalled is guessed: recall 0.7 with four options gives 0.7 + 0.3 / 4 = 0.775.
    return r + (1 - r) / m_questions[q].options;
}

bool HiddenLearner::answer(int q, double t, std::mt19937 &random)
{
    const double r = recall(q, t);
    const bool right = std::uniform_real_distribution<double>(0, 1)(random)
        < r + (1 - r) / m_questions[q].options;
    const double ease = std::exp(m_ability - m_questions[q].difficulty);
    // Learning from the attempt: more when it was nearly forgotten.
    if (m_strength[q] <= 0)
        m_strength[q] = 1.5 * ease;
    else
        m_strength[q] *= 1 + ease * (0.5 + 6 * (1 - r));
    m_last[q] = t;
    return right;
}

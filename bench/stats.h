#pragma once

#include <QElapsedTimer>
#include <QVector>

// Timings of one measured thing, in milliseconds.
class Samples
{
public:
    void add(double ms) { m_values.append(ms); }
    int count() const { return int(m_values.size()); }
    double median() const { return quantile(0.5); }
    double p95() const { return quantile(0.95); }
    // Nearest rank: the smallest value that at least q of the samples do not exceed.
    double quantile(double q) const;

private:
    QVector<double> m_values;
};

// Milliseconds since the timer started, with nanosecond resolution.
inline double elapsedMs(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// Runs body once and returns how long it took, in milliseconds.
template <class Body> double timeMs(Body &&body)
{
    QElapsedTimer timer;
    timer.start();
    body();
    return elapsedMs(timer);
}

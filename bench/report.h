#pragma once

#include <QString>
#include <QVector>

// One line of the benchmark's table.
struct Row
{
    QString bank;
    QString action;
    int n = 0;
    double median = 0;
    double p95 = 0;
    double paintedP95 = -1; // negative: not painted (a batch, a process)
    double floorMedian = 0;
    double opens = 0;
    double openCloseMs = 0; // opens times the cost of one open and close
    double commits = 0;
    double commitMs = 0; // commits times the cost of one commit

    double ratio() const { return floorMedian > 0 ? median / floorMedian : 0; }
};

void printHeader();
void printRow(const Row &row);
// Text padded with blanks to a width in terminal columns (CJK counts two).
QString padded(const QString &text, int columns, bool right = false);

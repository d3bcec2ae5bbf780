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
    // The floor's statements with a connection each, as the bank layer runs
    // them; negative when not measured.
    double perStatementMedian = -1;
    double opens = 0; // connections the action opened
    double commits = 0;
    double commitMs = 0; // commits times the cost of one commit
    // A user waits one frame for it: its 95th percentile counts towards the
    // worst (not so a whole import or a process start, timed as a whole).
    bool withinFrame = true;

    double ratio() const { return floorMedian > 0 ? median / floorMedian : 0; }
    // What opening a connection for every statement adds to the floor.
    double designMs() const
    {
        return perStatementMedian >= 0 ? perStatementMedian - floorMedian : -1;
    }
};

void printHeader();
void printRow(const Row &row);
// Text padded with blanks to a width in terminal columns (CJK counts two).
QString padded(const QString &text, int columns, bool right = false);

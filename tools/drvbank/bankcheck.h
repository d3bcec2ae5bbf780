#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// What would make the trainer misbehave on a bank: a file the engine's
// integrity check finds damaged, tb_test as a view or with triggers (which
// may change or swallow what the trainer writes), its table and columns, its
// ids, its text encoding, its answers against the questions' kinds, empty
// options, question texts longer than the question label shows, missing or
// unreadable pictures (pictures too costly to decode among them), picture
// names the import refuses, rules in tb_info the trainer does not use, and,
// for a bank without tb_info (which the trainer presents as the 2013
// subject-one bank), the counts against that bank's.

struct CheckFinding
{
    QString topic; // findings of one topic are listed together
    QString text;
};

struct BankCounts
{
    int questions = 0;
    int chapters[4] = { 0, 0, 0, 0 };
    int text = 0;
    int picture = 0;
    int choice = 0;
    int trueFalse = 0;
    int multiple = 0;
};

struct CheckReport
{
    QVector<CheckFinding> findings; // empty: the bank is sound
    BankCounts counts;
    bool readable = false; // the table could be read at all
};

CheckReport checkBank(const QString &bankPath);

// About the most characters of a question's text and options that the
// question label of a window of the designed size shows at its smallest text
// (a picture beside it leaves room for fewer); the rest is cut off.
inline constexpr int kQuestionTextShown = 500;

// The report as plain lines: at most perTopic lines of each topic, then one
// line saying how many more there are.
QStringList reportLines(const CheckReport &report, int perTopic = 10);
// The one-line summary: "sound" or the number of problems, and the counts
// (the multiple-answer questions only when there are any).
QString reportSummary(const CheckReport &report);

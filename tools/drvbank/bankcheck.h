#pragma once

#include "rowcheck.h"

#include <QString>
#include <QStringList>
#include <QVector>

// What would make the trainer misbehave on a bank: a file the engine's
// integrity check finds damaged, tb_test as a view or with triggers (which
// may change or swallow what the trainer writes), the learner's record's
// tables (tb_answer, tb_exam, tb_examquestion) as anything but the trainer
// makes them (a view, a trigger, a column missing, added or of another
// type, other keys or constraints), its table and columns, its
// ids, its text encoding, its answers against the questions' kinds, empty
// options, question texts longer than the question label shows, missing or
// unreadable pictures (pictures too costly to decode among them), picture
// names the import refuses, rules in tb_info the trainer does not use, and,
// for a bank of the 2013 kind (no tb_info, 902 questions; the trainer
// presents it as the 2013 subject-one bank), the counts against that bank's. The counts are notes,
// not problems: the trainer's captions state the bank's own counts, and only
// its title line presents such a bank as the 2013 bank.

struct CheckFinding
{
    QString topic; // findings of one topic are listed together
    QString text;
    bool note = false; // nothing the trainer needs mended
};

// Questions by kind: answer kinds and presentations.
struct KindCounts
{
    int text = 0;
    int picture = 0;
    int choice = 0;
    int trueFalse = 0;
    int multiple = 0;
};

struct BankCounts : KindCounts
{
    int questions = 0;
    int chapters[4] = { 0, 0, 0, 0 };
    KindCounts byChapter[4];
};

struct CheckReport
{
    QVector<CheckFinding> findings; // problems and notes; empty: sound without a note
    BankCounts counts;
    bool readable = false; // the table could be read at all
    bool subjectFour = false; // tb_info names subject 4 (its chapters' names)

    int problems() const;
    int notes() const;
    bool sound() const { return problems() == 0; }
};

CheckReport checkBank(const QString &bankPath);

// The report as plain lines: the problems, then a line saying what the notes
// mean and the notes; at most perTopic lines of each topic, then one line
// saying how many more there are.
QStringList reportLines(const CheckReport &report, int perTopic = 10);
// One line for each chapter, as the trainer's chapter dialog names it, with
// its questions by kind: "二、交通信号(258题): 120 choice, 138 true/false;
// 100 text, 158 picture" (multiple answers only in a bank that has any).
// Empty when the table could not be read.
QStringList chapterLines(const CheckReport &report);
// The one-line summary: "sound", "sound, 6 notes", "1 problem, 9 notes" or
// "10 problems", and the counts (the multiple-answer questions only when
// there are any).
QString reportSummary(const CheckReport &report);

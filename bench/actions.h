#pragma once

#include "stats.h"

#include <QString>
#include <QVector>

class Floor;

// The two floors of a bank: one connection, and one connection per statement.
struct Floors
{
    Floor &one;
    Floor &perStatement;
};

// One user action measured on the real windows, beside its floor.
struct Measured
{
    QString action;
    // From the event to the state a user would see: label texts, card cell,
    // picture set (the handler has returned).
    Samples shown;
    // The same, up to the window's next frame painted (offscreen).
    Samples painted;
    Samples floor;
    // The floor's statements on a connection each, as the bank layer runs them.
    Samples perStatement;
    // The floor without its commits: the answer's update in a transaction
    // that is rolled back, the import's updates in one transaction (measured
    // for these two only).
    Samples uncommitted;
    // Per action: connections opened and commits of changed rows.
    double opens = 0;
    double commits = 0;
};

// The program as main() starts it, with its current directory in bankDir:
// every window created, the main window shown and question 1 on screen. Any
// error box raised while it runs makes the measurement fail.
class RunningProgram
{
public:
    explicit RunningProgram(const QString &bankDir);
    ~RunningProgram();
    RunningProgram(const RunningProgram &) = delete;
    RunningProgram &operator=(const RunningProgram &) = delete;

private:
    QString m_oldDir;
};

// Lets the windows paint what the last handler changed.
void paintPending();

// The measurements. Each leaves the stored answers empty.
Measured measureNextOntoPicture(Floors floors, const QVector<int> &pictureIds, int reps);
// "下一题" in whole-bank sequential practice from a question anywhere in the
// bank, and in random practice (ids 1 to questions).
Measured measureSequentialMove(Floors floors, int questions, int reps);
Measured measureRandomMove(Floors floors, int reps);
// Switching between the running bank and another one, each with stored
// answers to clear, to its first question on screen.
Measured measureBankSwitch(
    Floors floors, const QString &bankPath, const QString &otherPath, int questions, int reps);
Measured measureChapterList(Floors floors, int chapterSize, int reps);
Measured measureExamStart(Floors floors, int reps);
Measured measureAnswer(Floors floors, int questions, int reps);
// The import window's button over the whole picture folder, into a bank
// whose pictures were cleared first (bytes equal to the stored ones would
// not be written at all).
Measured measureImport(Floors floors, int reps);

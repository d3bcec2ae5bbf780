#pragma once

#include "stats.h"

#include <QString>
#include <QVector>

class Floor;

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
Measured measureNextOntoPicture(Floor &floor, const QVector<int> &pictureIds, int reps);
Measured measureChapterList(Floor &floor, int chapterSize, int reps);
Measured measureExamStart(Floor &floor, int reps);
Measured measureAnswer(Floor &floor, int questions, int reps);

#pragma once

#include "stats.h"

#include <QString>

// The benchmark's child processes: the same program binary started with one
// of these options, in a folder holding a bank.
inline constexpr const char *kColdStartOption = "--cold-start";
inline constexpr const char *kColdFloorOption = "--cold-floor";
inline constexpr const char *kSessionOption = "--session";

// What main() does, up to question 1 on screen and painted; then prints
// "shown" and ends.
int coldStartChild(int argc, char **argv);
// The least a fresh process needs to show question 1: a minimal Qt Widgets
// program that reads question 1 from the bank (one statement) and shows it in
// one window with the main window's fonts; then prints "shown".
int coldFloorChild(int argc, char **argv);
// A practice session of 10,000 moves, 1,000 answers and 10 exams on the real
// windows, run twice; prints "startup", "session" and "again", each with the
// peak resident memory, the file-backed resident pages and the heap memory in
// use (KB) after start-up and after each session; then "errors <n>" (error
// boxes shown).
int sessionChild(int argc, char **argv);

struct ColdStart
{
    Samples program;
    Samples floor;
};
// Fresh processes timed from their start to "shown" on their output.
ColdStart measureColdStart(const QString &bankDir, int runs);

struct SessionMemory
{
    struct Figures
    {
        double peakMb = 0; // peak resident set so far
        double fileMb = 0; // file-backed resident pages now
        double heapMb = 0; // heap memory in use now
    };
    Figures startup;
    Figures session;
    Figures again; // after a second session
    int errors = 0;
};
SessionMemory measureSession(const QString &bankDir);

#pragma once

#include <QString>

struct Question;

// What "朗读" reads of a question: its words and, for a choice question,
// each option after its letter ("A，三点九米。"), so that the learner hears
// what the screen shows; the display number and the frequency are left out.
// Line breaks, tabs and runs of blanks read as one pause; the blank of a
// fill-in question, a bracket with nothing but blanks in it, reads as
// "括号", as the exam halls' voices read it; a sentence without its closing
// mark gets a full stop.
QString readingText(const Question &q);

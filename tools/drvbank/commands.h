#pragma once

#include "arguments.h"

#include <QTextStream>

// The commands. Each writes its report or its one-line summary to out
// and its complaints to err, and returns the exit status: 0 success (for
// check: a sound bank), 1 failure (for check: problems found).
int runCheck(const Arguments &arguments, QTextStream &out, QTextStream &err);
int runImport(const Arguments &arguments, QTextStream &out, QTextStream &err);
int runExport(const Arguments &arguments, QTextStream &out, QTextStream &err);
int runTemplate(const Arguments &arguments, QTextStream &out, QTextStream &err);
int runRules(const Arguments &arguments, QTextStream &out, QTextStream &err);
int runClean(const Arguments &arguments, QTextStream &out, QTextStream &err);

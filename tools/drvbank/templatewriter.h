#pragma once

#include "banktemplate.h"

#include <QString>
#include <QStringList>
#include <QVector>

// Writes the template's files into a folder, only inside it: never through a
// link, never over a file that is there, and never half of it.

// Why the files cannot be written into folder, one Chinese text each, each
// naming its path: folder is no folder; a folder of a file's path (pictures/)
// is a link (even one that leads nowhere) or no folder; a file's name is
// taken already (by a file, a folder or a link). Empty when they can.
QStringList templateProblems(const QString &folder, const QVector<TemplateFile> &files);

// Writes the files (templateProblems() empty), making folder and the folders
// of their paths where missing, and returns their paths. Each file is written
// under a new name beside its place and then linked to it, which never
// replaces what has appeared there meanwhile. Throws BankError on a failure,
// having removed every file and folder it made.
QStringList writeTemplate(const QString &folder, const QVector<TemplateFile> &files);

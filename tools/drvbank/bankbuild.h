#pragma once

#include "rowcheck.h"

#include <QMap>
#include <QString>
#include <QVector>

struct BuildResult
{
    int questions = 0;
    int pictures = 0;
};

// Writes a new bank file at output with these questions (ids 1..N in this
// order; userAnswer and easyWrong empty; pic empty), with a tb_info table of
// info when info is not empty, and, when pictureFolder is not empty, stores
// their pictures from it through the picture import's own routine. An output
// that is a link names the file it leads to, which is replaced; the link
// stays. Everything is built in a temporary file beside that file
// (".<name>.drvbank-<process id>-XXXXXX", its journal in memory), which
// replaces it only when it is complete: on any failure (BankError is thrown)
// it is left as it was and no other file remains. Temporary files that an
// import killed before its end left there are removed first.
BuildResult buildBank(const QString &output, const QVector<BankQuestion> &questions,
    const QString &pictureFolder, const QMap<QString, QString> &info = {});

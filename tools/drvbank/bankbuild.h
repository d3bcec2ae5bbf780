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

// Writes a new bank file at target with these questions (ids 1..N in this
// order; userAnswer and easyWrong empty; pic empty), with a tb_info table of
// info when info is not empty, and, when pictureFolder is not empty, stores
// their pictures from it through the picture import's own routine. Everything is built in a
// temporary file beside target, which replaces target only when it is complete: on any failure
// (BankError is thrown) target is left as it was and no other file remains.
BuildResult buildBank(const QString &target, const QVector<BankQuestion> &questions,
    const QString &pictureFolder, const QMap<QString, QString> &info = {});

#pragma once

#include "rowcheck.h"

#include <QMap>
#include <QString>
#include <QVector>

class PictureFiles;

struct BuildResult
{
    int questions = 0;
    int pictures = 0;
};

// What a new bank holds.
struct BankContent
{
    QVector<BankQuestion> questions; // ids 1..N in this order
    OptionalColumns columns; // tb_test's optional text columns: explanation, source
    QMap<QString, QString> info; // tb_info; no table when empty
    const PictureFiles *pictures = nullptr; // where each picture's file is; none: pic empty
};

// Writes a new bank file at output with this content (userAnswer and
// easyWrong empty; an empty explanation or source is NULL), and, with
// pictures, stores each picture question's file through the picture
// import's own routine. An output that is a link names the file it leads
// to, which is replaced; the link stays. Everything is built in a temporary
// file beside that file (".<name>.drvbank-<process id>-XXXXXX", its journal
// in memory), which replaces it only when it is complete: on any failure
// (BankError is thrown) it is left as it was and no other file remains.
// Temporary files that an import killed before its end left there are
// removed first.
BuildResult buildBank(const QString &output, const BankContent &content);

#pragma once

#include "questiontext.h"
#include "textcoding.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVector>

// A bank's rules and facts (its tb_info table) as text (docs/bank-format.md):
// CSV with the header "name,value", one name a line, in UTF-8 or GBK; each
// name once, each a name the program reads with a value it uses. Rows with
// no content are skipped.

struct InfoFile
{
    QMap<QString, QString> values;
    QVector<LineProblem> problems; // empty when the file could be used
};

InfoFile readInfoCsv(const QByteArray &bytes);

// Why the program would not use value for name, in Chinese with the
// program's own English words: an unknown name, a value it does not use, a
// character code page 936 cannot hold. Empty when it is used.
QString infoProblem(const QString &name, const QString &value);

// The names in the order the documentation lists them, then any others.
QByteArray writeInfoCsv(
    const QMap<QString, QString> &values, TextEncoding encoding = TextEncoding::Utf8);

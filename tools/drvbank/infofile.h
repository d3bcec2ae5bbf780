#pragma once

#include "questiontext.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVector>

// A bank's rules and facts (its tb_info table) as text (docs/bank-format.md):
// CSV with the header "name,value", one name a line, UTF-8; each name once,
// each a name the program reads with a value it uses.

struct InfoFile
{
    QMap<QString, QString> values;
    QVector<LineProblem> problems; // empty when the file could be used
};

InfoFile readInfoCsv(const QByteArray &bytes);

// The names in the order the documentation lists them, then any others.
QByteArray writeInfoCsv(const QMap<QString, QString> &values);

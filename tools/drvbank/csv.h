#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// Comma-separated text after RFC 4180: fields separated by commas, records by
// line ends (LF or CRLF), a field that holds a comma, a quote or a line end
// enclosed in double quotes with its quotes doubled. Blank lines are skipped.
// A CRLF inside a quoted field reads as LF.
struct CsvRecord
{
    int line = 0; // where the record starts, from 1
    QStringList fields;
};

struct CsvReading
{
    QVector<CsvRecord> records;
    int errorLine = 0; // 0: no error
    QString error;
};

CsvReading readCsv(const QString &text);

// One record as a line, quoting only the fields that need it, ending in LF.
QString csvLine(const QStringList &fields);

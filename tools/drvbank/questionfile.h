#pragma once

#include "questiontext.h"

#include <QByteArray>
#include <QVector>

// Reading and writing the open text format (docs/bank-format.md): UTF-8 text,
// CSV with a header line or a JSON array of objects, one question each.
// Reading checks the file's shape only (columns, fields, types); what the
// values mean is checked by rowcheck.h.

struct QuestionFile
{
    QVector<QuestionText> questions;
    QVector<LineProblem> problems; // empty when the file could be read
};

enum class FileFormat { Csv, Json, Unknown };
// By the file name's extension, ".csv" or ".json" in any letter case.
FileFormat formatOfFile(const QString &fileName);

QuestionFile readQuestionsCsv(const QByteArray &bytes);
QuestionFile readQuestionsJson(const QByteArray &bytes);

// The column names of the CSV form, in the order written.
QStringList csvColumns(bool withSource);

// The questions as a file, UTF-8, LF line ends. The source column or field is
// written when a question has one.
QByteArray writeQuestionsCsv(const QVector<QuestionText> &questions);
QByteArray writeQuestionsJson(const QVector<QuestionText> &questions);

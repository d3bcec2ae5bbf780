#pragma once

#include "questiontext.h"

#include <QByteArray>
#include <QMap>
#include <QPair>
#include <QVector>

struct ExportedBank
{
    QVector<QuestionText> questions; // bank order
    OptionalColumns columns; // the optional text columns tb_test has
    QVector<QPair<QString, QByteArray>> pictures; // one per picture name
    QMap<QString, QString> info; // tb_info, as the bank holds it
};

// Every question of the bank as a row of the text format, in bank order, the
// values as the bank holds them (a value the trainer cannot use is written as
// it is, and an import refuses it later). Throws BankError when the bank
// cannot be read, or when a question cannot be written in the format at all:
// an answer kind other than 1, 2 or 3, or a presentation kind that does not
// match the picture name (the format knows a picture question by its name).
// The optional columns explanation and source come with the questions when
// the bank has them (a NULL reads as empty text).
// With withPictures, also each named picture's bytes; a stored picture
// without a name, under a name the picture import refuses (one that would
// leave the folder, or bytes that are no code page 936 text), or two
// different pictures under one name, is refused then, before anything is
// written.
ExportedBank exportBank(const QString &bankPath, bool withPictures);

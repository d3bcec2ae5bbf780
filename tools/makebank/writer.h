#pragma once

#include "question.h"

#include <QString>

// Writes the questions as a new bank file at path, ids 1.. in their order,
// in one transaction. Picture questions get the picName "S0001", "S0002",
// ... in bank order and their picture as JPEG; the pictures are drawn and
// encoded on all cores first. Throws BankError when the file cannot be
// written.
void writeBank(const QString &path, const QVector<Question> &questions);

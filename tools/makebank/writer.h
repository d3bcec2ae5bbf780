#pragma once

#include "question.h"

#include <QString>

// Writes the questions as a question file in the open text format (ids 1..
// in their order, with each text question's source) and the picture of each
// picture question as <picName>.JPEG in pictureFolder, named "S0001",
// "S0002", ... in bank order. The pictures are drawn and encoded on all cores
// first. drvbank import then builds the bank from the two. Throws
// std::runtime_error when a file cannot be written.
void writeRows(
    const QString &rowsPath, const QString &pictureFolder, const QVector<Question> &questions);

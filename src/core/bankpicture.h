#pragma once

#include <QImage>
#include <QString>

// The picture of the bank's question with this id, read from the bank the
// program works on: a null image for a text question, for a picture question
// without picture data and for an id the bank does not hold; the bank's and
// decodeQuestionPicture's errors otherwise.
QImage bankQuestionPicture(const QString &id);

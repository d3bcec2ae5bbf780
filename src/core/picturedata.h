#pragma once

#include <QByteArray>
#include <QImage>

// Decodes a question picture from its stored bytes (JPEG, or PNG, found by
// content). Throws BankError when the bytes are not a picture it can read,
// and "Picture too large: <w> x <h> pixels" for a picture that would take
// more than 32 MB decoded (whatever its bytes claim).
QImage decodeQuestionPicture(const QByteArray &bytes);

class ResultTable;
struct Question;

// A question's picture from its row: a null image for a text question and
// for a picture question without picture data (so that no previous
// question's picture stays up); decodeQuestionPicture's errors otherwise.
QImage questionPicture(const Question &q, const ResultTable &row);

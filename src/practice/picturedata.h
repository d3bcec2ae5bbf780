#pragma once

#include <QByteArray>
#include <QImage>

// Decodes a question picture from its stored bytes (JPEG, or PNG, found by
// content). Throws BankError when the bytes are not a picture it can read.
// Pictures larger than the decoder's allocation limit are refused as well.
QImage decodeQuestionPicture(const QByteArray &bytes);

#pragma once

#include <QByteArray>
#include <QImage>

// Decodes a question picture from its stored bytes (JPEG, or PNG, found by
// content). Throws BankError when the bytes are not a picture it can read,
// "Picture too large: <w> x <h> pixels" for a picture that would take more
// than 32 MB decoded (whatever its bytes claim), and "Picture too costly to
// decode: <n> scans over <w> x <h> pixels" for a JPEG whose scans would take
// more than about half a second of decoding (kMaxJpegDecodeWork).
QImage decodeQuestionPicture(const QByteArray &bytes);

// A JPEG is decoded scan by scan, each scan over the whole picture: the work
// grows with scans x pixels, at about a nanosecond per pixel and scan in the
// costliest scans, plus a fixed part per scan worth about kJpegScanOverhead
// pixels. This much work is about half a second; a baseline picture has one
// scan and a progressive one about ten, which leaves a picture of the
// largest size (8 million pixels) room for some sixty.
inline constexpr qint64 kMaxJpegDecodeWork = 500'000'000;
inline constexpr qint64 kJpegScanOverhead = 1000;

// The number of scans (start-of-scan markers before the end of the picture)
// of a JPEG's bytes; 0 for bytes that are no JPEG.
int jpegScanCount(const QByteArray &bytes);

class ResultTable;
struct Question;

// A question's picture from its row: a null image for a text question and
// for a picture question without picture data (so that no previous
// question's picture stays up); decodeQuestionPicture's errors otherwise.
QImage questionPicture(const Question &q, const ResultTable &row);

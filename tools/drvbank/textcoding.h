#pragma once

#include "questiontext.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QVector>
#include <climits>

class QIODevice;

// The text encodings of the files drvbank reads and writes. Spreadsheet
// programs on Chinese systems save CSV in GBK; others save UTF-8, some with a
// byte order mark. GB18030 is GBK's superset and reads every GBK file alike.
enum class TextEncoding { Utf8, Gbk };

struct DecodedText
{
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
    QVector<LineProblem> problems; // not empty: the text could not be read
};

// UTF-8 (a byte order mark at the start skipped); when that is not valid
// UTF-8, GB18030. A file that is mostly UTF-8 with a few bad lines (or has
// the byte order mark) is broken UTF-8, never read as GB18030: each bad line
// is a problem then. A file that is neither is refused with the first line
// that reads as neither; UTF-16 (a spreadsheet's "Unicode text") is refused
// with a word on how to save CSV instead.
DecodedText decodeText(const QByteArray &bytes);

// decodeText's finding for a file read line by line, without keeping it:
// its encoding, where its text starts (after a byte order mark), and the
// problems that refuse it as a whole (the first `keep` of them, and how many
// more). A file found to be GBK may still hold a line that is not
// (LineDecoder finds it).
struct EncodingFinding
{
    TextEncoding encoding = TextEncoding::Utf8;
    qint64 start = 0;
    QVector<LineProblem> problems;
    int moreProblems = 0;
};
EncodingFinding findEncoding(QIODevice &file, int keep = INT_MAX);

// Decodes a file's lines one at a time in the encoding found. A line that
// is no such text gives ok false and problem() says why.
class LineDecoder
{
public:
    explicit LineDecoder(TextEncoding encoding);
    QString decode(const QByteArray &line, bool *ok);
    static QString problem();

private:
    QStringDecoder m_decoder;
};

// The text as a file in the encoding: UTF-8 without a byte order mark, or
// GB18030 (the same bytes as GBK for every character GBK has).
QByteArray encodeText(const QString &text, TextEncoding encoding);

// "UTF-8" or "GBK (GB18030)", as the user is told.
QString encodingName(TextEncoding encoding);

#include "textcoding.h"

#include <QIODevice>
#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>

namespace {

const char *const kGb18030 = "GB18030";

bool hasNonAscii(const QByteArray &bytes)
{
    for (const char c : bytes) {
        if (uchar(c) >= 0x80)
            return true;
    }
    return false;
}

// The lines of a GB18030 text; a problem on the first line that is none. One
// converter for the whole text (opening one costs far more than a line), a
// converter a line only to place an error.
bool decodeGb18030(const QList<QByteArray> &lines, DecodedText &result)
{
    QStringDecoder whole(kGb18030, QStringConverter::Flag::Stateless);
    const QString text = whole.decode(lines.join('\n'));
    if (!whole.hasError()) {
        result.text = text;
        result.encoding = TextEncoding::Gbk;
        return true;
    }
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QStringDecoder line(kGb18030, QStringConverter::Flag::Stateless);
        const QString decoded = line.decode(lines.at(i)); // decodes when it becomes a QString
        if (line.hasError()) {
            result.problems.append({ int(i) + 1, LineDecoder::problem() });
            return false;
        }
    }
    // Every line reads, the whole does not: a character split over lines.
    result.problems.append(
        { 0, QStringLiteral("文件既不是 UTF-8 也不是 GBK（GB18030）文本 (text encoding)") });
    return false;
}

} // namespace

DecodedText decodeText(const QByteArray &bytes)
{
    DecodedText result;
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        result.problems.append({ 0,
            QStringLiteral("这是 UTF-16 文本（电子表格程序的“Unicode 文本”），drvbank 读不了："
                           "请另存为“CSV UTF-8”或“CSV（逗号分隔）” (text encoding)") });
        return result;
    }
    const bool byteOrderMark = bytes.startsWith("\xEF\xBB\xBF");
    const QList<QByteArray> lines = (byteOrderMark ? bytes.mid(3) : bytes).split('\n');

    // Line by line, so that a bad byte can be placed.
    QStringList decoded;
    QVector<int> badLines;
    int goodNonAscii = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
        decoded << decoder.decode(lines.at(i));
        if (decoder.hasError())
            badLines << int(i) + 1;
        else if (hasNonAscii(lines.at(i)))
            ++goodNonAscii;
    }
    if (badLines.isEmpty()) {
        result.text = decoded.join(QLatin1Char('\n'));
        return result;
    }
    // Chinese text in GBK is almost never valid UTF-8, line after line: a
    // file whose lines are mostly valid UTF-8 is UTF-8 with a few bad bytes,
    // which GB18030 would turn into other characters without a word.
    if (!byteOrderMark && badLines.size() >= goodNonAscii) {
        decodeGb18030(lines, result);
        return result;
    }
    for (const int line : badLines) {
        result.problems.append({ line,
            QStringLiteral("这一行不是有效的 UTF-8 文本，而文件的其余部分是 UTF-8 (text "
                           "encoding)") });
    }
    return result;
}

EncodingFinding findEncoding(QIODevice &file, int keep)
{
    EncodingFinding found;
    const QByteArray start = file.peek(3);
    if (start.startsWith("\xFF\xFE") || start.startsWith("\xFE\xFF")) {
        found.problems.append({ 0,
            QStringLiteral("这是 UTF-16 文本（电子表格程序的“Unicode 文本”），drvbank 读不了："
                           "请另存为“CSV UTF-8”或“CSV（逗号分隔）” (text encoding)") });
        return found;
    }
    const bool byteOrderMark = start.startsWith("\xEF\xBB\xBF");
    found.start = byteOrderMark ? 3 : 0;
    file.seek(file.pos() + found.start);
    // The same judgement as decodeText's, line by line: a bad line's number
    // is kept only while it may still be listed.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    QVector<int> badLines;
    int bad = 0;
    int goodNonAscii = 0;
    for (int line = 1; !file.atEnd(); ++line) {
        const QByteArray bytes = file.readLine();
        const QString decoded = decoder.decode(bytes); // decodes when it becomes a QString
        if (decoder.hasError()) {
            if (badLines.size() < keep)
                badLines << line;
            ++bad;
        } else if (hasNonAscii(bytes)) {
            ++goodNonAscii;
        }
        decoder.resetState();
    }
    if (bad == 0)
        return found;
    if (!byteOrderMark && bad >= goodNonAscii) {
        found.encoding = TextEncoding::Gbk;
        return found;
    }
    for (const int line : badLines) {
        found.problems.append({ line,
            QStringLiteral("这一行不是有效的 UTF-8 文本，而文件的其余部分是 UTF-8 (text "
                           "encoding)") });
    }
    found.moreProblems = bad - int(badLines.size());
    return found;
}

LineDecoder::LineDecoder(TextEncoding encoding)
    : m_decoder(encoding == TextEncoding::Utf8 ? QStringDecoder(QStringDecoder::Utf8,
                    QStringConverter::Flag::Stateless)
                                               : QStringDecoder(kGb18030,
                                                   QStringConverter::Flag::Stateless))
{ }

QString LineDecoder::decode(const QByteArray &line, bool *ok)
{
    const QString text = m_decoder.decode(line);
    *ok = !m_decoder.hasError();
    m_decoder.resetState();
    return text;
}

QString LineDecoder::problem()
{
    return QStringLiteral(
        "这一行既不是 UTF-8 也不是 GBK（GB18030）文本，读不出来 (text encoding)");
}

QByteArray encodeText(const QString &text, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8)
        return text.toUtf8();
    QStringEncoder encoder(kGb18030, QStringConverter::Flag::Stateless);
    return encoder.encode(text);
}

QString encodingName(TextEncoding encoding)
{
    return encoding == TextEncoding::Utf8 ? QStringLiteral("UTF-8")
                                          : QStringLiteral("GBK (GB18030)");
}

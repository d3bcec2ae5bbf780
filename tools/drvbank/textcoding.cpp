#include "textcoding.h"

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
            result.problems.append({ int(i) + 1,
                QStringLiteral("这一行既不是 UTF-8 也不是 GBK（GB18030）文本，读不出来 (text "
                               "encoding)") });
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

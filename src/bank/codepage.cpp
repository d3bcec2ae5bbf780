#include "bank/codepage.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

// Most of what passes through here (statements, numbers, "A".."D", "Y") is
// plain ASCII, which is the same in code page 936: skip the converter then.
bool isAscii(const QByteArray &bytes)
{
    for (const char c : bytes) {
        if (uchar(c) >= 0x80)
            return false;
    }
    return true;
}

bool isAscii(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

// One converter per thread, reused: opening an ICU converter costs far more
// than a conversion. Stateless, so nothing is carried from one call into the
// next (an incomplete trailing byte is dropped, not prepended to the next text).
QStringEncoder &encoder()
{
    thread_local QStringEncoder instance("GBK", QStringConverter::Flag::Stateless);
    return instance;
}

QStringDecoder &decoder()
{
    thread_local QStringDecoder instance("GBK", QStringConverter::Flag::Stateless);
    return instance;
}

// Single-byte ASCII, or a lead byte 0x81-0xFE followed by a trail byte
// 0x40-0x7E or 0x80-0xFE. The converter does not flag every violation (it
// takes a lone 0x80 for the euro sign, for one).
bool hasCodePageStructure(const QByteArray &bytes)
{
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size; ++i) {
        const uchar lead = uchar(bytes[i]);
        if (lead < 0x80)
            continue;
        if (lead == 0x80 || lead == 0xFF || i + 1 == size)
            return false;
        const uchar trail = uchar(bytes[++i]);
        if (trail < 0x40 || trail == 0x7F || trail == 0xFF)
            return false;
    }
    return true;
}

} // namespace

QByteArray toCodePage(const QString &text)
{
    if (isAscii(text))
        return text.toLatin1();
    QStringEncoder &converter = encoder();
    QByteArray bytes = converter.encode(text);
    converter.resetState();
    return bytes;
}

QString fromCodePage(const QByteArray &bytes)
{
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);
    QStringDecoder &converter = decoder();
    QString text = converter.decode(bytes);
    converter.resetState();
    return text;
}

bool isValidCodePage(const QByteArray &bytes)
{
    if (isAscii(bytes))
        return true;
    if (!hasCodePageStructure(bytes))
        return false;
    // A fresh decoder: resetting an ICU-backed one keeps its error flag.
    QStringDecoder converter("GBK", QStringConverter::Flag::Stateless);
    const QString decoded = converter.decode(bytes);
    return !converter.hasError();
}

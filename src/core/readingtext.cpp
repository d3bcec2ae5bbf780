/*
 * Builds the text read aloud for a question. The question and each option go through one sentence
 * cleaner, and a choice question has each option appended after its letter.
 */
#include "core/readingtext.h"

#include "core/question.h"

#include <QRegularExpression>

namespace {

// One sentence as it is read: pauses for breaks, the blank named, closed.
QString sentence(const QString &text)
{
    // An opening bracket, full- or half-width, then only blanks (U+3000 included), then a closing
    // one, e.g. "（ ）".
    static const QRegularExpression blank(QStringLiteral("[（(][\\s\\x{3000}]*[）)]"));
    static const QRegularExpression space(QStringLiteral("[\\s\\x{3000}]+"));
    QString read = text;
    read.replace(blank, QStringLiteral("括号"));
    read.replace(space, QStringLiteral(" "));
    read = read.trimmed();
    if (read.isEmpty())
        return read;
    // A text already ending in one of these marks keeps it; anything else, e.g. "三点九米", gets "。".
    static const QString closing = QStringLiteral("。？！.?!；;：:");
    if (!closing.contains(read.back()))
        read += QStringLiteral("。");
    return read;
}

} // namespace

QString readingText(const Question &q)
{
    QString text = sentence(q.question);
    if (!q.isChoice())
        return text;
    const std::pair<const char *, const QString *> options[]
        = { { "A", &q.optionA }, { "B", &q.optionB }, { "C", &q.optionC }, { "D", &q.optionD } };
    for (const auto &[letter, option] : options) {
        const QString words = sentence(*option);
        // An empty option still reads its letter, as "C。"; otherwise the letter, "，" and the
        // sentence follow.
        text += QLatin1String(letter)
            + (words.isEmpty() ? QStringLiteral("。") : QStringLiteral("，") + words);
    }
    return text;
}

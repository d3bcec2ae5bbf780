/*
 * Folds text for matching and filters entries by it. foldForSearch applies NFKC, collapses white
 * space and maps leftover Chinese punctuation and case. searchEntry folds a question's capped text
 * once, and findQuestions folds the query the same way. It keeps the entries that contain every
 * word. Since both sides share the fold, a match is a plain substring test.
 */
#include "core/searchtext.h"

namespace {

// Punctuation that NFKC leaves alone, mapped to what a learner may type.
QChar foldPunctuation(QChar c)
{
    switch (c.unicode()) {
    case 0x3002: // 。
        return QLatin1Char('.');
    case 0x3001: // 、
        return QLatin1Char(',');
    case 0x201C: // “
    case 0x201D: // ”
        return QLatin1Char('"');
    case 0x2018: // ‘
    case 0x2019: // ’
        return QLatin1Char('\'');
    case 0x3010: // 【
    case 0x3014: // 〔
        return QLatin1Char('[');
    case 0x3011: // 】
    case 0x3015: // 〕
        return QLatin1Char(']');
    case 0x300A: // 《
    case 0x3008: // 〈
        return QLatin1Char('<');
    case 0x300B: // 》
    case 0x3009: // 〉
        return QLatin1Char('>');
    case 0x2014: // —
    case 0x2013: // –
        return QLatin1Char('-');
    default:
        return c;
    }
}

} // namespace

QString foldForSearch(const QString &text)
{
    const QString normal = text.normalized(QString::NormalizationForm_KC);
    QString folded;
    folded.reserve(normal.size());
    // A blank is written only before a later kept character and only once something is kept, so
    // leading and trailing white space vanish: "  a \t b " folds to "a b".
    bool blank = false;
    for (const QChar c : normal) {
        if (c.isSpace()) {
            blank = !folded.isEmpty();
            continue;
        }
        if (blank) {
            folded += QLatin1Char(' ');
            blank = false;
        }
        folded += foldPunctuation(c).toCaseFolded();
    }
    return folded;
}

QString searchedPart(const QString &text, int characters)
{
    if (text.size() <= characters)
        return text;
    const qsizetype end
        = characters > 0 && text.at(characters - 1).isHighSurrogate() ? characters - 1 : characters;
    return text.left(end);
}

SearchEntry searchEntry(int id, const QString &question, const QStringList &options)
{
    QString text = searchedPart(question);
    for (const QString &option : options)
        text += QLatin1Char(' ') + searchedPart(option);
    // The parts are joined by blanks, and query words hold none, so one word never matches across
    // the end of one part and the start of the next.
    return { id, foldForSearch(text) };
}

QVector<int> findQuestions(const QVector<SearchEntry> &entries, const QString &query)
{
    const QStringList words = foldForSearch(query).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QVector<int> found;
    // A query of nothing but blanks folds to no words and finds nothing rather than every entry.
    if (words.isEmpty())
        return found;
    for (const SearchEntry &entry : entries) {
        bool all = true;
        for (const QString &word : words) {
            // Stops at the first missing word; the order of the query's words does not matter.
            if (!entry.folded.contains(word)) {
                all = false;
                break;
            }
        }
        if (all)
            found.append(entry.id);
    }
    return found;
}

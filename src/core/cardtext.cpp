/*
 * Formats and parses the text of answer-card cells. Writers put the question number first, then an
 * optional right or wrong mark, a hidden run of carriage returns and blanks, a comma and the
 * question id. Readers remove the mark and split at the comma to get the number and the id back; a
 * cell without a comma gives its whole text as both. Helpers also size the card grid and build a
 * spoken name for each cell.
 */
#include "core/cardtext.h"

#include <cmath>

namespace {

const QString kHidden = QStringLiteral("\r\r\r\r");

QString blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

QString markText(CardMark mark)
{
    switch (mark) {
    case CardMark::Right:
        return QString(kRightMark);
    case CardMark::Wrong:
        return QString(kWrongMark);
    case CardMark::None:
        break;
    }
    return {};
}

bool isSeparator(QChar c)
{
    // Covers the carriage returns and blanks of the hidden run; 0 is not a separator here, unlike
    // in trimControl.
    return c.unicode() >= 1 && c.unicode() <= 32;
}

} // namespace

int cardRowsFor(int count)
{
    // Ceiling division: kCardColumns + 1 cells take two rows; zero or a negative count still gets
    // one row.
    return count <= 0 ? 1 : (count + kCardColumns - 1) / kCardColumns;
}

QString wholeBankCellText(const QString &number, CardMark mark)
{
    return number + markText(mark);
}

QString listCellText(const QString &number, const QString &id, CardMark mark)
{
    // The writers differ in their run of blanks; no reader relies on it.
    // Built in one allocation: a list of a few thousand cells is written at once.
    static const QString unmarked = kHidden + blanks(17) + QLatin1Char(',');
    // A marked cell's run has two more blanks (19 against 17) than an unmarked one.
    static const QString marked = kHidden + blanks(19) + QLatin1Char(',');
    const QString &hidden = mark == CardMark::None ? unmarked : marked;
    QString text;
    text.reserve(number.size() + 1 + hidden.size() + id.size());
    text.append(number).append(markText(mark)).append(hidden).append(id);
    return text;
}

QString examCellText(const QString &number, const QString &id, CardMark mark)
{
    switch (mark) {
    case CardMark::None:
        return number + kHidden + blanks(19) + QLatin1Char(',') + id;
    case CardMark::Right:
        // The mark goes on its own line after a carriage return and three blanks. The blank runs
        // differ by mark (19, 26, 27), and the readers skip them whatever their length.
        return number + QLatin1Char('\r') + blanks(3) + kRightMark + kHidden + blanks(26)
            + QLatin1Char(',') + id;
    case CardMark::Wrong:
        return number + QLatin1Char('\r') + blanks(3) + kWrongMark + kHidden + blanks(27)
            + QLatin1Char(',') + id;
    }
    return {};
}

QString withoutMark(const QString &text)
{
    QString rest = text;
    // Only the first occurrence of each mark is removed.
    const int right = rest.indexOf(kRightMark);
    if (right >= 0)
        rest.remove(right, 1);
    const int wrong = rest.indexOf(kWrongMark);
    if (wrong >= 0)
        rest.remove(wrong, 1);
    return rest;
}

CellRef readPlainCell(const QString &text)
{
    const QString rest = withoutMark(text);
    // Both parts keep any blanks or carriage returns that the text holds.
    return { rest, rest };
}

CellRef readSplitCell(const QString &text)
{
    // Items run up to a comma or a character from 1 to 32; such characters
    // around an item are skipped, and so is one comma after it.
    const QString rest = withoutMark(text);
    // Gives an empty CellRef; readCell sends only texts containing a comma here.
    if (!rest.contains(QLatin1Char(',')))
        return {};
    QString items[2];
    int found = 0;
    int i = 0;
    const int n = int(rest.size());
    while (i < n && isSeparator(rest[i]))
        ++i;
    // Example: "12\r\r\r\r   ,abc" gives "12", then the separators and the comma are skipped, then
    // "abc". Any text after the second item is ignored.
    while (i < n && found < 2) {
        const int start = i;
        while (i < n && rest[i] != QLatin1Char(',') && !isSeparator(rest[i]))
            ++i;
        items[found++] = rest.mid(start, i - start);
        while (i < n && isSeparator(rest[i]))
            ++i;
        // Only one comma is consumed per item, so "12,,x" gives "12" and an empty second item.
        if (i < n && rest[i] == QLatin1Char(',')) {
            ++i;
            while (i < n && isSeparator(rest[i]))
                ++i;
        }
    }
    return { items[0], items[1] };
}

CellRef readCell(const QString &text)
{
    return withoutMark(text).contains(QLatin1Char(',')) ? readSplitCell(text) : readPlainCell(text);
}

QString trimControl(const QString &text)
{
    int begin = 0;
    int end = int(text.size());
    // Everything from 0 to 32 is trimmed, so a cell of only carriage returns and blanks counts as
    // blank.
    while (begin < end && text[begin].unicode() <= 32)
        ++begin;
    while (end > begin && text[end - 1].unicode() <= 32)
        --end;
    return text.mid(begin, end - begin);
}

bool isBlankCell(const QString &text)
{
    return trimControl(text).isEmpty();
}

int cardColumnWidth(int gridWidth)
{
    // Example: a width of 1070 gives 1010 / 20 = 50.5, which rounds to 50; a width of 1090 gives
    // 51.5, which rounds to 52.
    return int(std::nearbyint((gridWidth - 60) / 20.0)); // default rounding: halves to even
}

QString cellSpokenName(const QString &text)
{
    if (isBlankCell(text))
        return {};
    const QString number = readCell(text).number;
    if (number.isEmpty())
        return {};
    // The state is read from the raw text, so a mark anywhere in the cell counts.
    const QString state = text.contains(kRightMark) ? QStringLiteral("答对")
        : text.contains(kWrongMark)                 ? QStringLiteral("答错")
                                                    : QStringLiteral("未答");
    // Example: number 12 with the right mark gives "第12题，答对".
    return QStringLiteral("第") + number + QStringLiteral("题，") + state;
}

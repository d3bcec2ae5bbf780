/*
 * Loads every question of the bank in one query. Each question becomes a folded search entry and a
 * one-line caption keyed by its id, so later searches and list lines never touch the bank.
 */
#include "core/searchindex.h"

#include "bank/bank.h"
#include "bank/statements.h"

namespace {

constexpr int kCaptionCharacters = 300;

} // namespace

SearchIndex SearchIndex::read()
{
    SearchIndex index;
    ResultTable rows = QueryBank(QLatin1String(kSearchTextStatement));
    index.m_entries.reserve(rows.rowCount());
    for (; !rows.eof(); rows.next()) {
        // The id is read as text and converted; a non-numeric id becomes 0.
        const int id = rows.text(QStringLiteral("id")).toInt();
        const QString question = rows.text(QStringLiteral("question"));
        const QStringList options { rows.text(QStringLiteral("optionA")),
            rows.text(QStringLiteral("optionB")), rows.text(QStringLiteral("optionC")),
            rows.text(QStringLiteral("optionD")) };
        index.m_entries.append(searchEntry(id, question, options));
        // A list line shows no more than fits on a screen.
        const QString shown = searchedPart(question, kCaptionCharacters).simplified();
        // A later row with the same id replaces the caption, while both entries stay in m_entries.
        index.m_captions.insert(id,
            QStringLiteral("第%1题  ").arg(id) + shown
                + (question.size() > kCaptionCharacters ? QStringLiteral("…") : QString()));
    }
    return index;
}

QVector<int> SearchIndex::find(const QString &query) const
{
    return findQuestions(m_entries, query);
}

QString SearchIndex::caption(int id) const
{
    return m_captions.value(id);
}

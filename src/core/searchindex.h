#pragma once

#include "core/searchtext.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

// The questions of the bank the program works on as the search sees them:
// read in one statement, each folded once (searchtext.h), so that every
// keystroke only compares.
class SearchIndex
{
public:
    // Reads the whole bank; throws what the bank throws.
    static SearchIndex read();

    int size() const { return int(m_entries.size()); }
    // The ids of the questions holding every word of the query, in bank order.
    QVector<int> find(const QString &query) const;
    // What a list shows for a question: "第12题  " and its text on one line.
    QString caption(int id) const;

private:
    QVector<SearchEntry> m_entries;
    QHash<int, QString> m_captions;
};

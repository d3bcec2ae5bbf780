#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// Finding questions by their words. Texts are compared in a folded form in
// which full-width and half-width forms are the same (NFKC: "，" and ","
// "（" and "("), the Chinese punctuation without a half-width form matches its
// ASCII counterpart ("。" and ".", "、" and ",", curly and straight quotes,
// "【】" and "[]"), Latin letters ignore case and runs of white space count as
// one blank.
QString foldForSearch(const QString &text);

// One question as the search sees it: its id and its folded text (question
// and options).
struct SearchEntry
{
    int id = 0;
    QString folded;
};

// The entry for a question: its text and its options, folded.
SearchEntry searchEntry(int id, const QString &question, const QStringList &options);

// The ids of the entries whose text holds every word of the query (words
// are separated by blanks), in the entries' order. An empty query finds
// nothing.
QVector<int> findQuestions(const QVector<SearchEntry> &entries, const QString &query);

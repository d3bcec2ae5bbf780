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

// Of a text longer than this, the search compares and shows only its
// beginning, so that a keystroke costs the same whatever one question holds.
inline constexpr int kSearchedCharacters = 2000;

// The first kSearchedCharacters characters of text (the whole text where it
// is shorter), never ending between the halves of a surrogate pair.
QString searchedPart(const QString &text, int characters = kSearchedCharacters);

// The entry for a question: its text and its options (the searched part of
// each), folded.
SearchEntry searchEntry(int id, const QString &question, const QStringList &options);

// The ids of the entries whose text holds every word of the query (words
// are separated by blanks), in the entries' order. An empty query finds
// nothing.
QVector<int> findQuestions(const QVector<SearchEntry> &entries, const QString &query);

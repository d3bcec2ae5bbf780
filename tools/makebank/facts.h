#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// A fact of the road traffic safety law or its implementing regulation,
// written as a claim with one blank ("%1"). The right filling makes the
// claim true; each wrong filling makes it plainly false (a different figure
// or a forbidden act, never a weaker form of the right one). Every fact names
// the article it comes from.
struct Fact
{
    int chapter; // 1..4
    QString claim;
    QString right;
    QStringList wrong; // three
    QString source; // the article, e.g. "《道路交通安全法》第四十七条"
    int frequency; // 1..5
};

// The blank of a fact's question in the fact table.
inline constexpr const char *kFactBlank = "（　）";

// The facts of the fact table data/facts.csv (compiled in): a question file
// in the open text format whose rows are choice questions with one blank in
// the question, no picture and a source. Throws std::runtime_error naming the
// line of a row that is not such a fact.
QVector<Fact> facts();
// The same for subject four's table, data/facts4.csv.
QVector<Fact> subjectFourFacts();

// The same, from the bytes of a fact table (for tests).
QVector<Fact> factsFromCsv(const QByteArray &csv);

/*
 * Runs one counting statement and reads each named column of its single row as text converted to
 * an int, filling QuestionCounts.
 */
#include "core/questioncounts.h"

#include "bank/bank.h"
#include "bank/statements.h"

QuestionCounts countQuestions()
{
    const ResultTable row = QueryBank(QLatin1String(kCountsStatement));
    // A sum over no rows is NULL, which reads as empty text and counts 0.
    auto count = [&row](const char *name) { return row.text(QLatin1String(name)).toInt(); };
    QuestionCounts counts;
    counts.questions = count("questions");
    counts.chapters[0] = count("chapter1");
    counts.chapters[1] = count("chapter2");
    counts.chapters[2] = count("chapter3");
    counts.chapters[3] = count("chapter4");
    counts.text = count("text");
    counts.picture = count("picture");
    counts.choice = count("choice");
    counts.trueFalse = count("trueFalse");
    counts.multiple = count("multiple");
    return counts;
}

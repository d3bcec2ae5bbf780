/*
 * Turns a fact table stored as a question file into Fact records. readQuestionsCsv parses the
 * bytes, and rowProblems checks each row. Further checks require a choice question with exactly
 * one blank, no picture and a source. Any failure throws at once through refuse, so a caller gets
 * either every fact or none.
 */
#include "facts.h"

#include "questionfile.h"
#include "rowcheck.h"

#include <QFile>
#include <stdexcept>

namespace {

[[noreturn]] void refuse(int line, const QString &why)
{
    throw std::runtime_error(QStringLiteral("facts.csv:%1: %2").arg(line).arg(why).toStdString());
}

} // namespace

QVector<Fact> factsFromCsv(const QByteArray &csv)
{
    const QuestionFile file = readQuestionsCsv(csv);
    // Only the first parse problem is reported.
    if (!file.problems.isEmpty())
        refuse(file.problems.first().line, file.problems.first().text);

    const QString blank = QString::fromUtf8(kFactBlank);
    QVector<Fact> list;
    for (qsizetype i = 0; i < file.questions.size(); ++i) {
        const QuestionText &row = file.questions.at(i);
        const QStringList problems = rowProblems(row, int(i) + 1);
        if (!problems.isEmpty())
            refuse(row.line, problems.first());
        if (row.kind != QLatin1String(kKindChoice))
            refuse(row.line, QStringLiteral("a fact is a choice question"));
        if (row.question.count(blank) != 1)
            refuse(
                row.line, QStringLiteral("a fact's question has exactly one blank %1").arg(blank));
        if (!row.picture.isEmpty())
            refuse(row.line, QStringLiteral("a fact has no picture"));
        if (row.source.trimmed().isEmpty())
            refuse(row.line, QStringLiteral("a fact names its source"));
        // The answer letter's position picks the right option. Example: answer B gives 1, so
        // options[1] becomes right and options 0, 2 and 3 go to wrong in that order.
        const qsizetype right = QStringLiteral("ABCD").indexOf(row.answer);
        Fact fact;
        fact.chapter = row.chapter.toInt();
        // The blank becomes %1 so the claim can be filled with QString::arg.
        fact.claim = QString(row.question).replace(blank, QStringLiteral("%1"));
        for (qsizetype o = 0; o < 4; ++o) {
            if (o == right)
                fact.right = row.options[size_t(o)];
            else
                fact.wrong << row.options[size_t(o)];
        }
        fact.source = row.source;
        // Frequency is clamped to 1..5. Text that doesn't parse gives 0 and so becomes 1.
        fact.frequency = int(qBound(qint64(1), row.frequency.toLongLong(), qint64(5)));
        list.append(fact);
    }
    return list;
}

static QVector<Fact> compiledFacts(const QString &resource)
{
    QFile file(resource);
    // The path names a Qt resource, so a failed open means the table was not built into the
    // program.
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("the fact table is not compiled in");
    return factsFromCsv(file.readAll());
}

QVector<Fact> facts()
{
    return compiledFacts(QStringLiteral(":/facts.csv"));
}

QVector<Fact> subjectFourFacts()
{
    return compiledFacts(QStringLiteral(":/facts4.csv"));
}

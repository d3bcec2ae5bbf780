/*
 * Reads a tb_test row into a Question and builds the texts the screens show. readQuestion reads
 * the required columns by name and the optional ones only where present. optionLines limits a
 * choice question's options to optionCount, and lettersAnswer puts chosen letters into the order
 * answerState compares against.
 */
#include "core/question.h"

#include "bank/resulttable.h"
#include "core/cardtext.h"

Question readQuestion(const ResultTable &row)
{
    Question q;
    q.testType = row.text(QStringLiteral("testType"));
    q.testCategory = row.text(QStringLiteral("testCategory"));
    q.question = row.text(QStringLiteral("question"));
    q.optionA = row.text(QStringLiteral("optionA"));
    q.optionB = row.text(QStringLiteral("optionB"));
    q.optionC = row.text(QStringLiteral("optionC"));
    q.optionD = row.text(QStringLiteral("optionD"));
    q.answer = row.text(QStringLiteral("Answer"));
    q.userAnswer = row.text(QStringLiteral("userAnswer"));
    q.frequency = row.text(QStringLiteral("frequency"));
    // The optional columns are read only when the row has them, so a bank without them still
    // reads.
    const QString explanation = QStringLiteral("explanation");
    if (row.hasColumn(explanation))
        q.explanation = row.text(explanation);
    const QString source = QStringLiteral("source");
    if (row.hasColumn(source))
        q.source = row.text(source);
    return q;
}

QString explanationText(const Question &q)
{
    QStringList lines;
    // The test uses trimControl, so a field of only blanks or control characters adds no line; the
    // text shown is trimmed with trimmed().
    if (!trimControl(q.explanation).isEmpty())
        lines << QStringLiteral("解析：") + q.explanation.trimmed();
    if (!trimControl(q.source).isEmpty())
        lines << QStringLiteral("出处：") + q.source.trimmed();
    return lines.join(QLatin1Char('\n'));
}

int choiceOptionCount(const QString &a, const QString &b, const QString &c, const QString &d)
{
    const auto written = [](const QString &option) { return !option.trimmed().isEmpty(); };
    // For example, A, B and C written with D empty gives 3; A and B written, C empty and D written
    // gives 4; an empty A or B gives 4.
    if (!written(a) || !written(b) || written(d))
        return 4;
    return written(c) ? 3 : 2;
}

int Question::optionCount() const
{
    return isChoice() ? choiceOptionCount(optionA, optionB, optionC, optionD) : 4;
}

static QString optionLines(const Question &q)
{
    // A choice question with two or three options shows only those.
    const int count = q.optionCount();
    QString lines = QStringLiteral("A. ") + q.optionA + QLatin1Char('\r') + QStringLiteral("B. ")
        + q.optionB;
    if (count > 2)
        lines += QLatin1Char('\r') + QStringLiteral("C. ") + q.optionC;
    if (count > 3)
        lines += QLatin1Char('\r') + QStringLiteral("D. ") + q.optionD;
    return lines;
}

static QString kindMark(const Question &q)
{
    return q.isMultiple() ? QStringLiteral("【多选】") : QString();
}

QString practiceQuestionText(const QString &number, const Question &q)
{
    const QString first = number + QStringLiteral(".(频率") + q.frequency + QLatin1Char(')')
        + kindMark(q) + q.question + QLatin1Char('\r');
    return q.hasOptions() ? first + optionLines(q) : first;
}

QString examQuestionText(const QString &number, const Question &q)
{
    const QString first
        = number + QStringLiteral(". ") + kindMark(q) + q.question + QLatin1Char('\r');
    return q.hasOptions() ? first + optionLines(q) : first;
}

QString lettersAnswer(const QString &chosen)
{
    QString answer;
    // Walking the fixed "ABCD" gives ascending order and each letter once: "BAB" gives "AB"; any
    // other character is dropped.
    for (const QChar letter : QStringLiteral("ABCD"))
        if (chosen.contains(letter))
            answer += letter;
    return answer;
}

AnswerState answerState(const QString &userAnswer, const QString &answer)
{
    if (trimControl(userAnswer).isEmpty())
        return AnswerState::Unanswered;
    // The comparison is exact, so "AB " against "AB" is Wrong.
    return userAnswer == answer ? AnswerState::Right : AnswerState::Wrong;
}

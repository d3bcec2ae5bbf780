/*
 * Reads the learner's record back from the bank through QueryBank statements: the list of scored
 * exams, one exam's paper as answered, and each question's tries and rights. Each reader first
 * checks that the record is kept and that its table exists, so a bank without it yields an empty
 * list or 0 instead of running the record's statements. reviewOrder and wrongIds only rearrange or
 * filter a paper already read by readExamReview.
 */
#include "core/history.h"

#include "bank/bank.h"
#include "bank/recordstore.h"
#include "bank/statements.h"
#include "core/recordtrust.h"

#include <algorithm>

bool bankHasTable(const QString &name)
{
    // The name is passed as the statement's value; a count above 0 means the table is there.
    const ResultTable n = QueryBank(QLatin1String(kHasTableStatement), { name });
    return n.text(QStringLiteral("n")).toInt() > 0;
}

namespace {

// Takes the table by value and walks it to its end; a text that is no number reads 0 through
// QString::toInt, and passed is true only for "1".
QVector<ExamEntry> examsOf(ResultTable rows)
{
    QVector<ExamEntry> exams;
    exams.reserve(rows.rowCount());
    for (; !rows.eof(); rows.next()) {
        ExamEntry e;
        e.id = rows.text(QStringLiteral("id")).toLongLong();
        e.startedAt = fromRecordTime(rows.text(QStringLiteral("startedAt")));
        e.secondsUsed = rows.text(QStringLiteral("secondsUsed")).toInt();
        e.score = rows.text(QStringLiteral("score")).toInt();
        e.points = rows.text(QStringLiteral("points")).toInt();
        e.passMark = rows.text(QStringLiteral("passMark")).toInt();
        e.passed = rows.text(QStringLiteral("passed")) == QLatin1String("1");
        e.questions = rows.text(QStringLiteral("questions")).toInt();
        e.minutes = rows.text(QStringLiteral("minutes")).toInt();
        exams.append(e);
    }
    return exams;
}

// A record the program does not keep in this bank is none.
bool examsKept()
{
    // The && keeps the table query from running when the record is not kept.
    return recordKept() && bankHasTable(QStringLiteral("tb_exam"));
}

} // namespace

QVector<ExamEntry> readExams()
{
    if (!examsKept())
        return {};
    return examsOf(QueryBank(QLatin1String(kExamsStatement)));
}

QVector<ExamEntry> readNewestExams(int count)
{
    if (!examsKept())
        return {};
    return examsOf(QueryBank(QLatin1String(kNewestExamsStatement), { count }));
}

int examCount()
{
    if (!examsKept())
        return 0;
    // The count comes as the text of column n of the statement's row.
    return QueryBank(QLatin1String(kExamCountStatement)).text(QStringLiteral("n")).toInt();
}

bool ReviewItem::answered() const
{
    // A given answer of blanks alone counts as not answered.
    return !given.trimmed().isEmpty();
}

QVector<ReviewItem> readExamReview(qint64 examId)
{
    QVector<ReviewItem> paper;
    if (!recordKept() || !bankHasTable(QStringLiteral("tb_examquestion")))
        return paper;
    // The optional columns, where the bank has them.
    bool explanation = false;
    bool source = false;
    // The question columns are scanned for explanation and source in any letter case, so the
    // review statement asks only for those the bank has.
    for (ResultTable columns = QueryBank(QLatin1String(kQuestionColumnsStatement)); !columns.eof();
         columns.next()) {
        const QString name = columns.text(QStringLiteral("name"));
        explanation
            = explanation || name.compare(QLatin1String("explanation"), Qt::CaseInsensitive) == 0;
        source = source || name.compare(QLatin1String("source"), Qt::CaseInsensitive) == 0;
    }
    ResultTable rows = QueryBank(examReviewStatement(explanation, source), { examId });
    for (; !rows.eof(); rows.next()) {
        ReviewItem item;
        item.position = rows.text(QStringLiteral("position")).toInt();
        item.id = rows.text(QStringLiteral("questionId"));
        item.points = rows.text(QStringLiteral("points")).toInt();
        item.given = rows.text(QStringLiteral("given"));
        item.right = rows.text(QStringLiteral("isRight")) == QLatin1String("1");
        // inBank goes by the row's id column being non-empty, apart from questionId, which holds
        // the id the paper recorded.
        item.inBank = !rows.text(QStringLiteral("id")).isEmpty();
        item.question = readQuestion(rows);
        paper.append(item);
    }
    return paper;
}

QVector<ReviewItem> reviewOrder(const QVector<ReviewItem> &paper)
{
    // 0 wrong, 1 not answered, 2 right.
    const auto group = [](const ReviewItem &item) {
        // Wrong, right, blank, wrong in asked order becomes wrong, wrong, blank, right;
        // stable_sort keeps the asked order within each group.
        return item.right ? 2 : item.answered() ? 0 : 1;
    };
    QVector<ReviewItem> ordered = paper;
    std::stable_sort(ordered.begin(), ordered.end(),
        [&](const ReviewItem &a, const ReviewItem &b) { return group(a) < group(b); });
    return ordered;
}

QStringList wrongIds(const QVector<ReviewItem> &paper)
{
    QStringList ids;
    for (const ReviewItem &item : paper)
        if (!item.right && item.answered() && item.inBank)
            ids << item.id;
    return ids;
}

QVector<QuestionHistory> readHistories()
{
    // Without a kept tb_answer table the other statement is chosen; both are read through the same
    // columns below.
    const bool recorded = recordKept() && bankHasTable(QStringLiteral("tb_answer"));
    ResultTable rows
        = QueryBank(QLatin1String(recorded ? kHistoryStatement : kHistoryWithoutRecordStatement));
    QVector<QuestionHistory> histories;
    histories.reserve(rows.rowCount());
    for (; !rows.eof(); rows.next()) {
        QuestionHistory h;
        h.id = rows.text(QStringLiteral("id"));
        h.chapter = rows.text(QStringLiteral("chapter"));
        h.testCategory = rows.text(QStringLiteral("testCategory"));
        h.testType = rows.text(QStringLiteral("testType"));
        h.tries = rows.text(QStringLiteral("tries")).toInt();
        h.right = rows.text(QStringLiteral("rights")).toInt();
        // lastRight is true only for "1", so a question never tried reads false.
        h.lastRight = rows.text(QStringLiteral("lastRight")) == QLatin1String("1");
        histories.append(h);
    }
    return histories;
}

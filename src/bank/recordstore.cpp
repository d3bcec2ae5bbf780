/*
 * Writes answer and exam records into the bank, each call in one transaction on a connection of
 * its own. StoreAnswerRecord builds on execOneRow: the answer update, the check that it was kept,
 * creating the table and inserting the record commit or roll back together. StoreExamResult
 * brackets its own begin and commit around creating both exam tables, inserting the exam, then one
 * row per question.
 */
#include "bank/recordstore.h"

#include "bank/bank.h"
#include "bank/schema.h"
#include "bank/statements.h"

#include <sqlite3.h>

namespace {

// Shared by recordTime and fromRecordTime, so the text read back parses as written.
const QString kRecordTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

} // namespace

QString recordTime(const QDateTime &at)
{
    return at.toString(kRecordTimeFormat);
}

QDateTime fromRecordTime(const QString &text)
{
    return QDateTime::fromString(text, kRecordTimeFormat);
}

void StoreAnswerRecord(
    const QString &id, const QString &answer, bool right, const QString &mode, const QDateTime &at)
{
    BankConnection bank(BankFilePath());
    // The record goes in with the answer, or neither goes in.
    bank.execOneRow(QLatin1String(kStoreAnswerStatement), { answer, idParam(id) }, [&] {
        requireKeptAnswer(bank, id, answer);
        bank.exec(QLatin1String(kAnswerRecordSchema));
        bank.exec(QLatin1String(kRecordAnswerStatement),
            { recordTime(at), idParam(id), answer, right ? 1 : 0, mode });
    });
}

qint64 StoreExamResult(const ExamResult &exam)
{
    BankConnection bank(BankFilePath());
    bank.exec(QStringLiteral("begin"));
    try {
        bank.exec(QLatin1String(kExamRecordSchema));
        bank.exec(QLatin1String(kExamQuestionRecordSchema));
        bank.exec(QLatin1String(kRecordExamStatement),
            { recordTime(exam.startedAt), exam.secondsUsed, exam.score, exam.points, exam.passMark,
                exam.passed ? 1 : 0, int(exam.paper.size()), exam.minutes });
        // Read straight after the exam insert on the same handle, so it is this exam's rowid.
        const qint64 examId = sqlite3_last_insert_rowid(bank.handle());
        int position = 0;
        for (const ExamResult::Question &q : exam.paper) {
            bank.exec(QLatin1String(kRecordExamQuestionStatement),
                { examId, ++position, idParam(q.id), q.points, idParam(q.id), q.right ? 1 : 0 });
        }
        bank.exec(QStringLiteral("commit"));
        return examId;
    } catch (...) {
        sqlite3_exec(bank.handle(), "rollback", nullptr, nullptr, nullptr);
        throw;
    }
}

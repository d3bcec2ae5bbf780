/*
 * Removes a learner's traces from a bank file in one immediate transaction: each record table that
 * exists is counted and dropped, then the stored answers and wrong-book marks in tb_test are
 * counted and emptied. Each count is taken just before its removal, so the returned LearnerTraces
 * says what went. On a BankError the transaction is rolled back and the error passed on.
 */
#include "bankclean.h"

#include "bank/bank.h"
#include "bank/bankerror.h"

namespace {

qint64 countOf(BankConnection &bank, const QString &sql)
{
    // Reads column n of the current row as an integer; every query given here names its count n.
    return bank.query(sql).value(QStringLiteral("n")).integer;
}

bool hasTable(BankConnection &bank, const QString &table)
{
    return countOf(bank,
               QStringLiteral("select count(*) as n from sqlite_master where type = 'table' and "
                              "name = '%1' collate nocase")
                   .arg(table))
        > 0;
}

} // namespace

LearnerTraces cleanBank(const QString &bankPath)
{
    BankConnection bank(bankPath);
    // Deleted rows are overwritten with zeros in the file, not only let go.
    bank.query(QStringLiteral("pragma secure_delete = on"));
    bank.exec(QStringLiteral("begin immediate"));
    try {
        LearnerTraces removed;
        // Pairs each record table with the LearnerTraces field its row count goes to, so one loop
        // fills answers, exams and examQuestions through a member pointer.
        const struct
        {
            const char *table;
            qint64 LearnerTraces::*count;
        } records[]
            = { { "tb_answer", &LearnerTraces::answers }, { "tb_exam", &LearnerTraces::exams },
                  { "tb_examquestion", &LearnerTraces::examQuestions } };
        for (const auto &record : records) {
            const QString table = QLatin1String(record.table);
            // A bank without this table has no record of that kind yet, and its count stays 0.
            if (!hasTable(bank, table))
                continue;
            removed.*record.count
                = countOf(bank, QStringLiteral("select count(*) as n from %1").arg(table));
            bank.exec(QStringLiteral("drop table %1").arg(table));
        }
        removed.storedAnswers = countOf(
            bank, QStringLiteral("select count(*) as n from tb_test where userAnswer <> ''"));
        bank.exec(QStringLiteral("update tb_test set userAnswer = '' where userAnswer <> ''"));
        removed.wrongBook = countOf(
            bank, QStringLiteral("select count(*) as n from tb_test where easyWrong = 'Y'"));
        bank.exec(QStringLiteral("update tb_test set easyWrong = '' where easyWrong = 'Y'"));
        bank.exec(QStringLiteral("commit"));
        return removed;
    } catch (const BankError &) {
        bank.tryExec(QStringLiteral("rollback"));
        throw;
    }
}

/*
 * Decides once per opened bank whether the learner's record may be kept in it, and routes stores
 * by that decision. A single static verdict holds the bank path, whether its record tables were
 * checked, the problems found and whether the learner was told. It resets whenever BankFilePath()
 * differs from its path, so a bank switch forces a fresh check. recordKept and recordProblems
 * check lazily, recordRefusalToTell reports at most once per verdict, and storeAnswer and
 * storeExam consult recordKept before writing.
 */
#include "core/recordtrust.h"

#include "bank/bank.h"

#include <QDir>

namespace {

struct Verdict
{
    QString bank; // the bank it is about
    // Set only after recordTableProblems returns, so a throw leaves it false and the next call
    // looks again.
    bool looked = false;
    QVector<RecordTableProblem> problems;
    // Set by recordRefusalToTell, so each verdict yields its refusal text once.
    bool told = false;
};

Verdict &verdict()
{
    static Verdict v;
    return v;
}

// The verdict of the bank the program works on now; a bank other than the
// one last opened counts as opened now.
Verdict &currentVerdict()
{
    Verdict &v = verdict();
    if (v.bank != BankFilePath())
        v = Verdict { BankFilePath(), false, {}, false };
    return v;
}

void look(Verdict &v)
{
    if (v.looked)
        return;
    BankConnection bank(v.bank);
    v.problems = recordTableProblems(bank);
    v.looked = true;
}

} // namespace

void openRecord()
{
    Verdict &v = verdict();
    // Resets even when the path is unchanged, since reopening the same bank must check its tables
    // again.
    v = Verdict { BankFilePath(), false, {}, false };
    try {
        look(v);
    } catch (const std::exception &) {
        // Looked at again when the record is needed.
    }
}

bool recordKept()
{
    Verdict &v = currentVerdict();
    look(v);
    return v.problems.isEmpty();
}

QVector<RecordTableProblem> recordProblems()
{
    Verdict &v = currentVerdict();
    look(v);
    return v.problems;
}

QString recordRefusalToTell()
{
    try {
        if (recordKept())
            return {};
    } catch (const std::exception &) {
        // A bank that cannot be read says so where it is read.
        return {};
    }
    // recordKept has just looked at this same verdict, so its problems are filled in here.
    Verdict &v = currentVerdict();
    if (v.told)
        return {};
    v.told = true;
    return recordRefusalText(v.bank, v.problems);
}

QString recordProblemText(const RecordTableProblem &p)
{
    using Kind = RecordTableProblem::Kind;
    switch (p.kind) {
    case Kind::NotTable:
        // For NotTable the what field tells a view apart; anything else is named a virtual table.
        return p.what == QLatin1String("view")
            ? QStringLiteral("%1 是视图，不是表").arg(p.table)
            : QStringLiteral("%1 是虚拟表，不是普通的表").arg(p.table);
    case Kind::Trigger:
        return QStringLiteral("%1 上有触发器“%2”").arg(p.table, p.what);
    case Kind::MissingColumn:
        return QStringLiteral("%1 缺少列 %2").arg(p.table, p.what);
    case Kind::ColumnType:
        return QStringLiteral("%1 的列 %2 是 %3，应为 %4")
            .arg(p.table, p.what, p.found.isEmpty() ? QStringLiteral("无类型") : p.found,
                p.expected);
    case Kind::ExtraColumn:
        return QStringLiteral("%1 多了列 %2").arg(p.table, p.what);
    case Kind::Definition:
        return QStringLiteral("%1 的定义（主键、约束等）与本程序建的不同").arg(p.table);
    }
    return {};
}

QString recordRefusalText(const QString &bankPath, const QVector<RecordTableProblem> &problems)
{
    // Enough lines to see what is wrong; the rest counted.
    constexpr int kShownProblems = 6;
    QStringList lines;
    for (qsizetype i = 0; i < problems.size() && i < kShownProblems; ++i)
        lines << QStringLiteral("・") + recordProblemText(problems.at(i));
    // e.g. 9 problems give 6 lines and a seventh, "另有 3 处".
    if (problems.size() > kShownProblems)
        lines << QStringLiteral("・另有 %1 处").arg(problems.size() - kShownProblems);
    return QStringLiteral(
        "题库“%1”中保存学习记录的表不是本程序建的样子：\r%2\r"
        "这样的表可能改掉、吞掉或伪造记录，所以本程序不在这个题库中记录答题和考试，"
        "学习记录也不显示其中的内容。练习和考试照常进行。")
        .arg(QDir::toNativeSeparators(bankPath), lines.join(QLatin1Char('\r')));
}

void storeAnswer(
    const QString &id, const QString &answer, bool right, const QString &mode, const QDateTime &at)
{
    if (recordKept())
        StoreAnswerRecord(id, answer, right, mode, at);
    else
        StoreUserAnswer(id, answer);
}

bool storeExam(const ExamResult &exam)
{
    // Writes nothing when the record is not kept; a throw from recordKept reaches the caller.
    if (!recordKept())
        return false;
    StoreExamResult(exam);
    return true;
}

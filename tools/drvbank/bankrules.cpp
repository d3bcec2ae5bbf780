/*
 * Reads, checks and writes the rules a bank keeps in tb_info. rulesLines lists each name the
 * trainer reads, with its value or the default that holds, and then any names it does not read.
 * settingProblems judges name=value settings, while rulesProblemsAfter judges them against the
 * rules the bank would end with. setRules writes them in one transaction, and a setting with an
 * empty value removes its name.
 */
#include "bankrules.h"

#include "bank/bank.h"
#include "bank/schema.h"
#include "bank/statements.h"
#include "core/bankinfo.h"
#include "core/captions.h"
#include "core/examrules.h"
#include "infofile.h"

#include <QSet>
#include <sqlite3.h>

namespace {

// What holds for a name the bank does not give.
QString defaultOf(const QString &name, const BankInfo &info)
{
    using namespace InfoName;
    // described is a default-constructed ExamRules and gives the exam numbers; rules are this
    // bank's, and only their mix decides the default for the mix names.
    const ExamRules described;
    const ExamRules rules = examRules(info);
    if (name == Title)
        return subjectWords(BankInfo({ { Subject, info.value(Subject) } }));
    if (name == Subject)
        return QStringLiteral("1");
    if (name == Classes)
        return QStringLiteral("C1、C2、C3、C4、C5");
    if (name == Demo)
        return QStringLiteral("0");
    if (name == ExamQuestions)
        return QString::number(described.questions);
    if (name == ExamMinutes)
        return QString::number(described.minutes);
    if (name == PassScore)
        return QString::number(described.passScore);
    if (name == PointsTrueFalse || name == PointsChoice || name == PointsMultiple)
        return QString::number(described.pointsChoice);
    // The mix: none at all, or none of a kind the mix leaves out.
    return rules.mixed ? QStringLiteral("0") : QStringLiteral("不按题型组卷 (no mix)");
}

QPair<QString, QString> split(const QString &setting)
{
    // Splits at the first '='. A setting without one gives indexOf -1, so name is the whole text
    // (left(-1)) and so is value (mid(0)): "abc" gives name "abc" and value "abc".
    const qsizetype at = setting.indexOf(QLatin1Char('='));
    return { setting.left(at), setting.mid(at + 1) };
}

} // namespace

QStringList rulesLines(const QString &bankPath)
{
    const BankInfo info = readBankInfo(bankPath);
    QStringList lines;
    for (const QString &name : infoNames()) {
        if (!info.has(name)) {
            lines << QStringLiteral("%1: 未设置，按 %2").arg(name, defaultOf(name, info));
            continue;
        }
        const QString value = info.value(name);
        const QString problem = infoValueProblem(name, value);
        if (problem.isEmpty()) {
            lines << QStringLiteral("%1 = %2").arg(name, value);
        } else {
            // A value the trainer does not use is shown against the default of an empty info, not
            // against this bank's.
            lines << QStringLiteral("%1 = %2：程序不用这个值，按 %3 (%4)")
                         .arg(name, value, defaultOf(name, BankInfo()), problem);
        }
    }
    for (auto it = info.values().cbegin(); it != info.values().cend(); ++it) {
        if (!infoNames().contains(it.key()))
            lines << QStringLiteral("%1 = %2：程序不读这个名称").arg(it.key(), it.value());
    }
    return lines;
}

QStringList settingProblems(const QStringList &settings)
{
    QStringList problems;
    QSet<QString> seen;
    for (const QString &setting : settings) {
        const auto [name, value] = split(setting);
        // Only the first setting of a name is judged; each repeat adds one "given twice" line.
        if (seen.contains(name)) {
            problems << QStringLiteral("%1: 这个名称给了两次 (given twice)").arg(name);
            continue;
        }
        seen.insert(name);
        // An empty value takes the name out: only the name is judged.
        const QString problem
            = value.isEmpty() && infoNames().contains(name) ? QString() : infoProblem(name, value);
        if (!problem.isEmpty())
            problems << problem;
    }
    return problems;
}

QStringList rulesProblemsAfter(const QString &bankPath, const QStringList &settings)
{
    const BankInfo before = readBankInfo(bankPath);
    QMap<QString, QString> values = before.values();
    for (const QString &setting : settings) {
        const auto [name, value] = split(setting);
        if (value.isEmpty())
            values.remove(name);
        else
            values.insert(name, value);
    }
    // Only problems the new rules bring are reported; any the bank's rules already had before
    // these settings are left out.
    const QStringList was = rulesProblems(examRules(before));
    QStringList problems;
    for (const QString &problem : rulesProblems(examRules(BankInfo(values)))) {
        if (!was.contains(problem))
            problems << QStringLiteral("规则用不了 (%1)").arg(problem);
    }
    return problems;
}

void setRules(const QString &bankPath, const QStringList &settings)
{
    BankConnection bank(bankPath);
    // The bank's own triggers do not run on these writes: one on tb_info
    // could otherwise change or wipe the learner's record.
    sqlite3_db_config(bank.handle(), SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    bank.exec(QStringLiteral("begin immediate"));
    try {
        // A bank without tb_info gets the table from kInfoSchema first, inside the same
        // transaction, so a rollback removes it again.
        if (bank.query(QLatin1String(kHasInfoStatement)).text(QStringLiteral("n"))
            == QLatin1String("0"))
            bank.exec(QString::fromLatin1(kInfoSchema));
        // Delete, then insert: a table of the bank's own may lack the key.
        for (const QString &setting : settings) {
            const auto [name, value] = split(setting);
            // With an empty value the setting stops after this delete, which removes the name.
            bank.exec(QStringLiteral("delete from tb_info where name = ?"), { name });
            if (!value.isEmpty())
                bank.exec(QStringLiteral("insert into tb_info (name, value) values (?, ?)"),
                    { name, value });
        }
        bank.exec(QStringLiteral("commit"));
    } catch (...) {
        bank.tryExec(QStringLiteral("rollback"));
        throw;
    }
}

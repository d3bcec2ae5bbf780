/*
 * Reads a bank's name/value rows into a BankInfo and decides which of those values the program may
 * use. readBankInfo first asks whether the table holds anything, then collects every row.
 * usedValues and infoNumber both pass each value through infoValueProblem, which checks the name
 * against infoNames and, for numeric names, against the NumberRange table. openBankInfo chains
 * reading and filtering and turns any std::exception into an empty BankInfo.
 */
#include "core/bankinfo.h"

#include "bank/bank.h"
#include "bank/statements.h"
#include "core/examrules.h"

BankInfo readBankInfo(const QString &bankPath)
{
    BankConnection bank(bankPath);
    // The presence query's "n" column is compared as text with "0"; when it matches, the rows
    // statement is never run.
    ResultTable has = bank.query(QLatin1String(kHasInfoStatement));
    if (has.text(QStringLiteral("n")) == QLatin1String("0"))
        return {};
    QMap<QString, QString> values;
    // QMap::insert replaces an existing key, so when a name appears in several rows the last row
    // read wins.
    for (ResultTable rows = bank.query(QLatin1String(kInfoStatement)); !rows.eof(); rows.next())
        values.insert(rows.text(QStringLiteral("name")), rows.text(QStringLiteral("value")));
    return BankInfo(std::move(values));
}

QStringList infoNames()
{
    using namespace InfoName;
    return { Title, Subject, Classes, Demo, ExamQuestions, ExamMinutes, PassScore, PointsTrueFalse,
        PointsChoice, PointsMultiple, ExamTrueFalse, ExamChoice, ExamMultiple };
}

BankInfo openBankInfo()
{
    try {
        return usedValues(readBankInfo(BankFilePath()));
    } catch (const std::exception &) {
        return {};
    }
}

BankInfo usedValues(const BankInfo &info)
{
    QMap<QString, QString> used;
    for (auto it = info.values().cbegin(); it != info.values().cend(); ++it) {
        // Unknown names are dropped here as well, because infoValueProblem reports them as a
        // problem.
        if (infoValueProblem(it.key(), it.value()).isEmpty())
            used.insert(it.key(), it.value());
    }
    return BankInfo(std::move(used));
}

namespace {

struct NumberRange
{
    QString name;
    int low;
    int high;
};


const NumberRange *numberRange(const QString &name)
{
    using namespace InfoName;
    // Subject is given 1 to 4 here, and infoValueProblem narrows it to 1 or 4. Title and Classes
    // have no entry, so they are checked as text.
    static const NumberRange ranges[] = { { ExamQuestions, 1, kMostQuestions },
        { ExamMinutes, 1, kMostExamMinutes }, { PassScore, 1, kMostPassScore }, { PointsTrueFalse, 1, 100 },
        { PointsChoice, 1, 100 }, { PointsMultiple, 1, 100 }, { ExamTrueFalse, 0, kMostQuestions },
        { ExamChoice, 0, kMostQuestions }, { ExamMultiple, 0, kMostQuestions }, { Subject, 1, 4 },
        { Demo, 0, 1 } };
    for (const NumberRange &range : ranges)
        if (range.name == name)
            return &range;
    return nullptr;
}

bool plainNumber(const QString &text, int *value)
{
    // At most nine digits keeps toInt within int, since 999999999 is below 2^31. Signs, inner
    // blanks and non-ASCII digits are refused.
    if (text.isEmpty() || text.size() > 9)
        return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    *value = text.toInt();
    return true;
}

} // namespace

QString infoValueProblem(const QString &name, const QString &value)
{
    if (!infoNames().contains(name))
        return QStringLiteral("the name \"%1\" is not one the program reads").arg(name);
    const NumberRange *range = numberRange(name);
    if (!range) {
        // Rejects any character below 32, tab and line breaks included; an empty text passes.
        for (const QChar c : value)
            if (c.unicode() < 32)
                return QStringLiteral("%1 holds a control character").arg(name);
        return {};
    }
    int number = 0;
    // Example: subject "2" lies within 1..4 but is neither 1 nor 4, so it gets the subject
    // message; examMinutes " 45 " trims to "45" and passes when it is within the range.
    if (!plainNumber(value.trimmed(), &number) || number < range->low || number > range->high
        || (name == InfoName::Subject && number != 1 && number != 4))
        return name == InfoName::Subject
            ? QStringLiteral("subject \"%1\" is neither 1 nor 4").arg(value)
            : QStringLiteral("%1 \"%2\" is not a whole number from %3 to %4")
                  .arg(name, value)
                  .arg(range->low)
                  .arg(range->high);
    return {};
}

int infoNumber(const BankInfo &info, const QString &name, int fallback)
{
    if (!info.has(name))
        return fallback;
    const QString value = info.value(name);
    if (!infoValueProblem(name, value).isEmpty())
        return fallback;
    // The value has already passed the check, so this conversion cannot fail; " 60 " gives 60.
    return value.trimmed().toInt();
}

#include "core/bankinfo.h"

#include "bank/bank.h"
#include "bank/statements.h"

BankInfo readBankInfo(const QString &bankPath)
{
    BankConnection bank(bankPath);
    ResultTable has = bank.query(QLatin1String(kHasInfoStatement));
    if (has.text(QStringLiteral("n")) == QLatin1String("0"))
        return {};
    QMap<QString, QString> values;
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
        return readBankInfo(BankFilePath());
    } catch (const std::exception &) {
        return {};
    }
}

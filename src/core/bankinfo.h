#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// A bank's own facts and rules: the rows of its optional tb_info table
// (name -> value). Names the program knows are listed in docs/bank-format.md;
// a name the bank lacks, or a bank without the table, gives the fallback.
class BankInfo
{
public:
    BankInfo() = default;
    explicit BankInfo(QMap<QString, QString> values)
        : m_values(std::move(values))
    { }

    bool isEmpty() const { return m_values.isEmpty(); }
    bool has(const QString &name) const { return m_values.contains(name); }
    QString value(const QString &name, const QString &fallback = QString()) const
    {
        return m_values.value(name, fallback);
    }
    const QMap<QString, QString> &values() const { return m_values; }

private:
    QMap<QString, QString> m_values;
};

// The names the program reads (docs/bank-format.md describes each).
namespace InfoName {
inline const QString Title = QStringLiteral("title");
inline const QString Subject = QStringLiteral("subject");
inline const QString Classes = QStringLiteral("classes");
inline const QString Demo = QStringLiteral("demo");
inline const QString ExamQuestions = QStringLiteral("examQuestions");
inline const QString ExamMinutes = QStringLiteral("examMinutes");
inline const QString PassScore = QStringLiteral("passScore");
inline const QString PointsTrueFalse = QStringLiteral("pointsTrueFalse");
inline const QString PointsChoice = QStringLiteral("pointsChoice");
inline const QString PointsMultiple = QStringLiteral("pointsMultiple");
inline const QString ExamTrueFalse = QStringLiteral("examTrueFalse");
inline const QString ExamChoice = QStringLiteral("examChoice");
inline const QString ExamMultiple = QStringLiteral("examMultiple");
} // namespace InfoName

// Every name above, in the order the documentation lists them.
QStringList infoNames();

// Why the program does not use value for name: a name it does not know, or a
// value outside the name's range (subject 1 or 4; demo 0 or 1; examMinutes a
// whole number from 1 to 120, the points 1 to 100, passScore from 1, the mix
// from 0, examQuestions from 1, all written plainly, blanks around allowed;
// title and classes any text without control characters). Empty when it is
// used. (examrules.h: kMost... for the upper ends.)
QString infoValueProblem(const QString &name, const QString &value);

// The whole number a name holds, or fallback when the bank does not give it
// or gives a value the program does not use.
int infoNumber(const BankInfo &info, const QString &name, int fallback);

// Reads tb_info of the bank at bankPath (one connection, closed again).
// Empty for a bank without the table; throws what the bank throws.
BankInfo readBankInfo(const QString &bankPath);

// The values of info the program uses: a value it does not use counts as
// not given (a title with a control character is no title).
BankInfo usedValues(const BankInfo &info);

// The used values of tb_info of the bank the program works on (BankFilePath). A tb_info that
// cannot be read counts as none: the described rules hold then, and the
// bank's own faults show where its questions are read (drvbank check names
// a broken tb_info).
BankInfo openBankInfo();

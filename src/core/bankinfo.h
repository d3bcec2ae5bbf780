#pragma once

#include <QMap>
#include <QString>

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

// Reads tb_info of the bank at bankPath (one connection, closed again).
// Empty for a bank without the table; throws what the bank throws.
BankInfo readBankInfo(const QString &bankPath);

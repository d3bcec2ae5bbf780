#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// The complete result of one query, held in memory after the bank file has
// been closed. The caller owns it (it is a plain value). The current row
// starts at the first row; a column is looked up by name regardless of case.
class ResultTable
{
public:
    struct Value
    {
        enum Kind { Null, Integer, Real, Text, Blob };
        Kind kind = Null;
        qint64 integer = 0;
        double real = 0;
        QByteArray bytes; // text in code page 936, or blob bytes
    };

    ResultTable() = default;
    // The values row after row, columnNames.size() of them a row.
    ResultTable(QStringList columnNames, QStringList declaredTypes, QVector<Value> values);

    int rowCount() const { return m_names.isEmpty() ? 0 : int(m_values.size() / m_names.size()); }
    int columnCount() const { return int(m_names.size()); }
    QStringList columnNames() const { return m_names; }
    bool eof() const { return m_current >= rowCount(); }
    void next();
    void first() { m_current = 0; }

    // Value of the current row as text: an integer or real number as decimal
    // text, a text decoded from code page 936, NULL as empty text.
    // Throws BankError at end ("Table is at End of File"), on an empty result
    // ("Field <name> Not found. Empty dataset") and for an unknown column
    // ("Field not found in dataset: <name>").
    QString text(const QString &column) const;

    // Value of the current row as picture data: empty for NULL and for zero
    // bytes. Only a column declared BLOB can be read this way ("Not a Blob
    // field"). Same errors as text() otherwise.
    QByteArray blob(const QString &column) const;

    // Whether the result has a column of that name (letter case aside), with
    // or without rows: for columns a bank may or may not have.
    bool hasColumn(const QString &column) const;

    // The raw value, for tools that look at storage types.
    const Value &value(const QString &column) const;

private:
    int columnIndex(const QString &column) const;
    const Value &cell(int index) const;

    QStringList m_names;
    QStringList m_declaredTypes;
    // One list for the whole result: a bank's worth of rows is one allocation.
    QVector<Value> m_values;
    int m_current = 0;
};

// A result of one column "id" holding these question ids in this order, as
// a statement on the bank would give them (an id that is a whole number as
// an integer): a list the program already holds, loaded like a query's.
ResultTable idTable(const QStringList &ids);

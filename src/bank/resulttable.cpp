/*
 * Holds one query's whole result as a flat, row-major list of values with a movable current row.
 * Every read goes by column name through columnIndex, then cell picks that column's value in the
 * current row. text and blob convert the raw Value, and idTable builds a result from ids the
 * program already holds so it reads like a query's.
 */
#include "bank/resulttable.h"

#include "bank/bankerror.h"
#include "bank/codepage.h"

ResultTable::ResultTable(QStringList columnNames, QStringList declaredTypes, QVector<Value> values)
    : m_names(std::move(columnNames))
    , m_declaredTypes(std::move(declaredTypes))
    , m_values(std::move(values))
{ }

void ResultTable::next()
{
    if (!eof())
        ++m_current;
}

int ResultTable::columnIndex(const QString &column) const
{
    // Column names count only once there is a row to read them from.
    if (rowCount() == 0)
        throw BankError(QStringLiteral("Field %1 Not found. Empty dataset").arg(column));
    for (int i = 0; i < m_names.size(); ++i) {
        if (m_names.at(i).compare(column, Qt::CaseInsensitive) == 0)
            return i;
    }
    throw BankError(QStringLiteral("Field not found in dataset: %1").arg(column));
}

bool ResultTable::hasColumn(const QString &column) const
{
    for (const QString &name : m_names) {
        if (name.compare(column, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

const ResultTable::Value &ResultTable::cell(int index) const
{
    if (eof())
        throw BankError(QStringLiteral("Table is at End of File"));
    // Row-major offset: with 3 columns, column 1 of row 2 is value 2*3+1 = 7.
    return m_values.at(qsizetype(m_current) * m_names.size() + index);
}

const ResultTable::Value &ResultTable::value(const QString &column) const
{
    return cell(columnIndex(column));
}

QString ResultTable::text(const QString &column) const
{
    const Value &v = value(column);
    switch (v.kind) {
    case Value::Null:
        return QString();
    case Value::Integer:
        return QString::number(v.integer);
    case Value::Real:
        // Fifteen significant digits in 'g' form, so 0.5 gives "0.5" and 1e20 gives "1e+20".
        return QString::number(v.real, 'g', 15);
    case Value::Text:
    case Value::Blob:
        break;
    }
    return fromCodePage(v.bytes);
}

QByteArray ResultTable::blob(const QString &column) const
{
    const int index = columnIndex(column);
    // The declared type is checked before the row. So a read past the end on a column not declared
    // BLOB reports "Not a Blob field". A column with no declared type in the list reads as empty
    // text and fails here too.
    if (m_declaredTypes.value(index).compare(QLatin1String("BLOB"), Qt::CaseInsensitive) != 0)
        throw BankError(QStringLiteral("Not a Blob field"));
    const Value &v = cell(index);
    switch (v.kind) {
    case Value::Null:
        return QByteArray();
    case Value::Integer:
        return QByteArray::number(v.integer);
    case Value::Real:
        return QByteArray::number(v.real, 'g', 15);
    case Value::Text:
    case Value::Blob:
        break;
    }
    return v.bytes;
}

ResultTable idTable(const QStringList &ids)
{
    QVector<ResultTable::Value> values;
    values.reserve(ids.size());
    for (const QString &id : ids) {
        ResultTable::Value value;
        bool whole = false;
        // "12" is whole and is stored as integer 12; "A7" is not, and keeps its text, encoded to
        // the code page like a bank's text.
        value.integer = id.toLongLong(&whole);
        if (whole) {
            value.kind = ResultTable::Value::Integer;
        } else {
            value.kind = ResultTable::Value::Text;
            value.bytes = toCodePage(id);
        }
        values.append(value);
    }
    return ResultTable({ QStringLiteral("id") }, { QStringLiteral("INTEGER") }, std::move(values));
}

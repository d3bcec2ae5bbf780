/*
 * Checks an open bank's record tables and tb_test against what the program expects, and counts the
 * records held. recordTableProblems looks each record table up in the schema and reports views,
 * virtual tables and every trigger on it. For a real table it then compares the columns by name
 * and declared type, and only when those agree does it compare the whole definition text. A record
 * table that does not exist yet is no problem. recordCounts reads the answer and exam row counts
 * and the wrong-question book's size, giving zero for any table that is absent or not a plain
 * table.
 */
#include "bank/recordtables.h"

#include "bank/bank.h"
#include "bank/schema.h"
#include "bank/statements.h"

#include <algorithm>

namespace {

struct Column
{
    const char *name;
    const char *type;
};

// Ties a record table's name to the statement that creates it and the columns it must have.
struct RecordTable
{
    const char *name;
    const char *schema;
    QVector<Column> columns;
};

const QVector<RecordTable> &recordTables()
{
    // Built once on first call. The schemas are the same statements recordstore.cpp executes, so
    // checking and creating cannot disagree.
    static const QVector<RecordTable> tables {
        { "tb_answer", kAnswerRecordSchema,
            { { "id", "INTEGER" }, { "answeredAt", "TEXT" }, { "questionId", "INTEGER" },
                { "answer", "TEXT" }, { "isRight", "INTEGER" }, { "mode", "TEXT" } } },
        { "tb_exam", kExamRecordSchema,
            { { "id", "INTEGER" }, { "startedAt", "TEXT" }, { "secondsUsed", "INTEGER" },
                { "score", "INTEGER" }, { "points", "INTEGER" }, { "passMark", "INTEGER" },
                { "passed", "INTEGER" }, { "questions", "INTEGER" }, { "minutes", "INTEGER" } } },
        { "tb_examquestion", kExamQuestionRecordSchema,
            { { "examId", "INTEGER" }, { "position", "INTEGER" }, { "questionId", "INTEGER" },
                { "points", "INTEGER" }, { "answer", "TEXT" }, { "isRight", "INTEGER" } } },
    };
    return tables;
}

// The definition as the engine keeps it in sqlite_master: the program's
// statement without "IF NOT EXISTS"; blanks do not count.
QString definitionText(const QString &sql)
{
    // simplified trims the text and collapses each run of whitespace to one blank. The replace is
    // case-sensitive, so only the exact uppercase phrase is stripped.
    QString text = sql.simplified();
    text.replace(QLatin1String("CREATE TABLE IF NOT EXISTS "), QLatin1String("CREATE TABLE "));
    return text;
}

using Kind = RecordTableProblem::Kind;

void addTriggers(BankConnection &bank, const QString &table, QVector<RecordTableProblem> &problems)
{
    // Each trigger on the table becomes one problem, named after the trigger.
    ResultTable triggers = bank.query(QLatin1String(kTriggersStatement), { table });
    for (; !triggers.eof(); triggers.next())
        problems.append({ Kind::Trigger, table, triggers.text(QStringLiteral("name")), {}, {} });
}

void addColumns(BankConnection &bank, const RecordTable &table, const QString &sql,
    QVector<RecordTableProblem> &problems)
{
    const QString name = QLatin1String(table.name);
    // Marks where this table's problems begin, so the definition check below runs only when the
    // columns added none.
    const qsizetype before = problems.size();
    QStringList seen;
    ResultTable columns = bank.query(QLatin1String(kTableColumnsStatement), { name });
    for (; !columns.eof(); columns.next()) {
        const QString column = columns.text(QStringLiteral("name"));
        const auto expected
            = std::find_if(table.columns.begin(), table.columns.end(), [&](const Column &c) {
                  // Names match case-insensitively; seen records the expected spelling, so the
                  // missing-column check below finds it.
                  return column.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0;
              });
        if (expected == table.columns.end()) {
            problems.append({ Kind::ExtraColumn, name, column, {}, {} });
            continue;
        }
        seen << QLatin1String(expected->name);
        const QString type = columns.text(QStringLiteral("type"));
        // Types also compare case-insensitively: "integer" matches INTEGER, but "INT" does not.
        if (type.compare(QLatin1String(expected->type), Qt::CaseInsensitive) != 0)
            problems.append(
                { Kind::ColumnType, name, column, type, QLatin1String(expected->type) });
    }
    for (const Column &c : table.columns) {
        if (!seen.contains(QLatin1String(c.name)))
            problems.append({ Kind::MissingColumn, name, QLatin1String(c.name), {}, {} });
    }
    // Keys, conflict rules, generated or hidden columns and the like: the
    // columns agree, so the rest of the statement must be the program's own.
    if (problems.size() == before
        && definitionText(sql) != definitionText(QLatin1String(table.schema)))
        problems.append(
            { Kind::Definition, name, {}, sql, definitionText(QLatin1String(table.schema)) });
}

// What stands under a table's name: its type ("table" or "view") and SQL;
// an empty type when the bank has nothing of that name.
struct SchemaObject
{
    QString type;
    QString sql;
};

SchemaObject schemaObject(BankConnection &bank, const QString &name)
{
    ResultTable row = bank.query(QLatin1String(kSchemaObjectStatement), { name });
    // No row means nothing of that name, reported as an empty type.
    if (row.eof())
        return {};
    return { row.text(QStringLiteral("type")), row.text(QStringLiteral("sql")) };
}

bool isVirtual(const QString &sql)
{
    // simplified comes first so that leading blanks or line breaks cannot hide the prefix; case is
    // ignored.
    return sql.simplified().startsWith(QLatin1String("CREATE VIRTUAL TABLE"), Qt::CaseInsensitive);
}

} // namespace

QVector<RecordTableProblem> recordTableProblems(BankConnection &bank)
{
    QVector<RecordTableProblem> problems;
    for (const RecordTable &table : recordTables()) {
        const QString name = QLatin1String(table.name);
        const SchemaObject object = schemaObject(bank, name);
        // A missing record table is no problem, because the first write that needs it creates it.
        if (object.type.isEmpty())
            continue;
        if (object.type == QLatin1String("view"))
            problems.append({ Kind::NotTable, name, QStringLiteral("view"), {}, {} });
        else if (isVirtual(object.sql))
            problems.append({ Kind::NotTable, name, QStringLiteral("virtual table"), {}, {} });
        // Triggers are listed for views and virtual tables too; only a plain table goes on to the
        // column checks.
        addTriggers(bank, name, problems);
        if (object.type == QLatin1String("table") && !isVirtual(object.sql))
            addColumns(bank, table, object.sql, problems);
    }
    // The stored answers and the wrong-question book.
    const QString questions = QStringLiteral("tb_test");
    // tb_test is only checked for being a view and for triggers; its columns are not compared.
    if (schemaObject(bank, questions).type == QLatin1String("view"))
        problems.append({ Kind::NotTable, questions, QStringLiteral("view"), {}, {} });
    addTriggers(bank, questions, problems);
    return problems;
}

RecordCounts recordCounts(BankConnection &bank)
{
    // Returns 0 for a missing table or one of another kind, so a view of that name is never
    // counted.
    const auto tableRows = [&bank](const QString &name) -> qint64 {
        if (schemaObject(bank, name).type != QLatin1String("table"))
            return 0;
        return bank.query(tableRowsStatement(name)).text(QStringLiteral("n")).toLongLong();
    };
    RecordCounts counts;
    counts.answers = tableRows(QStringLiteral("tb_answer"));
    counts.exams = tableRows(QStringLiteral("tb_exam"));
    // The && skips the book query unless tb_test is a plain table; a count of "0" means there is
    // no book to size.
    const bool book = schemaObject(bank, QStringLiteral("tb_test")).type == QLatin1String("table")
        && bank.query(QLatin1String(kHasWrongBookStatement)).text(QStringLiteral("n"))
            != QLatin1String("0");
    if (book)
        counts.wrongBook = bank.query(QLatin1String(kWrongBookSizeStatement))
                               .text(QStringLiteral("n"))
                               .toLongLong();
    return counts;
}

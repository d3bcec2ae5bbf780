#pragma once

#include <QString>
#include <QVector>

class BankConnection;

// The learner's record lives in tables that the program makes itself
// (bank/schema.h) beside tb_test, whose userAnswer and easyWrong it writes as
// well. A bank is a file from anyone: a trigger, a view or a changed column
// in one of them can swallow, change or invent what the program believes it
// stored. Before the program keeps a record in a bank it looks at the
// tables' definitions (sqlite_master, pragma table_xinfo); every way they
// differ from its own is a problem.

struct RecordTableProblem
{
    enum class Kind {
        NotTable, // a view or a virtual table stands in the table's place (what: "view", "virtual
                  // table")
        Trigger, // a trigger on the table (what: its name)
        MissingColumn, // what: the column
        ColumnType, // what: the column; found: its declared type; expected: the program's
        ExtraColumn, // what: the column
        Definition, // columns as expected, other clauses not (keys, conflict rules, ...); found:
                    // its SQL
    };
    Kind kind = Kind::Definition;
    QString table; // tb_answer, tb_exam, tb_examquestion, or tb_test (only its triggers and a view)
    QString what;
    QString found;
    QString expected;

    bool operator==(const RecordTableProblem &other) const
    {
        return kind == other.kind && table == other.table && what == other.what
            && found == other.found && expected == other.expected;
    }
};

// Every problem of the record's tables in the bank open on this connection:
// for each of tb_answer, tb_exam and tb_examquestion that the bank has, what
// stands in the table's place, its triggers, its columns against the
// program's own, and, when those agree, its definition against the one the
// program writes; and the triggers on tb_test and tb_test as a view, which
// change or swallow the stored answers and the wrong-question book. A table
// the bank does not have yet is no problem: the first record makes it. Empty
// when the record can be kept. Throws BankError when the bank cannot be read.
QVector<RecordTableProblem> recordTableProblems(BankConnection &bank);

// The number of rows of each of the record's tables that the bank has, and
// of the questions in the wrong-question book: what replacing the bank would
// drop. Throws BankError when the bank cannot be read.
struct RecordCounts
{
    qint64 answers = 0;
    qint64 exams = 0;
    qint64 wrongBook = 0;

    bool isEmpty() const { return answers == 0 && exams == 0 && wrongBook == 0; }
};
RecordCounts recordCounts(BankConnection &bank);

#pragma once

#include "bank/resulttable.h"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>

// The question bank: the file drv2013.db in the current directory, or the
// file the program was told to work on (setBankFile). Every
// routine opens the file, runs one statement and closes it again; no
// connection outlives a call. Nothing here shows anything: errors are thrown
// as BankError and shown by the caller's guard.
//
// Values travel as statement parameters ("?"), never spliced into the text.
// A QString parameter is bound as code page 936 text, an integer as an
// integer, a QByteArray as a blob. Use idParam() for question ids.
//
// A missing file is never created: opening it fails with
// "Failed to open database "<path>" : <engine message>". A bank locked by
// another process is waited for (kBusyTimeoutMs) before a statement fails.
// A bank in write-ahead-log mode is read also from a read-only folder; every
// write to it there fails as to any read-only bank.

inline constexpr const char *kBankFileName = "drv2013.db";
inline constexpr int kBusyTimeoutMs = 3000;

// The current directory, the platform separator and the file name.
QString DBFilePath(const QString &fileName);
// The bank the routines below work on: the file set by setBankFile, or
// DBFilePath("drv2013.db") when none is set (the default).
QString BankFilePath();
// Makes path the bank of every routine below; an empty path returns to the
// default. The path is taken as it is: the caller makes it absolute.
void setBankFile(const QString &path);

// Runs one SELECT and returns its whole result. Throws BankError with
// "Error executing SQL" (cannot prepare) or "Could not retrieve data"
// (a row cannot be read), the engine's code and description, the statement
// and the engine's message.
ResultTable QueryBank(const QString &sql, const QVariantList &params = {});

// Runs one statement to completion on a file in the current directory.
// Returns false when it fails; *error then holds the same kind of text as a
// failing QueryBank. Failing to open the file throws.
bool ExecOnFile(const QString &fileName, const QString &sql, const QVariantList &params = {},
    QString *error = nullptr);
// ExecOnFile on the bank (BankFilePath).
bool ExecBank(const QString &sql, const QVariantList &params = {}, QString *error = nullptr);

// ExecBank that throws BankError when the statement fails: every write of the
// program goes through here, so that a failed write is reported.
void WriteBank(const QString &sql, const QVariantList &params = {});

// A write that must change exactly one row (one question's answer, mark or
// picture). It runs in a transaction of its own and counts the rows the
// statement changed: any other count than one (no question with that id, a
// trigger that ignores the update, an id held twice) is rolled back and
// thrown as BankError in the form of a failed statement:
// "Error executing SQL.\r<n> rows changed where exactly one was due.\r"<sql>"
// with (<values>)".
void WriteOneRow(const QString &sql, const QVariantList &params);

// The wrong-question book and the stored answers. All throw on failure;
// every one but ClearUserAnswers must change exactly one row (WriteOneRow).
void MarkWrong(const QString &id);
void UnmarkWrong(const QString &id);
void ClearUserAnswers();
// Stores an answer given to a question (practice and exam): a write of
// exactly one row, which must then hold the answer (a trigger that blanks or
// changes it makes the write fail as well).
void StoreUserAnswer(const QString &id, const QString &answer);

// A question id as a statement parameter: an integer when the text is one,
// otherwise the text itself (which then matches no integer id).
QVariant idParam(const QString &id);

// Engine's English description of a result code (e.g. 1 -> "SQL error or
// missing database").
QString engineCodeDescription(int code);

struct sqlite3;

// One open connection, for the few places that run many statements on one
// file: building a bank, importing pictures. The routines above are built on
// it. Opening a missing file throws "Failed to open database ..." unless the
// mode is Create. The destructor closes the file.
class BankConnection
{
public:
    enum class Mode { Existing, Create };
    explicit BankConnection(const QString &path, Mode mode = Mode::Existing);
    ~BankConnection();
    BankConnection(const BankConnection &) = delete;
    BankConnection &operator=(const BankConnection &) = delete;

    // As QueryBank, on this connection.
    ResultTable query(const QString &sql, const QVariantList &params = {});
    // Runs one statement to completion; false and *error as ExecOnFile.
    bool tryExec(const QString &sql, const QVariantList &params = {}, QString *error = nullptr);
    // tryExec that throws BankError.
    void exec(const QString &sql, const QVariantList &params = {});
    // As WriteOneRow, on this connection. alsoWrite, when given, runs in the
    // same transaction once the row is written: what it throws takes the row
    // back with it, and the row is committed only together with its writes.
    void execOneRow(const QString &sql, const QVariantList &params,
        const std::function<void()> &alsoWrite = {});

    QString path() const { return m_path; }
    sqlite3 *handle() const { return m_db; }

private:
    ResultTable runQuery(const QString &sql, const QVariantList &params);
    // A bank in write-ahead-log mode in a folder this process may not write
    // to cannot be read the usual way (the engine needs files beside it):
    // when a read failed for that reason and there is no log to read, the
    // file is opened again as one that nobody changes. True when it was.
    bool reopenUnchangeable();

    QString m_path;
    sqlite3 *m_db = nullptr;
};

// Inside the transaction that stored answer as question id's userAnswer on
// bank: throws BankError, in the form of a failed statement, when the row
// does not hold it now (a trigger changed or blanked it).
void requireKeptAnswer(BankConnection &bank, const QString &id, const QString &answer);

/*
 * Runs SQL statements against the question bank through the SQLite C API, converting statement
 * text and text values to and from the bank's code page on the way. Each free routine opens a
 * BankConnection on BankFilePath or on a file in the current directory, runs one statement through
 * query, tryExec, exec or execOneRow, and closes the file when the connection goes out of scope.
 * prepare encodes and binds everything into a Prepared holder, which keeps the encoded texts alive
 * until the statement is finalized. Result rows are copied into a ResultTable before the statement
 * goes. Failures become BankError texts built from the engine's code, its description and its
 * message. A read that fails on a write-ahead-log bank in an unwritable folder is retried once on
 * a connection reopened as immutable.
 */
#include "bank/bank.h"

#include "bank/bankerror.h"
#include "bank/codepage.h"
#include "bank/statements.h"
#include "bank/workbudget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QVarLengthArray>
#include <iterator>
#include <sqlite3.h>
#include <unistd.h>

namespace {

// A prepared statement with the encoded texts its parameters point into;
// both go when it goes.
struct Prepared
{
    // Null until prepare succeeds; sqlite3_finalize accepts null, so the destructor needs no
    // check.
    sqlite3_stmt *stmt = nullptr;
    // Every text bound to stmt is kept here, because it is bound with SQLITE_STATIC and must stay
    // valid until the statement is finalized; the first four need no heap allocation for the
    // array.
    QVarLengthArray<QByteArray, 4> texts;

    Prepared() = default;
    // Copying is deleted so that the statement is finalized exactly once.
    Prepared(const Prepared &) = delete;
    Prepared &operator=(const Prepared &) = delete;
    ~Prepared() { sqlite3_finalize(stmt); }
};

// Encodes the text into the code page and appends the bytes to prepared before binding them, so
// the pointer given to the engine lives as long as the statement.
int bindText(sqlite3_stmt *stmt, int index, const QString &text, Prepared &prepared)
{
    prepared.texts.append(toCodePage(text));
    const QByteArray &bytes = prepared.texts.last();
    return sqlite3_bind_text64(
        stmt, index, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_STATIC, SQLITE_UTF8);
}

// Chooses the engine type from the variant's type: invalid or null becomes NULL, QString becomes
// code-page text, QByteArray becomes a blob, bool and every integer type become a 64-bit integer,
// and float or double become a real. For example, QVariant(true) binds the integer 1.
int bindValue(sqlite3_stmt *stmt, int index, const QVariant &value, Prepared &prepared)
{
    if (!value.isValid() || value.isNull())
        return sqlite3_bind_null(stmt, index);
    switch (value.typeId()) {
    case QMetaType::QString:
        return bindText(stmt, index, *static_cast<const QString *>(value.constData()), prepared);
    case QMetaType::QByteArray: {
        // The caller's list outlives the statement, so its bytes need no copy.
        const QByteArray &bytes = *static_cast<const QByteArray *>(value.constData());
        return sqlite3_bind_blob64(
            stmt, index, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_STATIC);
    }
    case QMetaType::Bool:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return sqlite3_bind_int64(stmt, index, value.toLongLong());
    case QMetaType::Float:
    case QMetaType::Double:
        return sqlite3_bind_double(stmt, index, value.toDouble());
    default:
        // Any other type, such as a QDateTime, is bound as its toString text.
        return bindText(stmt, index, value.toString(), prepared);
    }
}

// Prepares the statement in the bank's code page and binds its parameters.
// Returns the engine's code of the first failure, or SQLITE_OK. An empty
// statement leaves prepared.stmt null.
int prepare(sqlite3 *db, const QString &sql, const QVariantList &params, Prepared &prepared)
{
    // The statement goes through the same conversion as the bound texts, so that literals in the
    // statement and parameters compare in one encoding.
    const QByteArray bytes = toCodePage(sql);
    // The length includes the terminating zero, which spares the engine a copy.
    int rc
        = sqlite3_prepare_v2(db, bytes.constData(), int(bytes.size()) + 1, &prepared.stmt, nullptr);
    // A null stmt with SQLITE_OK means the text held only blanks or comments: there is nothing to
    // bind, and callers treat it as success.
    if (rc != SQLITE_OK || !prepared.stmt)
        return rc;
    for (int i = 0; i < params.size(); ++i) {
        // The engine numbers parameters from 1, so list entry 0 fills the first "?". Passing more
        // values than placeholders returns SQLITE_RANGE and stops the binding.
        rc = bindValue(prepared.stmt, i + 1, params.at(i), prepared);
        if (rc != SQLITE_OK)
            return rc;
    }
    return SQLITE_OK;
}

// The engine's message may quote parts of the statement, which went in as
// code page 936.
QString engineMessage(sqlite3 *db)
{
    return fromCodePage(QByteArray(sqlite3_errmsg(db)));
}

// Builds the user-visible error text, with its parts separated by carriage returns. Example: kind
// "Error executing SQL" with rc 1 gives "Error executing SQL.\rError [1]: SQL error or missing
// database.\r\"<sql>\": <engine message>".
QString failureText(const char *kind, int rc, const QString &sql, sqlite3 *db)
{
    // Keeping the low byte turns an extended code into its primary one; for example, 264 becomes
    // 8.
    const int code = rc & 0xff;
    return QString::fromLatin1(kind) + QLatin1String(".\rError [") + QString::number(code)
        + QLatin1String("]: ") + engineCodeDescription(code) + QLatin1String(".\r\"") + sql
        + QLatin1String("\": ") + engineMessage(db);
}

// A statement's values as a reader can tell them apart: texts quoted (and cut
// short), pictures by their size.
QString valuesText(const QVariantList &params)
{
    // Only texts are shortened. A 45-character answer shows its first 40 characters followed by
    // ...', while a 40-character one shows whole and closed with a plain quote.
    constexpr int kShownTextLength = 40;
    QStringList shown;
    for (const QVariant &value : params) {
        if (!value.isValid() || value.isNull())
            shown << QStringLiteral("NULL");
        else if (value.typeId() == QMetaType::QByteArray)
            shown << QStringLiteral("<%1 bytes>").arg(value.toByteArray().size());
        else if (value.typeId() == QMetaType::QString) {
            const QString text = value.toString();
            shown << QLatin1Char('\'') + text.left(kShownTextLength)
                    + (text.size() > kShownTextLength ? QStringLiteral("...'")
                                                      : QStringLiteral("'"));
        } else
            shown << value.toString();
    }
    return shown.join(QStringLiteral(", "));
}

// Copies one column of the current row out of the statement, because the engine's pointers are
// invalid after the next step. Text stays as raw code-page bytes for the ResultTable to decode.
// NULL and any unrecognized type leave the value default-constructed.
ResultTable::Value copyValue(sqlite3_stmt *stmt, int column)
{
    ResultTable::Value value;
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER:
        value.kind = ResultTable::Value::Integer;
        value.integer = sqlite3_column_int64(stmt, column);
        break;
    case SQLITE_FLOAT:
        value.kind = ResultTable::Value::Real;
        value.real = sqlite3_column_double(stmt, column);
        break;
    case SQLITE_TEXT: {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, column));
        value.kind = ResultTable::Value::Text;
        // sqlite3_column_text is called before sqlite3_column_bytes, so the byte count is that of
        // the text form just read.
        value.bytes = QByteArray(text, sqlite3_column_bytes(stmt, column));
        break;
    }
    case SQLITE_BLOB: {
        const auto *data = static_cast<const char *>(sqlite3_column_blob(stmt, column));
        const int size = sqlite3_column_bytes(stmt, column);
        // Zero bytes are no picture, the same as NULL.
        if (size > 0) {
            value.kind = ResultTable::Value::Blob;
            value.bytes = QByteArray(data, size);
        }
        break;
    }
    default:
        break;
    }
    return value;
}

} // namespace

// The path depends on the current directory at the time of each call, not at startup.
QString DBFilePath(const QString &fileName)
{
    return QDir::currentPath() + QDir::separator() + fileName;
}

namespace {

// The bank set by setBankFile; empty for the current directory's drv2013.db.
QString &chosenBankFile()
{
    // A function-local static, created on first use and shared by every caller in the process.
    static QString path;
    return path;
}

} // namespace

QString BankFilePath()
{
    const QString &chosen = chosenBankFile();
    // An empty stored path counts as unset, so setBankFile with an empty string returns to the
    // default file.
    return chosen.isEmpty() ? DBFilePath(QLatin1String(kBankFileName)) : chosen;
}

void setBankFile(const QString &path)
{
    chosenBankFile() = path;
}

BankConnection::BankConnection(const QString &path, Mode mode)
    : m_path(path)
{
    // Never SQLITE_OPEN_CREATE for the bank: a missing bank is an error, not
    // a new empty file.
    const int flags = SQLITE_OPEN_READWRITE | (mode == Mode::Create ? SQLITE_OPEN_CREATE : 0);
    // QFile::encodeName gives the platform's file-name encoding; the bank's code page is used only
    // for statements and values.
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // A failed sqlite3_open_v2 may still hand back a handle that carries the detailed message;
        // when there is none, only the code's generic text is available.
        const QString message = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db))
                                     : QString::fromUtf8(sqlite3_errstr(rc));
        // The partial handle is closed here because a constructor that throws never runs the
        // destructor.
        sqlite3_close(m_db);
        m_db = nullptr;
        throw BankError(QStringLiteral("Failed to open database \"%1\" : %2").arg(path, message));
    }
    // reopenUnchangeable repeats these two calls on the handle it swaps in, so every handle this
    // class holds is set up the same way.
    sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
    WorkBudget::attach(m_db);
}

BankConnection::~BankConnection()
{
    // sqlite3_close_v2 accepts null, as left by a failed reopen path.
    sqlite3_close_v2(m_db);
}

// Tries the read once. If it throws and the connection can be switched to an immutable one, the
// same statement runs again on the new handle, and a second failure propagates. Any other
// BankError is rethrown unchanged.
ResultTable BankConnection::query(const QString &sql, const QVariantList &params)
{
    try {
        return runQuery(sql, params);
    } catch (const BankError &) {
        if (!reopenUnchangeable())
            throw;
    }
    return runQuery(sql, params);
}

bool BankConnection::reopenUnchangeable()
{
    // sqlite3_errcode reports the handle's latest failure, which is the one runQuery just threw
    // for. Only "readonly" and "cannot open" qualify for the retry.
    const int code = sqlite3_errcode(m_db) & 0xff;
    if (code != SQLITE_READONLY && code != SQLITE_CANTOPEN)
        return false;
    // Write-ahead-log mode: both format versions of the header are 2.
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // A file shorter than 20 bytes has no complete header, so it is left alone.
    const QByteArray header = file.read(20);
    if (header.size() < 20 || header.at(18) != 2 || header.at(19) != 2)
        return false;
    // A log beside it holds changes the file does not have yet: it must be read.
    if (QFile::exists(m_path + QStringLiteral("-wal")))
        return false;
    // Where the log cannot be made, nobody can write in this mode either.
    const QByteArray folder = QFile::encodeName(QFileInfo(m_path).absolutePath());
    // access returns 0 when the folder is writable; in that case the failure had some other cause
    // and reopening would not help.
    if (::access(folder.constData(), W_OK) == 0)
        return false;
    // immutable=1 tells the engine that the file never changes, so it takes no locks and makes no
    // side files. The path is percent-encoded, keeping slashes, so that characters such as ? or #
    // in it cannot break the URI.
    const QByteArray uri = QByteArrayLiteral("file:")
        + QUrl::toPercentEncoding(QFileInfo(m_path).absoluteFilePath(), "/")
        + QByteArrayLiteral("?immutable=1");
    sqlite3 *unchangeable = nullptr;
    if (sqlite3_open_v2(
            uri.constData(), &unchangeable, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
        != SQLITE_OK) {
        // Closed even on failure, since the open may still have allocated a handle.
        sqlite3_close(unchangeable);
        return false;
    }
    // The old handle is closed only after the new one opened, so a failed reopen leaves the
    // connection as it was.
    sqlite3_close_v2(m_db);
    m_db = unchangeable;
    sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
    WorkBudget::attach(m_db);
    return true;
}

ResultTable BankConnection::runQuery(const QString &sql, const QVariantList &params)
{
    Prepared prepared;
    int rc = prepare(m_db, sql, params, prepared);
    if (rc != SQLITE_OK)
        throw BankError(failureText("Error executing SQL", rc, sql, m_db));
    // An empty statement yields an empty result instead of an error.
    if (!prepared.stmt)
        return ResultTable();

    sqlite3_stmt *stmt = prepared.stmt;
    const int columns = sqlite3_column_count(stmt);
    QStringList names;
    QStringList declaredTypes;
    names.reserve(columns);
    declaredTypes.reserve(columns);
    for (int c = 0; c < columns; ++c) {
        names.append(fromCodePage(QByteArray(sqlite3_column_name(stmt, c))));
        // sqlite3_column_decltype is null for expression columns, which becomes an empty type
        // name.
        declaredTypes.append(QString::fromLatin1(sqlite3_column_decltype(stmt, c)));
    }

    // Values are stored flat, row by row: with 3 columns, the second row's first value is at index
    // 3.
    QVector<ResultTable::Value> values;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c)
            values.append(copyValue(stmt, c));
    }
    // Anything but SQLITE_DONE, such as a busy bank after the timeout, throws and discards the
    // rows already read.
    if (rc != SQLITE_DONE)
        throw BankError(failureText("Could not retrieve data", rc, sql, m_db));
    return ResultTable(std::move(names), std::move(declaredTypes), std::move(values));
}

// Steps the statement only once, so success means SQLITE_DONE. A SELECT that yields a row returns
// SQLITE_ROW, which counts as a failure here with the description "another row available".
bool BankConnection::tryExec(const QString &sql, const QVariantList &params, QString *error)
{
    Prepared prepared;
    int rc = prepare(m_db, sql, params, prepared);
    if (rc == SQLITE_OK && prepared.stmt)
        rc = sqlite3_step(prepared.stmt);
    // An empty statement has nothing to run and is done at once.
    if (rc == SQLITE_DONE || (rc == SQLITE_OK && !prepared.stmt))
        return true;
    // error may be null when the caller only needs the result.
    if (error)
        *error = failureText("Error executing SQL", rc, sql, m_db);
    return false;
}

void BankConnection::exec(const QString &sql, const QVariantList &params)
{
    QString error;
    if (!tryExec(sql, params, &error))
        throw BankError(error);
}

void BankConnection::execOneRow(
    const QString &sql, const QVariantList &params, const std::function<void()> &alsoWrite)
{
    // The count is checked before anything is committed: a statement that
    // changed several rows takes them all back with it. Whatever fails is
    // reported with the statement itself, the commit's failure included.
    const auto rollBack = [this] { sqlite3_exec(m_db, "rollback", nullptr, nullptr, nullptr); };
    // The begin goes through exec, so failing to start the transaction throws before the statement
    // runs.
    exec(QStringLiteral("begin"));
    QString error;
    if (!tryExec(sql, params, &error)) {
        rollBack();
        throw BankError(error);
    }
    // sqlite3_changes counts only the rows this statement changed directly, not rows changed by
    // triggers.
    const int changed = sqlite3_changes(m_db);
    if (changed != 1) {
        rollBack();
        // For example, 0 reads "No row changed" and 3 reads "3 rows changed".
        const QString count = changed == 0 ? QStringLiteral("No row changed")
                                           : QStringLiteral("%1 rows changed").arg(changed);
        throw BankError(
            QStringLiteral("Error executing SQL.\r%1 where exactly one was due.\r\"%2\" "
                           "with (%3)")
                .arg(count, sql, valuesText(params)));
    }
    if (alsoWrite) {
        try {
            // Anything alsoWrite throws, not only BankError, rolls the row back and is rethrown as
            // it is.
            alsoWrite();
        } catch (...) {
            rollBack();
            throw;
        }
    }
    const int rc = sqlite3_exec(m_db, "commit", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        // The failure text is built before the rollback, because the rollback would replace the
        // handle's error message.
        const QString failure = failureText("Error executing SQL", rc, sql, m_db);
        rollBack();
        throw BankError(failure);
    }
}

// A fresh connection per call, closed again when the function returns.
ResultTable QueryBank(const QString &sql, const QVariantList &params)
{
    BankConnection connection(BankFilePath());
    return connection.query(sql, params);
}

bool ExecOnFile(
    const QString &fileName, const QString &sql, const QVariantList &params, QString *error)
{
    // Opening the file throws; only a failure of the statement itself returns false.
    BankConnection connection(DBFilePath(fileName));
    return connection.tryExec(sql, params, error);
}

bool ExecBank(const QString &sql, const QVariantList &params, QString *error)
{
    BankConnection connection(BankFilePath());
    return connection.tryExec(sql, params, error);
}

void WriteBank(const QString &sql, const QVariantList &params)
{
    BankConnection connection(BankFilePath());
    connection.exec(sql, params);
}

void WriteOneRow(const QString &sql, const QVariantList &params)
{
    BankConnection connection(BankFilePath());
    connection.execOneRow(sql, params);
}

// WriteOneRow makes an id that matches no question, or more than one, throw.
void MarkWrong(const QString &id)
{
    WriteOneRow(QLatin1String(kMarkWrongStatement), { idParam(id) });
}

void UnmarkWrong(const QString &id)
{
    WriteOneRow(QLatin1String(kUnmarkWrongStatement), { idParam(id) });
}

void ClearUserAnswers()
{
    // Any number of rows may change, including none.
    WriteBank(QLatin1String(kClearAnswersStatement));
}

// One connection serves both the write and the check, so requireKeptAnswer reads the uncommitted
// row inside the same transaction.
void StoreUserAnswer(const QString &id, const QString &answer)
{
    BankConnection bank(BankFilePath());
    bank.execOneRow(QLatin1String(kStoreAnswerStatement), { answer, idParam(id) },
        [&] { requireKeptAnswer(bank, id, answer); });
}

void requireKeptAnswer(BankConnection &bank, const QString &id, const QString &answer)
{
    const ResultTable row = bank.query(QLatin1String(kStoredAnswerStatement), { idParam(id) });
    // When there is no row, kept is empty, so only an empty answer passes that check.
    const QString kept = row.eof() ? QString() : row.text(QStringLiteral("userAnswer"));
    if (kept != answer) {
        throw BankError(QStringLiteral("Error executing SQL.\rThe bank kept \"%1\" where \"%2\" "
                                       "was written.\r\"%3\" with (%4)")
                            .arg(kept, answer, QLatin1String(kStoreAnswerStatement),
                                valuesText({ answer, idParam(id) })));
    }
}

// Examples: "42" gives 42, "-7" gives -7, and "007" gives 7. "+5", "4a", "-" and "" stay text. An
// all-digit id too large for qlonglong fails toLongLong and also stays text.
QVariant idParam(const QString &id)
{
    // Only plain decimal digits (with an optional minus) count; anything else
    // stays text and so matches no integer id.
    const qsizetype start = id.startsWith(QLatin1Char('-')) ? 1 : 0;
    // False when nothing follows the optional minus, which covers "" and "-".
    bool digits = id.size() > start;
    for (qsizetype i = start; digits && i < id.size(); ++i)
        digits = id.at(i) >= QLatin1Char('0') && id.at(i) <= QLatin1Char('9');
    if (digits) {
        bool ok = false;
        const qlonglong number = id.toLongLong(&ok, 10);
        if (ok)
            return number;
    }
    return id;
}

QString engineCodeDescription(int code)
{
    // Indexed by primary result code.
    static const char *const descriptions[] = {
        "not an error", // 0
        "SQL error or missing database",
        "internal logic error in SQLite",
        "access permission denied",
        "callback requested query abort",
        "database is locked", // 5
        "database table is locked",
        "out of memory",
        "attempt to write a readonly database",
        "interrupted",
        "disk I/O error", // 10
        "database disk image is malformed",
        "unknown operation",
        "database or disk is full",
        "unable to open database file",
        "locking protocol", // 15
        "table contains no data",
        "database schema has changed",
        "string or blob too big",
        "constraint failed",
        "datatype mismatch", // 20
        "library routine called out of sequence",
        "large file support is disabled",
        "authorization denied",
        "auxiliary database format error",
        "bind or column index out of range", // 25
        "file is encrypted or is not a database",
        "notification message",
        "warning message",
    };
    // Masked again so that callers may pass an extended code directly.
    const int primary = code & 0xff;
    if (primary >= 0 && primary < int(std::size(descriptions)))
        return QLatin1String(descriptions[primary]);
    // SQLITE_ROW (100) and SQLITE_DONE (101) lie beyond the table, so they are handled by name.
    if (primary == SQLITE_ROW)
        return QStringLiteral("another row available");
    if (primary == SQLITE_DONE)
        return QStringLiteral("no more rows available");
    return QStringLiteral("unknown error");
}

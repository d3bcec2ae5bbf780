/*
 * Replays the statements of each measured bank action directly through sqlite3. Statement owns one
 * prepared statement and finalizes it at scope exit. Floor::Use chooses the connection for each
 * step: the floor's long-lived one, or a fresh one closed at scope exit, depending on the
 * Connections mode. Every sqlite3 result goes through check(), so any failure surfaces as
 * std::runtime_error.
 */
#include "floors.h"

#include "bank/codepage.h"
#include "bank/statements.h"
#include "core/examrules.h"
#include "core/question.h"

#include <QFile>
#include <QImage>
#include <sqlite3.h>
#include <stdexcept>

namespace {

// The statements of the bank layer that the floors repeat.
constexpr const char *kStoreAnswer = "update tb_test set userAnswer=? where id=?";
constexpr const char *kClearAnswers = "update tb_test  set userAnswer='' where userAnswer<>''";
constexpr const char *kStorePicture = "update tb_test set pic = ? where id = ?";

// SQLITE_ROW and SQLITE_DONE count as success alongside SQLITE_OK, so step results can be checked
// here as well as prepare and exec results.
void check(int rc, sqlite3 *db, const char *what)
{
    if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE)
        throw std::runtime_error(std::string("floor: ") + what + ": " + sqlite3_errmsg(db));
}

class Statement
{
public:
    Statement(sqlite3 *db, const QByteArray &sql)
        : m_db(db)
    {
        // The byte count includes the terminating zero that constData() supplies. A failed prepare
        // throws out of the constructor, so the destructor does not run.
        check(sqlite3_prepare_v2(db, sql.constData(), int(sql.size()) + 1, &m_stmt, nullptr), db,
            sql.constData());
    }
    ~Statement() { sqlite3_finalize(m_stmt); }
    sqlite3_stmt *get() const { return m_stmt; }
    // Steps to the end, touching every value as the result table copies it.
    // Returns the bytes of the last blob seen.
    QByteArray readAll()
    {
        QByteArray blob;
        int rc;
        const int columns = sqlite3_column_count(m_stmt);
        qint64 touched = 0;
        while ((rc = sqlite3_step(m_stmt)) == SQLITE_ROW) {
            for (int c = 0; c < columns; ++c) {
                // Text columns add their byte length to touched and other non-blob columns add
                // their integer value, so every value is fetched. Each blob replaces the one kept,
                // so only the last survives.
                switch (sqlite3_column_type(m_stmt, c)) {
                case SQLITE_TEXT:
                    touched += QByteArray(
                        reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, c)),
                        sqlite3_column_bytes(m_stmt, c))
                                   .size();
                    break;
                case SQLITE_BLOB:
                    blob = QByteArray(static_cast<const char *>(sqlite3_column_blob(m_stmt, c)),
                        sqlite3_column_bytes(m_stmt, c));
                    break;
                default:
                    touched += sqlite3_column_int64(m_stmt, c);
                    break;
                }
            }
        }
        // rc is the first result that was not a row: SQLITE_DONE passes and an error throws. A
        // statement its caller has already stepped carries on from the following row.
        check(rc, m_db, "step");
        m_sink = touched;
        return blob;
    }

private:
    sqlite3 *m_db;
    sqlite3_stmt *m_stmt = nullptr;
    qint64 m_sink = 0;
};

sqlite3 *openBank(const QString &path)
{
    sqlite3 *db = nullptr;
    const int rc
        = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // The handle can be allocated even when opening fails, so it is closed before throwing;
    // closing a null handle does nothing.
    if (rc != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("floor: cannot open " + path.toStdString());
    }
    // Waits up to 3000 ms for another connection's lock instead of failing at once with
    // SQLITE_BUSY.
    sqlite3_busy_timeout(db, 3000);
    return db;
}

} // namespace

// The connection one statement runs on: the floor's own, or one opened for
// the statement and closed after it.
class Floor::Use
{
public:
    // With PerStatement a new connection is opened, and a failure to open throws. Otherwise the
    // floor's own connection is borrowed, and the destructor closes only a connection that is not
    // that one.
    explicit Use(Floor &floor)
        : m_floor(floor)
        , m_db(floor.m_connections == Connections::PerStatement ? openBank(floor.m_path)
                                                                : floor.m_db)
    { }
    ~Use()
    {
        if (m_db != m_floor.m_db)
            sqlite3_close_v2(m_db);
    }
    Use(const Use &) = delete;
    Use &operator=(const Use &) = delete;
    operator sqlite3 *() const { return m_db; }

private:
    Floor &m_floor;
    sqlite3 *m_db;
};

// The connection is opened in both modes, and a bank that cannot be opened throws. With
// PerStatement no statement runs on it, but the destructor still closes it.
Floor::Floor(const QString &bankPath, Connections connections)
    : m_path(bankPath)
    , m_connections(connections)
    , m_db(openBank(bankPath))
{ }

Floor::~Floor()
{
    sqlite3_close_v2(m_db);
}

void Floor::exec(const char *sql)
{
    Use db(*this);
    check(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), db, sql);
}

QByteArray Floor::pointQuery(qint64 id, bool decodePicture)
{
    // Declared before the statement, so the statement is finalized before a per-statement
    // connection closes.
    Use db(*this);
    Statement s(db, QByteArray(kQuestionStatement));
    sqlite3_bind_int64(s.get(), 1, id);
    const QByteArray picture = s.readAll();
    if (decodePicture && !picture.isEmpty()) {
        QImage image;
        if (!image.loadFromData(picture))
            throw std::runtime_error("floor: picture not decoded");
    }
    return picture;
}

// The bank's rules: whether it has tb_info, and its rows.
static void readInfo(sqlite3 *db)
{
    // The first step reads the presence flag, and readAll then drains any rows that remain.
    // tb_info is queried only when the flag is positive.
    Statement has(db, QByteArray(kHasInfoStatement));
    check(sqlite3_step(has.get()), db, "tb_info");
    const bool present = sqlite3_column_int(has.get(), 0) > 0;
    has.readAll();
    if (present) {
        Statement info(db, QByteArray(kInfoStatement));
        info.readAll();
    }
}

void Floor::chapterList(const QString &chapter)
{
    exec(kClearAnswers);
    {
        Use db(*this);
        Statement count(db, chapterCountStatement(chapter).toLatin1());
        count.readAll();
    }
    qint64 first = 0;
    {
        Use db(*this);
        Statement ids(db, chapterIdStatement(chapter).toLatin1());
        check(sqlite3_step(ids.get()), db, "ids");
        first = sqlite3_column_int64(ids.get(), 0);
        ids.readAll();
    }
    pointQuery(first);
}

void Floor::bankSwitch(const QString &bankPath)
{
    const bool perStatement = m_connections == Connections::PerStatement;
    sqlite3 *db = openBank(bankPath);
    // With PerStatement, next() swaps in a fresh connection between statements. With One it does
    // nothing, and all statements share db, which is never the floor's m_db.
    auto next = [&] {
        if (perStatement) {
            sqlite3_close_v2(db);
            db = openBank(bankPath);
        }
    };
    {
        // The braces finalize each statement before next() can close its connection.
        Statement table(db, QByteArray("select id from tb_test limit 1"));
        table.readAll();
    }
    next();
    check(sqlite3_exec(db, kClearAnswers, nullptr, nullptr, nullptr), db, kClearAnswers);
    next();
    qint64 first = 0;
    {
        Statement ids(db, QByteArray(kWholeBankStatement));
        check(sqlite3_step(ids.get()), db, "ids");
        first = sqlite3_column_int64(ids.get(), 0);
        ids.readAll();
    }
    next();
    readInfo(db);
    next();
    {
        Statement question(db, QByteArray(kQuestionStatement));
        sqlite3_bind_int64(question.get(), 1, first);
        const QByteArray picture = question.readAll();
        QImage image;
        if (!picture.isEmpty() && !image.loadFromData(picture))
            throw std::runtime_error("floor: picture not decoded");
    }
    // Closes only this switch's connection; m_db is left open.
    sqlite3_close_v2(db);
}

void Floor::examStart()
{
    exec(kClearAnswers);
    {
        Use db(*this);
        readInfo(db);
    }
    qint64 first = 0;
    {
        Use db(*this);
        Statement paper(db, QByteArray(kPaperStatement));
        check(sqlite3_step(paper.get()), db, "paper");
        first = sqlite3_column_int64(paper.get(), 0);
        paper.readAll();
    }
    pointQuery(first);
}

void Floor::storeAnswer(qint64 id, const QString &answer)
{
    Use db(*this);
    Statement s(db, QByteArray(kStoreAnswer));
    const QByteArray text = toCodePage(answer);
    // SQLITE_STATIC makes sqlite3 use the pointer without copying. text lives until the function
    // returns, after the step, so the bound code-page bytes stay valid.
    sqlite3_bind_text(s.get(), 1, text.constData(), int(text.size()), SQLITE_STATIC);
    sqlite3_bind_int64(s.get(), 2, id);
    check(sqlite3_step(s.get()), db, "store answer");
}

void Floor::clearAnswers()
{
    exec(kClearAnswers);
}

void Floor::begin()
{
    exec("begin");
}

void Floor::commit()
{
    exec("commit");
}

void Floor::rollback()
{
    exec("rollback");
}

void Floor::storePictures(const QVector<QPair<qint64, QByteArray>> &pictures)
{
    // The import holds one connection for all its pictures.
    Use db(*this);
    // One connection serves the whole loop, but a statement is prepared for each entry. Each step
    // runs in its own automatic transaction whenever none is open on that connection.
    for (const auto &[id, bytes] : pictures) {
        Statement s(db, QByteArray(kStorePicture));
        sqlite3_bind_blob64(
            s.get(), 1, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_STATIC);
        sqlite3_bind_int64(s.get(), 2, id);
        check(sqlite3_step(s.get()), db, "store picture");
    }
}

QVector<QPair<qint64, QString>> Floor::pictureNames()
{
    QVector<QPair<qint64, QString>> names;
    Use db(*this);
    Statement s(db, QByteArray("select id, picName from tb_test where picName<>''"));
    // Stops at the first step that yields no row. The picName bytes are converted with
    // fromCodePage.
    while (sqlite3_step(s.get()) == SQLITE_ROW) {
        names.append({ sqlite3_column_int64(s.get(), 0),
            fromCodePage(QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(s.get(), 1)),
                sqlite3_column_bytes(s.get(), 1))) });
    }
    return names;
}

void Floor::clearPictures()
{
    exec("update tb_test set pic=NULL where picName<>''");
}

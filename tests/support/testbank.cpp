/*
 * Builds SQLite question banks for the suites and reads them back: row generators make question
 * sets, createBank writes them into a fresh drv2013.db, setBankInfo and addExplanations extend it,
 * and bankValue, bankDump and stored read from it. Stored text goes in as GBK bytes, bound in
 * createBank and setBankInfo or inside whole SQL strings in bankExec, and bankValue decodes it
 * from GBK.
 */
#include "testbank.h"

#include "bank/schema.h"
#include "platform/messages.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QStringDecoder>
#include <QStringEncoder>
#include <sqlite3.h>
#include <stdexcept>

namespace {

QByteArray gbk(const QString &text)
{
    QStringEncoder encoder("GBK");
    return encoder.encode(text);
}

QString fromGbk(const QByteArray &bytes)
{
    QStringDecoder decoder("GBK");
    return decoder.decode(bytes);
}

// Any result but OK, DONE or ROW throws with the connection's error message; accepting DONE and
// ROW lets sqlite3_step results pass through the same check.
void check(int rc, sqlite3 *db)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(std::string("fixture bank: ") + sqlite3_errmsg(db));
}

// Null or invalid variants bind NULL, strings bind GBK text, byte arrays bind blobs, doubles bind
// reals and all other types bind 64-bit integers; SQLITE_TRANSIENT makes SQLite copy the bytes,
// which the local array would otherwise take with it at the end of the branch.
void bindVariant(sqlite3_stmt *stmt, int index, const QVariant &value)
{
    if (!value.isValid() || value.isNull()) {
        sqlite3_bind_null(stmt, index);
    } else if (value.typeId() == QMetaType::QString) {
        const QByteArray bytes = gbk(value.toString());
        sqlite3_bind_text(stmt, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
    } else if (value.typeId() == QMetaType::QByteArray) {
        const QByteArray bytes = value.toByteArray();
        sqlite3_bind_blob(stmt, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
    } else if (value.typeId() == QMetaType::Double) {
        sqlite3_bind_double(stmt, index, value.toDouble());
    } else {
        sqlite3_bind_int64(stmt, index, value.toLongLong());
    }
}

} // namespace

// Ids run 1..n: odd ids are single choice (type 1) with four options and even ids true/false (type
// 2); the big category cycles 1 to 4, the frequency runs 1 to 5, and every third id gets a picture
// and testCategory 2.
QVector<QuestionRow> sampleRows(int n)
{
    static const char *letters[] = { "A", "B", "C", "D" };
    QVector<QuestionRow> rows;
    for (int id = 1; id <= n; ++id) {
        QuestionRow row;
        row.id = id;
        row.bigCategory = (id - 1) % 4 + 1;
        const bool choice = id % 2 == 1;
        row.testType = choice ? 1 : 2;
        row.question = QString("第%1题：机动车在道路上行驶应当怎样？").arg(id);
        if (choice) {
            row.optionA = QString("选项甲%1").arg(id);
            row.optionB = QString("选项乙%1").arg(id);
            row.optionC = QString("选项丙%1").arg(id);
            row.optionD = QString("选项丁%1").arg(id);
            // Id 1 gives A, 3 gives B, 5 gives C, 7 gives D and 9 gives A again.
            row.answer = letters[(id / 2) % 4];
        } else {
            row.answer = id % 4 == 0 ? QStringLiteral("对") : QStringLiteral("错");
        }
        row.frequency = id % 5 + 1;
        if (id % 3 == 0) {
            row.testCategory = 2;
            // Size and hue vary by id: id 3 gets a 103 × 63 picture at hue 111, and id 6 a 106 ×
            // 66 one at hue 222.
            row.pic = jpegBytes(
                QSize(100 + id % 50, 60 + id % 30), QColor::fromHsv(id * 37 % 360, 200, 200));
            row.picName = QString("P%1").arg(id, 4, 10, QChar('0'));
        }
        rows.append(row);
    }
    return rows;
}

// Exactly 902 rows: big categories 1 to 4 cover ids 1–337, 338–606, 607–793 and 794–902, ids up to
// 547 are single choice and the rest true/false, and id 1 and every even id share one 40 × 20
// picture.
QVector<QuestionRow> designedRows()
{
    static const QByteArray picture = jpegBytes(QSize(40, 20));
    static const char *letters[] = { "A", "B", "C", "D" };
    QVector<QuestionRow> rows;
    for (int id = 1; id <= 902; ++id) {
        QuestionRow row;
        row.id = id;
        row.bigCategory = id <= 337 ? 1 : id <= 606 ? 2 : id <= 793 ? 3 : 4;
        const bool choice = id <= 547;
        row.testType = choice ? 1 : 2;
        row.question = QStringLiteral("第%1题：机动车在道路上行驶应当怎样？").arg(id);
        if (choice) {
            row.optionA = QStringLiteral("甲");
            row.optionB = QStringLiteral("乙");
            row.optionC = QStringLiteral("丙");
            row.optionD = QStringLiteral("丁");
            row.answer = letters[id % 4];
        } else {
            row.answer = id % 2 ? QStringLiteral("对") : QStringLiteral("错");
        }
        if (id % 2 == 0 || id == 1) {
            row.testCategory = 2;
            row.pic = picture;
            row.picName = QStringLiteral("P%1").arg(id);
        }
        rows.append(row);
    }
    return rows;
}

QuestionRow multipleRow(int id, const QString &answer)
{
    QuestionRow row;
    row.id = id;
    row.bigCategory = (id - 1) % 4 + 1;
    row.testType = 3;
    row.question = QString("第%1题：下列哪些做法是正确的？").arg(id);
    row.optionA = QString("做法甲%1").arg(id);
    row.optionB = QString("做法乙%1").arg(id);
    row.optionC = QString("做法丙%1").arg(id);
    row.optionD = QString("做法丁%1").arg(id);
    row.answer = answer;
    row.frequency = id % 5 + 1;
    return row;
}

// Ids cycle through five kinds, two true/false, two single choice, then one multiple-answer; the
// rows that are not multiple-answer are copied from sampleRows(n + 1), whose odd ids are choice
// and whose even ids are true/false.
QVector<QuestionRow> subjectFourRows(int n)
{
    static const char *multiple[] = { "AB", "ACD", "BCD", "ABCD", "BD" };
    const QVector<QuestionRow> sample = sampleRows(n + 1);
    QVector<QuestionRow> rows;
    for (int id = 1; id <= n; ++id) {
        const int kind = (id - 1) % 5; // 0, 1: true/false; 2, 3: choice; 4: multiple
        if (kind == 4) {
            // Id 5 gives ACD, id 10 gives BCD and id 25 gives AB.
            rows.append(multipleRow(id, QLatin1String(multiple[(id / 5) % 5])));
            continue;
        }
        // A sample row of the kind wanted, renumbered.
        const bool choice = kind >= 2;
        // Sample index id - 1 holds sample id id, which has the wanted kind when the parity fits;
        // otherwise index id, the next sample, does. Id 1 wants true/false and is odd, so sample 2
        // is taken; id 3 wants choice and takes sample 3. The extra sample row keeps index n
        // valid.
        QuestionRow row = sample.at(choice == (id % 2 == 1) ? id - 1 : id);
        // The answer, options, frequency and any picture come along with the copied row, so id 8
        // carries sample 9's picture named P0009.
        row.id = id;
        row.question = QString("第%1题：机动车在道路上行驶应当怎样？").arg(id);
        row.bigCategory = (id - 1) % 4 + 1;
        rows.append(row);
    }
    return rows;
}

// 20 true/false, 20 choice and 10 multiple questions make the 50 of an exam; at 2 points each,
// that is a full score of 100 against a pass mark of 90.
QMap<QString, QString> subjectFourInfo()
{
    return { { "title", "科目四" }, { "subject", "4" }, { "classes", "C1、C2、C3" },
        { "examQuestions", "50" }, { "examMinutes", "30" }, { "passScore", "90" },
        { "pointsTrueFalse", "2" }, { "pointsChoice", "2" }, { "pointsMultiple", "2" },
        { "examTrueFalse", "20" }, { "examChoice", "20" }, { "examMultiple", "10" } };
}

// Fills the image and draws a white diagonal from corner to corner; the painter is ended before
// the image is encoded into memory in the given format.
static QByteArray imageBytes(QSize size, QColor color, const char *format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QPainter painter(&image);
    painter.setPen(Qt::white);
    painter.drawLine(0, 0, size.width() - 1, size.height() - 1);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray jpegBytes(QSize size, QColor color)
{
    return imageBytes(size, color, "JPEG");
}

QByteArray pngBytes(QSize size, QColor color)
{
    return imageBytes(size, color, "PNG");
}

// Pads a progressive JPEG to at least scans scans by copying its last scan, from the last FFDA
// marker up to the FFD9 end marker, again just before that end marker: with 6 scans written and 10
// asked, four copies go in, and with enough already, none do.
QByteArray progressiveJpegBytes(QSize size, int scans)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(40, 110, 60));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPEG");
    writer.setProgressiveScanWrite(true);
    writer.write(image);
    // Each scan starts with its marker; the last one runs to the end marker.
    const QByteArray startOfScan("\xFF\xDA");
    const qsizetype last = bytes.lastIndexOf(startOfScan);
    const qsizetype end = bytes.lastIndexOf("\xFF\xD9");
    const int own = int(bytes.count(startOfScan));
    return bytes.insert(end, bytes.mid(last, end - last).repeated(qMax(0, scans - own)));
}

// Deletes any drv2013.db in dir, applies kBankSchema, inserts every row with one prepared
// statement in a single transaction and returns the path; errors throw std::runtime_error.
QString createBank(const QString &dir, const QVector<QuestionRow> &rows)
{
    const QString path = QDir(dir).filePath("drv2013.db");
    QFile::remove(path);
    sqlite3 *db = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK)
        throw std::runtime_error("fixture bank: cannot create");
    check(sqlite3_exec(db, kBankSchema, nullptr, nullptr, nullptr), db);
    check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
    sqlite3_stmt *stmt = nullptr;
    check(sqlite3_prepare_v2(db,
              "insert into tb_test (id, bigCategory, testCategory, testType, question, "
              "optionA, optionB, optionC, optionD, Answer, userAnswer, easyWrong, "
              "frequency, pic, picName) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
              -1, &stmt, nullptr),
        db);
    for (const QuestionRow &row : rows) {
        // Reset lets the statement step again; each of the 15 bindings is overwritten below.
        sqlite3_reset(stmt);
        bindVariant(stmt, 1, row.id);
        bindVariant(stmt, 2, row.bigCategory);
        bindVariant(stmt, 3, row.testCategory);
        bindVariant(stmt, 4, row.testType);
        bindVariant(stmt, 5, row.question);
        bindVariant(stmt, 6, row.optionA);
        bindVariant(stmt, 7, row.optionB);
        bindVariant(stmt, 8, row.optionC);
        bindVariant(stmt, 9, row.optionD);
        bindVariant(stmt, 10, row.answer);
        bindVariant(stmt, 11, row.userAnswer);
        bindVariant(stmt, 12, row.easyWrong);
        bindVariant(stmt, 13, row.frequency);
        // An empty picture is stored as NULL, not as a zero-length blob.
        bindVariant(stmt, 14, row.pic.isEmpty() ? QVariant() : QVariant(row.pic));
        bindVariant(stmt, 15, row.picName);
        check(sqlite3_step(stmt), db);
    }
    sqlite3_finalize(stmt);
    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
    sqlite3_close(db);
    return path;
}

// Opens the bank read-only and returns the first column of the first row: an integer as qlonglong,
// a real as double, text decoded from GBK and a blob as bytes, with an invalid QVariant for NULL
// or no row. The query is sent as UTF-8, so a non-ASCII literal in it differs from GBK-stored
// text.
QVariant bankValue(const QString &dbPath, const QString &sql)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(dbPath).constData(), &db, SQLITE_OPEN_READONLY, nullptr)
        != SQLITE_OK) {
        // SQLite may return a handle even when opening fails, so it is closed before throwing.
        sqlite3_close(db);
        throw std::runtime_error("fixture bank: cannot open");
    }
    sqlite3_busy_timeout(db, 5000);
    sqlite3_stmt *stmt = nullptr;
    check(sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr), db);
    QVariant result;
    if (sqlite3_step(stmt) == SQLITE_ROW) {
        switch (sqlite3_column_type(stmt, 0)) {
        case SQLITE_INTEGER:
            result = qlonglong(sqlite3_column_int64(stmt, 0));
            break;
        case SQLITE_FLOAT:
            result = sqlite3_column_double(stmt, 0);
            break;
        case SQLITE_TEXT:
            result
                = fromGbk(QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)),
                    sqlite3_column_bytes(stmt, 0)));
            break;
        case SQLITE_BLOB:
            result = QByteArray(static_cast<const char *>(sqlite3_column_blob(stmt, 0)),
                sqlite3_column_bytes(stmt, 0));
            break;
        default:
            break;
        }
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return result;
}

QString explanationOf(int id)
{
    return QStringLiteral("解析%1：此题依据交通法规作答。").arg(id);
}

QString sourceOf(int id)
{
    return QStringLiteral("《道路交通安全法》第%1条").arg(id);
}

// The Chinese literals pass through bankExec's GBK encoding, so each row reads back as
// explanationOf(id) and sourceOf(id).
void addExplanations(const QString &dbPath)
{
    bankExec(dbPath,
        "alter table tb_test add column explanation TEXT;"
        "alter table tb_test add column source TEXT;"
        "update tb_test set explanation = '解析' || id || '：此题依据交通法规作答。',"
        " source = '《道路交通安全法》第' || id || '条';");
}

// Runs any number of statements read-write with the whole SQL encoded as GBK, so text literals are
// stored like bound text; the error message is copied before it is freed, and the throw comes
// after closing.
void bankExec(const QString &dbPath, const QString &sql)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(dbPath).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_busy_timeout(db, 5000);
    char *message = nullptr;
    const QByteArray bytes = gbk(sql);
    const int rc = sqlite3_exec(db, bytes.constData(), nullptr, nullptr, &message);
    const std::string text = message ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    if (rc != SQLITE_OK)
        throw std::runtime_error("fixture bank: " + text);
}

QString realBankSource()
{
    // The real bank sits beside the project; DRV_REALBANK_DIR names another place.
    const QString folder = qEnvironmentVariableIsSet("DRV_REALBANK_DIR")
        ? qEnvironmentVariable("DRV_REALBANK_DIR")
        : QStringLiteral(DRV_SOURCE_DIR "/../shared/realbank");
    const QString path = QDir(folder).filePath(QStringLiteral("drv2013.db"));
    // The result is empty when the file is missing, and copyRealBank then copies nothing and
    // returns empty.
    return QFile::exists(path) ? QDir::cleanPath(path) : QString();
}

QString copyRealBank(const QString &dir)
{
    const QString source = realBankSource();
    if (source.isEmpty())
        return {};
    const QString target = QDir(dir).filePath("drv2013.db");
    QFile::remove(target);
    QFile::copy(source, target);
    // Owner read and write are set, so the copy can be written whatever the source's permissions.
    QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return target;
}

// Changes the process's working directory to m_dir until destruction, when the previous one is
// restored; a program started meanwhile works in m_dir.
BankDir::BankDir()
    : m_oldCwd(QDir::currentPath())
{
    QDir::setCurrent(m_dir.path());
}

BankDir::~BankDir()
{
    QDir::setCurrent(m_oldCwd);
}

QString BankDir::bankPath() const
{
    return QDir(m_dir.path()).filePath("drv2013.db");
}

// Errors go to errors and all other kinds to messages; the destructor installs an empty routine.
MessageLog::MessageLog()
{
    setMessageRoutine([this](MessageKind kind, const QString &text) {
        (kind == MessageKind::Error ? errors : messages).append(text);
    });
}

MessageLog::~MessageLog()
{
    setMessageRoutine({});
}

// Renders the bank as text, so equal dumps mean equal contents: one line per tb_test row in id
// order, with each column passed through SQL quote() and joined by '|', explanation and source
// included only when present, then a tb_info line of name=value pairs sorted by name if that table
// exists.
QString bankDump(const QString &dbPath)
{
    QStringList columns = { "id", "bigCategory", "testCategory", "testType", "question", "optionA",
        "optionB", "optionC", "optionD", "Answer", "userAnswer", "easyWrong", "frequency", "pic",
        "picName" };
    for (const char *optional : { "explanation", "source" }) {
        if (bankValue(dbPath,
                QStringLiteral("select count(*) from pragma_table_info('tb_test') where name='%1'")
                    .arg(QLatin1String(optional)))
                .toInt())
            columns << QLatin1String(optional);
    }
    // For columns id and question, the expression is quote(id) || '|' || quote(question).
    QString dump = bankValue(dbPath,
        QStringLiteral("select group_concat(%1, char(10)) from (select * from tb_test order by id)")
            .arg(QStringLiteral("quote(") + columns.join(QStringLiteral(") || '|' || quote("))
                + QLatin1Char(')')))
                       .toString();
    if (bankValue(dbPath, "select count(*) from sqlite_master where name='tb_info'").toInt())
        dump += QStringLiteral("\ntb_info: ")
            + bankValue(dbPath,
                "select group_concat(name || '=' || value, ';') from (select * from tb_info "
                "order by name)")
                  .toString();
    return dump;
}

// A NULL column or a missing row gives an empty string.
QString stored(const QString &dbPath, int id, const char *column)
{
    return bankValue(
        dbPath, QStringLiteral("select %1 from tb_test where id=%2").arg(column).arg(id))
        .toString();
}

QString stored(const QString &dbPath, const QString &id, const char *column)
{
    return bankValue(dbPath, QStringLiteral("select %1 from tb_test where id=%2").arg(column, id))
        .toString();
}

int bookSize(const QString &dbPath)
{
    return bankValue(dbPath, QStringLiteral("select count(*) from tb_test where easyWrong='Y'"))
        .toInt();
}

// Creates tb_info with kInfoSchema and inserts each pair as GBK text outside any transaction;
// opening without a create flag throws when the file does not exist.
void setBankInfo(const QString &dbPath, const QMap<QString, QString> &info)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(dbPath).constData(), &db, SQLITE_OPEN_READWRITE, nullptr)
        != SQLITE_OK)
        throw std::runtime_error("fixture bank: cannot open");
    check(sqlite3_exec(db, kInfoSchema, nullptr, nullptr, nullptr), db);
    sqlite3_stmt *stmt = nullptr;
    check(sqlite3_prepare_v2(
              db, "insert into tb_info (name, value) values (?, ?)", -1, &stmt, nullptr),
        db);
    for (auto it = info.cbegin(); it != info.cend(); ++it) {
        sqlite3_reset(stmt);
        bindVariant(stmt, 1, it.key());
        bindVariant(stmt, 2, it.value());
        check(sqlite3_step(stmt), db);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

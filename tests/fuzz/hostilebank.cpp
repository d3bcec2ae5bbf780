/*
 * Builds a hostile question bank from arbitrary fuzz bytes and writes it to disk as an SQLite
 * file. bankFromBytes reads the bytes front to back through ByteSource: the first byte picks the
 * tb_test schema and which extra tables exist, the next ones give the rows, and each value is
 * usually one that fits its column but now and then any type or size. writeHostileBank then writes
 * the picture folder, the bank file in one transaction, and the extra bank files beside it.
 * HostilePicture supplies sound, cut-off and lying image bytes. The fixed order of reads makes one
 * input always give one bank.
 */
#include "hostilebank.h"

#include "bank/codepage.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QtEndian>
#include <sqlite3.h>

namespace {

// Arbitrary bytes read front to back; past the end everything reads as zero.
class ByteSource
{
public:
    // Keeps only the pointer, not a copy, so the data must outlive the source.
    ByteSource(const uint8_t *data, size_t size)
        : m_data(data)
        , m_size(size)
    { }
    // Past the end it returns zero without moving m_at, so m_at never exceeds m_size.
    uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    // Big-endian: bytes 0x01 0x02 give word(2) = 0x0102 = 258; with one byte 0x05 left, word(2)
    // gives 0x0500, since the missing byte reads as zero.
    quint64 word(int bytes)
    {
        quint64 value = 0;
        for (int i = 0; i < bytes; ++i)
            value = (value << 8) | byte();
        return value;
    }
    QByteArray bytes(size_t count)
    {
        // Clamped to what is left, so fewer bytes may come back; because m_at never passes m_size,
        // the subtraction cannot wrap.
        count = std::min(count, m_size - m_at);
        const QByteArray taken(reinterpret_cast<const char *>(m_data + m_at), qsizetype(count));
        m_at += count;
        return taken;
    }
    // The count of bytes taken so far, including the zeros read past the end, which are not
    // counted; the caller drives the program with the bytes from here on.
    size_t used() const { return m_at; }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_at = 0;
};

// Bitwise CRC-32 with the reflected polynomial 0xEDB88320, the checksum PNG chunks carry. 0u -
// (crc & 1u) is all ones when the low bit is set and zero otherwise, so the polynomial is XORed in
// only then.
quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Chunk layout: four-byte big-endian length of the data alone, the four-letter type, the data,
// then the CRC over type and data.
QByteArray pngChunk(const char *type, const QByteArray &data)
{
    QByteArray chunk(4, '\0');
    qToBigEndian(quint32(data.size()), chunk.data());
    const QByteArray body = QByteArray(type) + data;
    QByteArray crc(4, '\0');
    qToBigEndian(crc32(body), crc.data());
    return chunk + body + crc;
}

// A plain blue picture encoded into memory; if the format cannot be written the result is empty.
QByteArray imageBytes(const char *format, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(30, 120, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray gbk(const char *utf8)
{
    return toCodePage(QString::fromUtf8(utf8));
}

// A value that fits its column, so that the fuzzer reaches deep behaviour.
HostileValue fitting(int column, qint64 rowId, ByteSource &in)
{
    // One byte is always taken, even for id, picName and the default text, so every column uses
    // the same number of bytes. For example, an Answer pick of 7 gives answers[1], "B", and a
    // bigCategory pick of 10 gives 10 % 4 + 1 = 3.
    const QString name = hostileColumns().at(column);
    const uint8_t pick = in.byte();
    if (name == QLatin1String("id"))
        return HostileValue::number(rowId);
    if (name == QLatin1String("bigCategory"))
        return HostileValue::number(pick % 4 + 1);
    if (name == QLatin1String("testCategory") || name == QLatin1String("testType"))
        return HostileValue::number(pick % 2 + 1);
    if (name == QLatin1String("Answer")) {
        static const char *answers[] = { "A", "B", "C", "D", "对", "错" };
        return HostileValue::text(gbk(answers[pick % 6]));
    }
    if (name == QLatin1String("userAnswer"))
        return HostileValue::text(pick % 2 ? gbk("A") : QByteArray());
    if (name == QLatin1String("easyWrong"))
        return HostileValue::text(pick % 2 ? QByteArray("Y") : QByteArray());
    if (name == QLatin1String("frequency"))
        return HostileValue::number(pick);
    if (name == QLatin1String("pic"))
        return HostileValue::blob(pick % 2 ? HostilePicture::jpeg() : HostilePicture::png());
    // The same "P<id>" name writePictureFolder turns into the file "P<id>.JPEG".
    if (name == QLatin1String("picName"))
        return HostileValue::text(QByteArray("P") + QByteArray::number(rowId));
    return HostileValue::text(gbk("机动车在道路上行驶应当怎样？"));
}

HostileValue anyValue(int column, qint64 rowId, ByteSource &in)
{
    // Cases 7 and 8 fall to the default, so two of the nine choices give a fitting value.
    switch (in.byte() % 9) {
    case 0:
        return HostileValue::null();
    case 1:
        return HostileValue::number(qint8(in.byte()));
    case 2:
        return HostileValue::number(qint64(in.word(8)));
    case 3: {
        const quint64 bits = in.word(8);
        double real;
        // Any 8 bytes reinterpreted as a double, so NaN, infinities and subnormals all come up.
        std::memcpy(&real, &bits, sizeof real);
        return HostileValue::realNumber(real);
    }
    case 4:
        return HostileValue::text(in.bytes(in.byte()));
    case 5: // a huge text: up to 1 MB of one repeated byte pair
        // word(2) is at most 65535, so the pair repeats up to 1 + 65535 * 8 = 524281 times, about
        // 1 MB; word(2) = 0 gives the pair once, and with fewer than two bytes left the pair is
        // shorter or empty.
        return HostileValue::text(in.bytes(2).repeated(1 + int(in.word(2)) * 8));
    case 6: {
        switch (in.byte() % 6) {
        case 0:
            return HostileValue::blob(HostilePicture::truncated());
        case 1:
            return HostileValue::blob(HostilePicture::notAPicture());
        case 2:
            return HostileValue::blob(
                HostilePicture::jpegClaiming(int(in.word(2)), int(in.word(2))));
        case 3:
            return HostileValue::blob(
                HostilePicture::pngClaiming(int(in.word(3)), int(in.word(3))));
        case 4:
            // Up to 65535 raw bytes, fewer if the input runs out.
            return HostileValue::blob(in.bytes(in.word(2)));
        default:
            return HostileValue::blob(QByteArray());
        }
    }
    default:
        return fitting(column, rowId, in);
    }
}

// The fitting value, or now and then one of any type and size.
HostileValue orHostile(const HostileValue &fit, ByteSource &in)
{
    // The fitting value is built, and its bytes taken, before this byte is read; picks 5 to 9 keep
    // it, so about half the values stay fitting.
    switch (in.byte() % 10) {
    case 0:
        return HostileValue::null();
    case 1:
        return HostileValue::number(qint64(in.word(8)));
    case 2:
        return HostileValue::text(in.bytes(in.byte() % 16));
    case 3:
        return HostileValue::realNumber(-0.5);
    case 4:
        return HostileValue::blob(in.bytes(in.byte() % 16));
    default:
        return fit;
    }
}

HostileValue answerValue(ByteSource &in)
{
    static const char *answers[] = { "A", "B", "C", "D", "对", "错", "ABD", "" };
    // The answer index byte is read first, then orHostile's own byte.
    return orHostile(HostileValue::text(gbk(answers[in.byte() % 8])), in);
}

// A name of tb_info: one the program reads, or any bytes.
HostileValue infoName(ByteSource &in)
{
    static const char *names[] = { "title", "subject", "classes", "demo", "examQuestions",
        "examMinutes", "passScore", "pointsTrueFalse", "pointsChoice", "pointsMultiple",
        "examTrueFalse", "examChoice", "examMultiple" };
    const uint8_t pick = in.byte();
    // 234 of the 256 byte values give a known name, each 18 times: a pick of 20 gives names[7],
    // "pointsTrueFalse"; a pick of 240 gives 240 % 8 = 0 bytes, an empty text, and orHostile takes
    // one more byte.
    if (pick < 13 * 18)
        return HostileValue::text(names[pick % 13]);
    return orHostile(HostileValue::text(in.bytes(pick % 8)), in);
}

// A value of tb_info: the edges of every range, texts with control
// characters, or any bytes.
HostileValue infoValue(ByteSource &in)
{
    // The literal is split after \x01 so that b is not read as part of the hex escape.
    static const char *values[] = { "0", "1", "4", "2", "20", "45", "59", "60", "90", "100",
        "119", "120", "121", "100000", "100001", "10000000", "-1", " 30 ", "2147483648", "1e3",
        "科目四", "a\x01" "b", "\n", "" };
    const uint8_t pick = in.byte();
    // Picks below 240 give each of the 24 texts ten times: a pick of 5 gives "45"; higher picks
    // take up to 11 raw bytes.
    if (pick < 24 * 10) {
        const QByteArray text = values[pick % 24];
        // Only the Chinese text is put in the code page; the others are ASCII and go in as
        // written.
        return HostileValue::text(text == "科目四" ? gbk(text.constData()) : text);
    }
    return orHostile(HostileValue::text(in.bytes(pick % 12)), in);
}

// SQLITE_TRANSIENT makes the engine copy the bytes, so the HostileValue may go once bound; text is
// bound as UTF-8 whatever its bytes are, so code-page bytes are stored unchanged.
int bindValue(sqlite3_stmt *stmt, int index, const HostileValue &v)
{
    switch (v.kind) {
    case HostileValue::Null:
        return sqlite3_bind_null(stmt, index);
    case HostileValue::Integer:
        return sqlite3_bind_int64(stmt, index, v.integer);
    case HostileValue::Real:
        return sqlite3_bind_double(stmt, index, v.real);
    case HostileValue::Text:
        return sqlite3_bind_text64(stmt, index, v.bytes.constData(), sqlite3_uint64(v.bytes.size()),
            SQLITE_TRANSIENT, SQLITE_UTF8);
    case HostileValue::Blob:
        return sqlite3_bind_blob64(
            stmt, index, v.bytes.constData(), sqlite3_uint64(v.bytes.size()), SQLITE_TRANSIENT);
    }
    return SQLITE_MISUSE;
}

} // namespace

// The position of a name here is its index in every row vector that bankFromBytes and soundRow
// build.
const QStringList &hostileColumns()
{
    static const QStringList columns { "id", "bigCategory", "testCategory", "testType", "question",
        "optionA", "optionB", "optionC", "optionD", "Answer", "userAnswer", "easyWrong",
        "frequency", "pic", "picName" };
    return columns;
}

// Gives -1 for a name not in the list.
int hostileColumn(const char *name)
{
    return int(hostileColumns().indexOf(QLatin1String(name)));
}

// A row that fits the typed schema: numbers 1, answer "A", no picture, and empty answer, mark and
// picture name.
QVector<HostileValue> soundRow(qint64 id)
{
    QVector<HostileValue> row;
    for (const QString &name : hostileColumns()) {
        if (name == QLatin1String("id") || name == QLatin1String("testCategory")
            || name == QLatin1String("testType") || name == QLatin1String("bigCategory")
            || name == QLatin1String("frequency"))
            row.append(HostileValue::number(name == QLatin1String("id") ? id : 1));
        else if (name == QLatin1String("Answer"))
            row.append(HostileValue::text("A"));
        else if (name == QLatin1String("pic"))
            row.append(HostileValue::null());
        else if (name == QLatin1String("userAnswer") || name == QLatin1String("easyWrong")
            || name == QLatin1String("picName"))
            row.append(HostileValue::text(QByteArray()));
        else
            row.append(HostileValue::text(gbk("机动车在道路上行驶应当怎样？")));
    }
    return row;
}

namespace HostilePicture {

QByteArray jpeg()
{
    // Encoded once per process, so every call and truncated() see the same bytes.
    static const QByteArray bytes = imageBytes("JPEG", QSize(40, 30));
    return bytes;
}

QByteArray png()
{
    static const QByteArray bytes = imageBytes("PNG", QSize(16, 12));
    return bytes;
}

QByteArray truncated()
{
    // The first half of the JPEG, cut off before its end marker.
    return jpeg().left(jpeg().size() / 2);
}

QByteArray notAPicture()
{
    return QByteArrayLiteral("This is not a picture, only a text of some length. ");
}

QByteArray jpegClaiming(int width, int height)
{
    QByteArray bytes = jpeg();
    // The frame header (SOF0) holds the height, then the width, big-endian.
    const qsizetype sof = bytes.indexOf("\xFF\xC0");
    if (sof >= 0 && sof + 9 <= bytes.size()) {
        qToBigEndian(quint16(height), bytes.data() + sof + 5);
        qToBigEndian(quint16(width), bytes.data() + sof + 7);
    }
    return bytes;
}

// The IHDR data is 13 bytes; compression, filter and interlace are left as zero.
QByteArray pngClaiming(int width, int height)
{
    QByteArray header(13, '\0');
    qToBigEndian(quint32(width), header.data());
    qToBigEndian(quint32(height), header.data() + 4);
    header[8] = 8; // bit depth
    header[9] = 2; // colour type: RGB
    // A few rows of zero bytes, deflated: the rest of the picture is missing.
    const QByteArray rows(4096, '\0');
    // qCompress puts a four-byte length before the zlib stream; IDAT takes the zlib stream alone.
    const QByteArray deflated = qCompress(rows).mid(4); // without Qt's length prefix
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header)
        + pngChunk("IDAT", deflated) + pngChunk("IEND", QByteArray());
}

} // namespace HostilePicture

HostileBank bankFromBytes(const uint8_t *data, size_t size, size_t *used)
{
    ByteSource in(data, size);
    HostileBank bank;
    // The low bits choose the schema; the high bits add the other tables
    // (inputs written before there were any have them clear).
    const uint8_t shape = in.byte();
    bank.schema = HostileBank::Schema(shape % 4);
    // Up to 15 rows, with ids 1 to rows passed to the fitting values.
    const int rows = in.byte() % 16;
    for (int r = 0; r < rows; ++r) {
        QVector<HostileValue> row;
        for (int c = 0; c < hostileColumns().size(); ++c)
            row.append(anyValue(c, r + 1, in));
        bank.rows.append(row);
    }
    bank.hasInfo = shape & 0x04;
    bank.hasRecord = shape & 0x08;
    bank.recordUntyped = shape & 0x10;
    bank.otherBanks = shape & 0x20;
    if (bank.hasInfo) {
        const int names = in.byte() % 8;
        for (int i = 0; i < names; ++i)
            bank.info.append({ infoName(in), infoValue(in) });
    }
    if (bank.hasRecord) {
        const int exams = in.byte() % 6;
        for (int e = 1; e <= exams; ++e) {
            // The same id value goes into the exam and its paper questions, so they refer to each
            // other unless orHostile changed it.
            const HostileValue id = orHostile(HostileValue::number(e), in);
            bank.exams.append({ id, orHostile(HostileValue::text("2026-12-13 10:00:00"), in),
                orHostile(HostileValue::number(in.byte() * 20), in),
                orHostile(HostileValue::number(in.byte() % 120), in),
                orHostile(HostileValue::number(100), in),
                orHostile(HostileValue::number(90), in),
                orHostile(HostileValue::number(in.byte() % 2), in),
                orHostile(HostileValue::number(in.byte() % 120), in),
                orHostile(HostileValue::number(45), in) });
            // Up to 7 paper questions for each of up to 5 exams.
            const int paper = in.byte() % 8;
            for (int p = 1; p <= paper; ++p) {
                bank.examQuestions.append({ id, orHostile(HostileValue::number(p), in),
                    orHostile(HostileValue::number(in.byte() % 20), in),
                    orHostile(HostileValue::number(1 + in.byte() % 3), in), answerValue(in),
                    orHostile(HostileValue::number(in.byte() % 2), in) });
            }
        }
        // Up to 15 answer records.
        const int answers = in.byte() % 16;
        for (int a = 1; a <= answers; ++a) {
            static const char *modes[] = { "顺序练习", "随机练习", "全真模拟", "章节练习-随机练习",
                "错题练习", "" };
            bank.answers.append({ orHostile(HostileValue::number(a), in),
                orHostile(HostileValue::text("2026-12-13 09:30:00"), in),
                orHostile(HostileValue::number(in.byte() % 20), in), answerValue(in),
                orHostile(HostileValue::number(in.byte() % 2), in),
                orHostile(HostileValue::text(gbk(modes[in.byte() % 6])), in) });
        }
    }
    // used may be null when the caller does not need the count.
    if (used)
        *used = in.used();
    return bank;
}

namespace {

// Removes and remakes the folder each time, so pictures from an earlier input never remain. Only
// text names get a file; a name holding a slash, ".." or a NUL is skipped, so every file lands
// directly in the folder; a row without a blob gets the sound JPEG.
void writePictureFolder(const QString &bankPath, const HostileBank &bank)
{
    QDir folder(QFileInfo(bankPath).dir().filePath(QStringLiteral("Vestrel驾考图片")));
    folder.removeRecursively();
    QDir().mkpath(folder.path());
    const int nameColumn = hostileColumn("picName");
    const int picColumn = hostileColumn("pic");
    for (const QVector<HostileValue> &row : bank.rows) {
        const HostileValue &name = row.value(nameColumn);
        if (name.kind != HostileValue::Text)
            continue;
        // As the import reads the name: decoded from code page 936.
        const QString fileName = fromCodePage(name.bytes) + QStringLiteral(".JPEG");
        if (fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1String(".."))
            || fileName.contains(QChar(0)))
            continue;
        const HostileValue &pic = row.value(picColumn);
        QFile file(folder.filePath(fileName));
        if (file.open(QIODevice::WriteOnly))
            file.write(pic.kind == HostileValue::Blob ? pic.bytes : HostilePicture::jpeg());
    }
}

// Inserts the rows as they are; a row the engine refuses (a text id in a
// typed key, a key twice) is simply not there.
bool insertRows(sqlite3 *db, const char *table, const QStringList &columns,
    const QVector<QVector<HostileValue>> &rows)
{
    // For tb_info this gives "insert into tb_info (name,value) values (?,?)".
    const QString sql
        = QStringLiteral("insert into %1 (%2) values (%3)")
              .arg(QLatin1String(table), columns.join(QLatin1Char(',')),
                  QStringList(columns.size(), QStringLiteral("?")).join(QLatin1Char(',')));
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK)
        return false;
    for (const QVector<HostileValue> &row : rows) {
        // Bindings are cleared for each row, so a short row leaves its remaining columns null
        // rather than the previous row's values.
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        for (int c = 0; c < columns.size() && c < row.size(); ++c)
            bindValue(stmt, c + 1, row.at(c));
        // The step's result is not checked; false comes back only when the statement cannot be
        // prepared.
        sqlite3_step(stmt);
    }
    sqlite3_finalize(stmt);
    return true;
}

void writeOtherBanks(const QString &path, const HostileBank &bank)
{
    // Both names are removed first, so an input without other banks leaves none behind from an
    // earlier one.
    const QDir folder = QFileInfo(path).dir();
    for (const QString &name : hostileOtherBanks())
        QFile::remove(folder.filePath(name));
    if (!bank.otherBanks)
        return;
    // Copies the bank file as it stands, so it must run after writeBankFile; the second file is
    // 100 repetitions of a text and no database.
    QFile::copy(path, folder.filePath(hostileOtherBanks().at(0)));
    QFile broken(folder.filePath(hostileOtherBanks().at(1)));
    if (broken.open(QIODevice::WriteOnly))
        broken.write(HostilePicture::notAPicture().repeated(100));
}

} // namespace

QStringList hostileOtherBanks()
{
    return { QStringLiteral("second.db"), QStringLiteral("broken.db") };
}

namespace {

bool writeBankFile(const QString &path, const HostileBank &bank)
{
    // Removing the file first makes sqlite3_open create an empty database rather than reuse the
    // previous input's.
    writePictureFolder(path, bank);
    QFile::remove(path);
    sqlite3 *db = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK) {
        // The engine may hand back a handle even when opening fails, and it must still be closed.
        sqlite3_close(db);
        return false;
    }
    const char *schema = nullptr;
    QStringList columns = hostileColumns();
    switch (bank.schema) {
    case HostileBank::Schema::Program:
        schema = "create table tb_test (id INTEGER PRIMARY KEY, bigCategory INTEGER,"
                 " testCategory INTEGER, testType INTEGER, question TEXT, optionA TEXT,"
                 " optionB TEXT, optionC TEXT, optionD TEXT, Answer TEXT, userAnswer TEXT,"
                 " easyWrong TEXT, frequency INTEGER, pic BLOB, picName TEXT)";
        break;
    case HostileBank::Schema::Untyped:
        schema = "create table tb_test (id, bigCategory, testCategory, testType, question,"
                 " optionA, optionB, optionC, optionD, Answer, userAnswer, easyWrong,"
                 " frequency, pic, picName)";
        break;
    case HostileBank::Schema::MissingColumns:
        schema = "create table tb_test (id INTEGER PRIMARY KEY, bigCategory INTEGER,"
                 " testCategory INTEGER, testType INTEGER, question TEXT, optionA TEXT,"
                 " optionB TEXT, optionC TEXT, optionD TEXT, userAnswer TEXT, easyWrong TEXT,"
                 " frequency INTEGER, picName TEXT)";
        // This schema lacks Answer and pic, so they go from the column list too.
        columns.removeAll(QStringLiteral("Answer"));
        columns.removeAll(QStringLiteral("pic"));
        break;
    case HostileBank::Schema::NoTable:
        schema = "create table questions (id INTEGER PRIMARY KEY, text TEXT)";
        // With no columns the rows are not inserted, and the questions table stays empty.
        columns.clear();
        break;
    }
    bool ok = sqlite3_exec(db, schema, nullptr, nullptr, nullptr) == SQLITE_OK;
    // All inserts share one transaction; commit runs even after a failure, so what was inserted
    // before it stays.
    sqlite3_exec(db, "begin", nullptr, nullptr, nullptr);
    if (ok && !columns.isEmpty()) {
        QVector<QVector<HostileValue>> rows;
        for (const QVector<HostileValue> &row : bank.rows) {
            QVector<HostileValue> kept;
            // Keeps only the values of the schema's columns, in order, so each kept row lines up
            // with columns.
            for (int c = 0; c < hostileColumns().size() && c < row.size(); ++c) {
                if (columns.contains(hostileColumns().at(c)))
                    kept.append(row.at(c));
            }
            rows.append(kept);
        }
        ok = insertRows(db, "tb_test", columns, rows);
    }
    if (ok && bank.hasInfo) {
        ok = sqlite3_exec(db, "create table tb_info (name TEXT PRIMARY KEY, value TEXT)", nullptr,
                 nullptr, nullptr)
                == SQLITE_OK
            && insertRows(db, "tb_info", { "name", "value" }, bank.info);
    }
    if (ok && bank.hasRecord) {
        const char *typed = "create table tb_answer (id INTEGER PRIMARY KEY, answeredAt TEXT,"
                            " questionId INTEGER, answer TEXT, isRight INTEGER, mode TEXT);"
                            "create table tb_exam (id INTEGER PRIMARY KEY, startedAt TEXT,"
                            " secondsUsed INTEGER, score INTEGER, points INTEGER,"
                            " passMark INTEGER, passed INTEGER, questions INTEGER,"
                            " minutes INTEGER);"
                            "create table tb_examquestion (examId INTEGER, position INTEGER,"
                            " questionId INTEGER, points INTEGER, answer TEXT,"
                            " isRight INTEGER, PRIMARY KEY (examId, position))";
        const char *untyped = "create table tb_answer (id, answeredAt, questionId, answer,"
                              " isRight, mode);"
                              "create table tb_exam (id, startedAt, secondsUsed, score, points,"
                              " passMark, passed, questions, minutes);"
                              "create table tb_examquestion (examId, position, questionId,"
                              " points, answer, isRight)";
        // The chain stops at the first failing step, leaving the later tables empty or missing.
        ok = sqlite3_exec(db, bank.recordUntyped ? untyped : typed, nullptr, nullptr, nullptr)
                == SQLITE_OK
            && insertRows(db, "tb_answer",
                { "id", "answeredAt", "questionId", "answer", "isRight", "mode" }, bank.answers)
            && insertRows(db, "tb_exam",
                { "id", "startedAt", "secondsUsed", "score", "points", "passMark", "passed",
                    "questions", "minutes" },
                bank.exams)
            && insertRows(db, "tb_examquestion",
                { "examId", "position", "questionId", "points", "answer", "isRight" },
                bank.examQuestions);
    }
    sqlite3_exec(db, "commit", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return ok;
}

} // namespace

// The extra banks are written, or removed, even when the bank file fails; the result is the bank
// file's alone.
bool writeHostileBank(const QString &path, const HostileBank &bank)
{
    const bool ok = writeBankFile(path, bank);
    writeOtherBanks(path, bank);
    return ok;
}

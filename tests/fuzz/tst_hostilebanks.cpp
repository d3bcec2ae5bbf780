// Hostile and broken banks: the program started, driven and ended over banks
// that hold what no honest tool writes. Nothing may crash or hang, and every
// failure is an error box that says what went wrong. The rows built here name
// each kind of damage; the fuzz target's seeds and every input it ever found
// a fault with (corpus/, regressions/) are replayed as rows as well.
#include "hostilebank.h"
#include "hostiledrive.h"

#include "app/application.h"
#include "core/randomdraw.h"
#include "testbank.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <sqlite3.h>

// Registers HostileBank with Qt's meta-type system, so that QTest::addColumn<HostileBank> and
// QFETCH can carry a whole bank as one data cell.
Q_DECLARE_METATYPE(HostileBank)

namespace {

// Every action of the driver once (the picture import after the timed
// advance, then moves over what it stored; the progress window closed and
// its exam's wrong questions practised, a search closed and one practised,
// a bank switched to and the switch cancelled), with an exam handed in at
// the end.
const QByteArray kEveryAction
    = QByteArray::fromHex("05 00 01 0200 0204 03 04 0d 06 00 0700 0881 0900 0a03 0b00 0b03 0c07 0f"
                          "1001 1083 101b00 101101 1008 108a"
                          "0e 00 01 0202 0301 04 0205 05");

// Builds a bank of thirty question rows under the given schema: the given first row, then sound
// rows with ids 2 to 30. Every other field of the bank keeps its default.
HostileBank withFirstRow(HostileBank::Schema schema, const QVector<HostileValue> &first)
{
    HostileBank bank;
    bank.schema = schema;
    bank.rows.append(first);
    // The ids start at 2 so that they do not repeat the first row's id. Every caller here starts
    // from soundRow(1) or sets column 0 to 1.
    for (int id = 2; id <= 30; ++id)
        bank.rows.append(soundRow(id));
    return bank;
}

// A sound first question with one column replaced.
HostileBank firstRowWith(const char *column, const HostileValue &value,
    HostileBank::Schema schema = HostileBank::Schema::Program)
{
    // hostileColumn turns the column name into its index in the row. The row starts as
    // soundRow(1), so only the named column differs from a sound first question.
    QVector<HostileValue> row = soundRow(1);
    row[hostileColumn(column)] = value;
    return withFirstRow(schema, row);
}

// The first question gets testCategory 2 and the given bytes as its pic blob. The rows built with
// it name the picture error box they expect, for example "Picture could not be read" for a
// truncated file.
HostileBank pictureQuestion(const QByteArray &picture)
{
    QVector<HostileValue> row = soundRow(1);
    row[hostileColumn("testCategory")] = HostileValue::number(2);
    row[hostileColumn("pic")] = HostileValue::blob(picture);
    return withFirstRow(HostileBank::Schema::Program, row);
}

// Every column of the first row holds the same value, except column 0, which is set to 1. For
// example, everyColumn(V::null(), S::Program) gives a first row of NULLs with id 1, followed by 29
// sound rows.
HostileBank everyColumn(const HostileValue &value, HostileBank::Schema schema)
{
    QVector<HostileValue> row(hostileColumns().size(), value);
    row[0] = HostileValue::number(1);
    return withFirstRow(schema, row);
}

// Runs statements on a written bank, outside the program.
bool rewriteBank(const QString &path, const QString &statements)
{
    // sqlite3_close is called whether or not the open succeeded. SQLite allocates a handle even on
    // a failed open, and closing a null handle does nothing.
    sqlite3 *db = nullptr;
    // The exec runs only after a successful open. sqlite3_exec runs semicolon-separated statements
    // in order and stops at the first failing one, so ok is true only when every statement ran.
    const bool ok = sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK
        && sqlite3_exec(db, statements.toUtf8().constData(), nullptr, nullptr, nullptr)
            == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

} // namespace

// Two data-driven tests. One drives each built bank, whose damage is named by its row, with the
// fixed kEveryAction bytes. The other replays stored fuzz inputs, each of which carries both its
// bank and its actions.
class TestHostileBanks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void builtBanks_data();
    void builtBanks();
    void fuzzInputs_data();
    void fuzzInputs();
};

void TestHostileBanks::initTestCase()
{
    // Runs once before all rows, not once per drive.
    applySkin();
}

// Each row gives a bank, a text that must appear in some error box (empty means no box is
// required), and SQL statements to run on the bank after it is written and before the drive.
void TestHostileBanks::builtBanks_data()
{
    using S = HostileBank::Schema;
    using V = HostileValue;
    QTest::addColumn<HostileBank>("bank");
    QTest::addColumn<QString>("expected"); // in one of the error boxes; empty: no box needed
    QTest::addColumn<QString>("setup"); // statements run on the bank once it is written

    HostileBank textIds;
    // The Untyped schema lets the id column hold text. The four rows get text ids, one of them
    // SQL-like and one empty.
    textIds.schema = S::Untyped;
    for (const char *id : { "1", "abc", "1 or 1=1", "" })
        textIds.rows.append(QVector<HostileValue> { V::text(id) } + soundRow(0).mid(1));
    QTest::newRow("ids that are text") << textIds << QString() << QString();

    HostileBank oddIds;
    // These ids are out of order, with 1 last, and include zero, a negative id and the two qint64
    // extremes (the low one plus 1).
    for (qint64 id : { qint64(-5), qint64(0), std::numeric_limits<qint64>::max(),
             std::numeric_limits<qint64>::min() + 1, qint64(903), qint64(1) })
        oddIds.rows.append(soundRow(id));
    QTest::newRow("negative and huge ids") << oddIds << QString() << QString();

    // The two-byte pair repeated 512 * 1024 times gives 1,048,576 bytes, that is 1 MiB of question
    // text.
    QTest::newRow("a question of 1 MB")
        << firstRowWith("question", V::text(QByteArray("\xBB\xFA", 2).repeated(512 * 1024)))
        << QString() << QString();
    QTest::newRow("an answer of 1 MB")
        << firstRowWith("Answer", V::text(QByteArray("A").repeated(1024 * 1024))) << QString()
        << QString();
    // The explicit length of 6 keeps the embedded NUL bytes. Built from the bare pointer, the
    // QByteArray would stop at the first NUL and hold only "ab".
    QTest::newRow("NUL bytes in texts")
        << firstRowWith("question", V::text(QByteArray("ab\0cd\0", 6))) << QString() << QString();
    QTest::newRow("an answer with a NUL byte")
        << firstRowWith("Answer", V::text(QByteArray("A\0", 2))) << QString() << QString();
    QTest::newRow("bytes that are no code page 936")
        << firstRowWith("question", V::text(QByteArray("\x81\xFF\x80\xFE", 4))) << QString()
        << QString();
    // No box is expected here. The row passes if the drive does not crash and every box it shows
    // is clear.
    QTest::newRow("a picture name that leaves the folder")
        << firstRowWith("picName", V::text("../../etc/passwd")) << QString() << QString();
    QTest::newRow("real numbers everywhere")
        << everyColumn(V::realNumber(-1e308), S::Program) << QString() << QString();
    // Every column, the id aside, is a blob that is not a picture, and the table has no declared
    // types. Some box must mention "Not a Blob field".
    QTest::newRow("blobs everywhere, untyped")
        << everyColumn(V::blob(HostilePicture::notAPicture()), S::Untyped) << "Not a Blob field"
        << QString();
    QTest::newRow("NULL everywhere")
        << everyColumn(V::null(), S::Program) << QString() << QString();
    QTest::newRow("kind and answer kind out of range")
        << firstRowWith("testType", V::number(std::numeric_limits<qint64>::min())) << QString()
        << QString();

    QTest::newRow("a truncated picture")
        << pictureQuestion(HostilePicture::truncated()) << "Picture could not be read" << QString();
    QTest::newRow("bytes that are no picture") << pictureQuestion(HostilePicture::notAPicture())
                                               << "Picture could not be read" << QString();
    // The 60000 x 60000 JPEG must be refused by size, with both numbers in the message. The 65535
    // x 65535 JPEG in the next row must instead give the generic read failure.
    QTest::newRow("a JPEG claiming 60000 x 60000")
        << pictureQuestion(HostilePicture::jpegClaiming(60000, 60000))
        << "Picture too large: 60000 x 60000 pixels" << QString();
    QTest::newRow("a JPEG claiming more than its decoder takes")
        << pictureQuestion(HostilePicture::jpegClaiming(65535, 65535))
        << "Picture could not be read" << QString();
    // The match uses contains, so "Picture too large" without sizes accepts any size suffix.
    QTest::newRow("a PNG claiming 100000 x 100000")
        << pictureQuestion(HostilePicture::pngClaiming(100000, 100000)) << "Picture too large"
        << QString();
    // This row requires no box, only that the drive survives and that any box it shows is clear.
    QTest::newRow("a PNG of 2800 x 2800 without its data")
        << pictureQuestion(HostilePicture::pngClaiming(2800, 2800)) << QString() << QString();
    QTest::newRow("a JPEG of 100000 near-empty scans")
        << pictureQuestion(progressiveJpegBytes(QSize(1200, 900), 100000))
        << "Picture too costly to decode: 100000 scans over 1200 x 900 pixels" << QString();
    QTest::newRow("a PNG claiming no size") << pictureQuestion(HostilePicture::pngClaiming(0, 0))
                                            << "Picture could not be read" << QString();

    HostileBank missing;
    // The missing Answer column must be reported by name in an error box.
    missing.schema = S::MissingColumns;
    missing.rows.append(soundRow(1));
    QTest::newRow("no Answer and no pic column")
        << missing << "Field not found in dataset: Answer" << QString();
    HostileBank noTable;
    noTable.schema = S::NoTable;
    QTest::newRow("no tb_test") << noTable << "no such table: tb_test" << QString();
    // A default HostileBank has no rows, which this row names as an empty tb_test.
    QTest::newRow("an empty tb_test") << HostileBank() << QString() << QString();

    // The question is replaced with its own value, so this is a sound first question. The same
    // call spells the sound bank further down.
    HostileBank rules = firstRowWith("question", soundRow(1).at(hostileColumn("question")));
    rules.hasInfo = true;
    // Each name/value pair becomes a text row in the info table. The title holds a control byte
    // and a newline, and the pass score and the three exam counts are zero.
    for (const auto &[name, value] :
        { std::pair { "title", QByteArray("a\x01\nb") }, std::pair { "examMinutes", QByteArray("120") },
            std::pair { "passScore", QByteArray("0") }, std::pair { "examTrueFalse", QByteArray("0") },
            std::pair { "examChoice", QByteArray("0") }, std::pair { "examMultiple", QByteArray("0") },
            std::pair { "pointsChoice", QByteArray("100") } })
        rules.info.append({ V::text(name), V::text(value) });
    // A final info row with a NULL name and a blob value.
    rules.info.append({ V::null(), V::blob(HostilePicture::notAPicture()) });
    QTest::newRow("rules at their edges and beyond") << rules << QString() << QString();

    // The same questions, without the info table and with the record tables.
    HostileBank record = rules;
    record.hasInfo = false;
    record.hasRecord = true;
    // Five exam ids of mixed storage types: two numbers, text, NULL and the largest qint64.
    for (const V &id : { V::number(1), V::number(-1), V::text("x"), V::null(),
             V::number(std::numeric_limits<qint64>::max()) }) {
        // One exam row of nine mismatched values for each id.
        record.exams.append({ id, V::text("not a time"), V::number(std::numeric_limits<qint64>::min()),
            V::realNumber(1e300), V::number(0), V::number(-5), V::text("yes"), V::blob("q"),
            V::number(100000) });
        // Three question rows for each id, 15 in all. Their second value is the position modulo
        // 40: 1 gives 1, 2 gives 2, and 1 << 40 (1099511627776) gives 16.
        for (qint64 position : { qint64(1), qint64(2), qint64(1) << 40 })
            record.examQuestions.append({ id, V::number(position), V::number(position % 40),
                V::number(std::numeric_limits<qint64>::max()), V::text("Z"), V::number(7) });
        // One answer row for each id, holding NULL, SQL-like text, a blob, a real number and two
        // raw bytes.
        record.answers.append({ id, V::null(), V::text("1 or 1=1"), V::blob("A"), V::realNumber(0.5),
            V::text(QByteArray("\xFF\xFE", 2)) });
    }
    QTest::newRow("a record of every type") << record << QString() << QString();
    // Repeats the record with untyped record tables and other banks beside it. builtBanks then
    // expects "second.db" among the banks reached only in this row.
    record.recordUntyped = true;
    record.otherBanks = true;
    QTest::newRow("an untyped record, banks beside it") << record << QString() << QString();

    // Writes the bank takes and forgets, or cannot take: no answer may be
    // marked on the card unless the bank holds it.
    const HostileBank sound = firstRowWith("question", soundRow(1).at(hostileColumn("question")));
    // The setup deletes question 1 after the bank is written. Any answer the card then shows for
    // that question would be reported as unstored.
    QTest::newRow("the first question missing")
        << sound << QString() << "delete from tb_test where id=1";
    // raise(ignore) inside a BEFORE UPDATE trigger makes every update change no row and report no
    // error. The program must notice this itself and say so.
    QTest::newRow("a trigger that ignores every update")
        << sound << "No row changed where exactly one was due"
        << "create trigger keep before update on tb_test begin select raise(ignore); end";
    // The table is renamed and a view takes its name, so reads still work but every write to
    // tb_test fails.
    QTest::newRow("tb_test a view over the questions")
        << sound << "cannot modify tb_test because it is a view"
        << "alter table tb_test rename to questions;"
           " create view tb_test as select * from questions";
}

// Order matters here: write the bank, run the setup SQL on the file, seed the draws with 1, then
// drive every action once.
void TestHostileBanks::builtBanks()
{
    QFETCH(HostileBank, bank);
    QFETCH(QString, expected);
    QFETCH(QString, setup);
    BankDir dir;
    QVERIFY(writeHostileBank(dir.bankPath(), bank));
    if (!setup.isEmpty())
        QVERIFY(rewriteBank(dir.bankPath(), setup));
    seedQuestionDraws(1);
    const DriveReport report = driveProgram(
        reinterpret_cast<const uint8_t *>(kEveryAction.constData()), size_t(kEveryAction.size()));
    // Every box shown must pass isClearError. A failure prints the offending text.
    for (const QString &error : report.errors)
        QVERIFY2(isClearError(error), qPrintable(error));
    // No answer may be marked without being stored. The unstored ones are listed, joined by " | ".
    QVERIFY2(report.unstored.isEmpty(), qPrintable(report.unstored.join(QLatin1String(" | "))));
    // On a bank the program can open, every window of the side buttons is
    // worked in, and the switch reaches the bank beside it.
    if (bank.hasRecord) {
        // These checks run only for rows whose bank has a record, that is the two record rows.
        for (const char *window : { "FrmHistory", "FrmSearch", "FrmQHTK" })
            QVERIFY2(report.reached.contains(window), qPrintable(report.reached.join(' ')));
        // The switch must reach second.db exactly when the row placed other banks beside the bank.
        QCOMPARE(report.reached.contains("second.db"), bank.otherBanks);
    }
    if (!expected.isEmpty()) {
        // At least one box must contain the expected text. A failure prints all boxes.
        QVERIFY2(std::any_of(report.errors.cbegin(), report.errors.cend(),
                     [&](const QString &e) { return e.contains(expected); }),
            qPrintable(report.errors.join(QLatin1String(" | "))));
    }
}

// Turns every file in corpus/ and regressions/, in name order, into a row named "folder/file". A
// file that cannot be opened is skipped, and a missing folder adds no rows.
void TestHostileBanks::fuzzInputs_data()
{
    QTest::addColumn<QByteArray>("input");
    for (const char *folder : { "corpus", "regressions" }) {
        const QDir dir(QStringLiteral(DRV_SOURCE_DIR "/tests/fuzz/") + QLatin1String(folder));
        for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
            QFile file(dir.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                QTest::addRow("%s/%s", folder, qPrintable(name)) << file.readAll();
        }
    }
}

void TestHostileBanks::fuzzInputs()
{
    QFETCH(QByteArray, input);
    BankDir dir;
    const auto *data = reinterpret_cast<const uint8_t *>(input.constData());
    size_t used = 0;
    // bankFromBytes builds the bank from a leading part of the input and reports in used how many
    // bytes it took. The bytes after that drive the program.
    const HostileBank bank = bankFromBytes(data, size_t(input.size()), &used);
    QVERIFY(writeHostileBank(dir.bankPath(), bank));
    seedQuestionDraws(1);
    // The drive starts at data + used. For example, a 40-byte input whose bank takes 25 bytes
    // leaves 15 action bytes.
    const DriveReport report = driveProgram(data + used, size_t(input.size()) - used);
    for (const QString &error : report.errors)
        QVERIFY2(isClearError(error), qPrintable(error));
    QVERIFY2(report.unstored.isEmpty(), qPrintable(report.unstored.join(QLatin1String(" | "))));
}

QTEST_MAIN(TestHostileBanks)
#include "tst_hostilebanks.moc"

// The picture import: the window's button and the routine it shares with the
// drvbank tool, on small banks with real picture files and on the real bank.
#include "app/application.h"
#include "bank/bankerror.h"
#include "core/pictureimport.h"
#include "files.h"
#include "program.h"
#include "testbank.h"
#include "windows/import/ImportPicFrm.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <sys/stat.h>

namespace {

// Marker bytes are put in every picture row before the import. A row that still holds them
// afterwards was never written.
const QString kOldPicture = QStringLiteral("old picture bytes");

// A bank of n questions where every third one names a picture P000k, each
// holding kOldPicture, and the folder Vestrel驾考图片 beside it with a distinct
// real JPEG for each name. Returns the ids that name a picture, in bank order.
QVector<int> prepareBankAndPictures(const BankDir &dir, int n)
{
    QVector<QuestionRow> rows = sampleRows(n);
    QVector<int> ids;
    for (QuestionRow &row : rows) {
        // Rows with a non-empty picture name get the marker and have their id recorded. Rows with
        // an empty or absent name stay as sampleRows made them.
        if (!row.picName.toString().isEmpty()) {
            row.pic = kOldPicture.toLatin1();
            ids << row.id;
        }
    }
    createBank(dir.path(), rows);
    QDir(dir.path()).mkdir(QStringLiteral("Vestrel驾考图片"));
    for (int id : ids) {
        // A name is P plus the id padded to four digits: id 3 gives P0003 and id 12 gives P0012.
        QFile file(pictureFilePath(pictureFolder(), QString("P%1").arg(id, 4, 10, QChar('0'))));
        file.open(QIODevice::WriteOnly);
        // A width of 40 + id and a hue of id * 11 mod 360 make each file's bytes different (id 3
        // gives 43x30 at hue 33). A picture stored under the wrong question then fails the byte
        // comparison.
        file.write(jpegBytes(QSize(40 + id, 30), QColor::fromHsv(id * 11 % 360, 180, 220)));
    }
    return ids;
}

QByteArray storedPicture(const QString &bankPath, int id)
{
    // A NULL pic converts to an empty byte array here. Tests that must tell NULL from empty
    // therefore query bankValue directly and use isNull.
    return bankValue(bankPath, QString("select pic from tb_test where id=%1").arg(id))
        .toByteArray();
}

QString pictureFileOf(int id)
{
    // Uses the same naming as prepareBankAndPictures, so a test can find, remove or rename a
    // question's file.
    return pictureFilePath(pictureFolder(), QString("P%1").arg(id, 4, 10, QChar('0')));
}

// drvbank import of the questions 1 to 3 of sampleRows(3) (question 3 names
// P0003) with the picture folder: its complaint, empty when it succeeded.
QString drvbankImportComplaint(const QString &folder, const QString &bank)
{
    // The CSV is written beside the bank that drvbank is told to build.
    const QString rows = QDir(QFileInfo(bank).dir()).filePath("rows.csv");
    writeFile(rows,
        "chapter,kind,question,optionA,optionB,optionC,optionD,answer,frequency,picture\n"
        "1,choice,一,甲,乙,丙,丁,A,1,\n"
        "2,truefalse,二,,,,,错,1,\n"
        "3,choice,三,甲,乙,丙,丁,C,1,P0003\n");
    QProcess process;
    process.start(DRVBANK_EXE, { "import", rows, "--pictures", folder, "-o", bank });
    // After 60 seconds this gives up with a message, so a tool stuck on a FIFO or a device fails
    // the comparison instead of hanging the test.
    if (!process.waitForFinished(60000))
        return "drvbank did not finish";
    const QString err = QString::fromUtf8(process.readAllStandardError());
    // A zero exit counts as success only when stderr is empty; any output there becomes the
    // complaint.
    if (process.exitCode() == 0)
        return err.isEmpty() ? QString() : "exit 0, yet: " + err;
    // The row's line and column, a Chinese word, then the window's own words.
    const QString line = err.section('\n', 0, 0);
    const QString lead = rows + ":4: picture: 图片文件不能用 (";
    // An error of any other shape is returned whole, so the caller's comparison prints it.
    if (!line.startsWith(lead) || !line.endsWith(')'))
        return line;
    // Keeps only the text inside the parentheses, which the caller compares with the window's own
    // error.
    return line.mid(lead.size()).chopped(1);
}

} // namespace

// Each test builds its own bank first. The program is started only by the first click, after the
// bank and pictures are in place.
class TestPictureImport : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void storesEveryPictureByteForByte();
    void secondRunStoresTheSame();
    void missingFileAtTenthRowKeepsTheFirstNine();
    void zeroByteFileIsRefused();
    void otherExtensionsAreNotFound_data();
    void otherExtensionsAreNotFound();
    void absentOrEmptyNamesAreUntouched();
    void namesLeavingTheFolderAreRefused_data();
    void namesLeavingTheFolderAreRefused();
    void nameWithAnIncompleteCharacterIsRefused();
    void onlyPictureFilesAreRead_data();
    void onlyPictureFilesAreRead();
    void noPictureNamesCountsZero();
    void missingBankStoresNothing();
    void realBankPicturesRestored();

private:
    void clickImport();
    BankDir *m_dir = nullptr;
    // Collects what the program reports, split into errors and plain messages.
    MessageLog *m_log = nullptr;
};

void TestPictureImport::init()
{
    m_dir = new BankDir;
    m_log = new MessageLog;
}

void TestPictureImport::cleanup()
{
    stopProgram();
    delete m_log;
    delete m_dir;
}

// Starts the program in the bank's folder and presses "开始导入".
void TestPictureImport::clickImport()
{
    // The program is started at most once per test, so a second click reuses the running window.
    if (!FrmImportPic)
        startProgram();
    // Cleared so the checks see only what this click reported.
    m_log->clear();
    // QAbstractButton::click emits its signal at once, so the import has run by the time this
    // returns.
    FrmImportPic->btnImport->click();
}

void TestPictureImport::storesEveryPictureByteForByte()
{
    const QVector<int> ids = prepareBankAndPictures(*m_dir, 40);
    // Every third row of 40 is a picture row: ids 3, 6, ..., 39, which makes 13.
    QCOMPARE(ids.size(), 13);
    clickImport();
    QCOMPARE(m_log->errors, QStringList());
    QCOMPARE(m_log->messages, QStringList { "成功导入图片数量:13" });
    // Rows without a picture name must keep a NULL pic. This is checked with isNull, since
    // storedPicture cannot tell NULL from empty.
    for (int id = 1; id <= 40; ++id) {
        if (ids.contains(id))
            QCOMPARE(storedPicture(m_dir->bankPath(), id), fileBytes(pictureFileOf(id)));
        else
            QVERIFY(
                bankValue(m_dir->bankPath(), QString("select pic from tb_test where id=%1").arg(id))
                    .isNull());
    }
}

void TestPictureImport::secondRunStoresTheSame()
{
    const QVector<int> ids = prepareBankAndPictures(*m_dir, 30);
    clickImport();
    // Importing again over pictures already stored must report the same count and leave the same
    // bytes.
    const QStringList first = m_log->messages;
    clickImport();
    QCOMPARE(m_log->errors, QStringList());
    QCOMPARE(m_log->messages, first);
    QCOMPARE(m_log->messages, QStringList { "成功导入图片数量:10" });
    for (int id : ids)
        QCOMPARE(storedPicture(m_dir->bankPath(), id), fileBytes(pictureFileOf(id)));
}

void TestPictureImport::missingFileAtTenthRowKeepsTheFirstNine()
{
    const QVector<int> ids = prepareBankAndPictures(*m_dir, 36);
    // 36 rows give 12 picture ids, and ids.at(9) is the tenth of them, id 30.
    QCOMPARE(ids.size(), 12);
    const QString missing = pictureFileOf(ids.at(9));
    QVERIFY(QFile::remove(missing));
    clickImport();
    // A failed import reports no count at all.
    QCOMPARE(m_log->messages, QStringList());
    QCOMPARE(m_log->errors.size(), 1);
    QVERIFY2(
        m_log->errors.first().contains("\"" + missing + "\""), qPrintable(m_log->errors.first()));
    // The nine rows before the missing file keep their new pictures, while the tenth row and those
    // after it still hold the marker. The import stops at the first failure and does not undo the
    // writes made before it.
    for (int i = 0; i < 9; ++i)
        QCOMPARE(storedPicture(m_dir->bankPath(), ids.at(i)), fileBytes(pictureFileOf(ids.at(i))));
    for (int i = 9; i < ids.size(); ++i)
        QCOMPARE(storedPicture(m_dir->bankPath(), ids.at(i)), kOldPicture.toLatin1());
}

void TestPictureImport::zeroByteFileIsRefused()
{
    const QVector<int> ids = prepareBankAndPictures(*m_dir, 15);
    // Of the five ids from 15 rows, the third one's picture file is truncated to zero bytes.
    QFile empty(pictureFileOf(ids.at(2)));
    QVERIFY(empty.open(QIODevice::WriteOnly | QIODevice::Truncate));
    empty.close();
    clickImport();
    QCOMPARE(m_log->messages, QStringList());
    QCOMPARE(m_log->errors.size(), 1);
    QVERIFY(m_log->errors.first().contains(empty.fileName()));
    QVERIFY(m_log->errors.first().contains("empty"));
    // The picture before the empty file is stored, and the empty file's row keeps the marker.
    QCOMPARE(storedPicture(m_dir->bankPath(), ids.at(1)), fileBytes(pictureFileOf(ids.at(1))));
    QCOMPARE(storedPicture(m_dir->bankPath(), ids.at(2)), kOldPicture.toLatin1());
}

void TestPictureImport::otherExtensionsAreNotFound_data()
{
    QTest::addColumn<QString>("extension");
    QTest::newRow("lower-case .jpg") << ".jpg";
    QTest::newRow("upper-case .JPG") << ".JPG";
    QTest::newRow("lower-case .jpeg") << ".jpeg";
    // Only the exact upper-case .JPEG is looked for; every other spelling counts as missing.
    QTest::newRow("no extension") << "";
}

void TestPictureImport::otherExtensionsAreNotFound()
{
    QFETCH(QString, extension);
    const QVector<int> ids = prepareBankAndPictures(*m_dir, 3);
    QCOMPARE(ids, QVector<int> { 3 });
    const QString jpeg = pictureFileOf(3);
    QString other = jpeg;
    // Drops the five characters of ".JPEG" so that the extension under test can take their place.
    other.chop(5);
    QVERIFY(QFile::rename(jpeg, other + extension));
    clickImport();
    QCOMPARE(m_log->messages, QStringList());
    QCOMPARE(m_log->errors.size(), 1);
    // The error names the .JPEG path that was looked for, not the file that is actually there.
    QVERIFY(m_log->errors.first().contains("\"" + jpeg + "\""));
    QCOMPARE(storedPicture(m_dir->bankPath(), 3), kOldPicture.toLatin1());
}

void TestPictureImport::absentOrEmptyNamesAreUntouched()
{
    QVector<QuestionRow> rows = sampleRows(4);
    // Row 1 has an absent name but a picture, row 2 an empty name, row 3 a real name, and row 4 an
    // absent name and no picture.
    rows[0].picName = QVariant(); // absent
    rows[0].pic = "kept-null";
    rows[1].picName = QString(); // empty
    rows[1].pic = "kept-empty";
    rows[2].picName = QString("P0003");
    rows[3].picName = QVariant();
    rows[3].pic = QByteArray();
    createBank(m_dir->path(), rows);
    QDir(m_dir->path()).mkdir("Vestrel驾考图片");
    // A file that an empty name would reach, to show it is never read.
    for (const QString &name : { QString(), QString("P0003") }) {
        QFile file(pictureFilePath(pictureFolder(), name));
        file.open(QIODevice::WriteOnly);
        file.write(jpegBytes());
    }
    clickImport();
    QCOMPARE(m_log->errors, QStringList());
    // Only P0003 counts.
    QCOMPARE(m_log->messages, QStringList { "成功导入图片数量:1" });
    QCOMPARE(storedPicture(m_dir->bankPath(), 1), QByteArray("kept-null"));
    QCOMPARE(storedPicture(m_dir->bankPath(), 2), QByteArray("kept-empty"));
    QCOMPARE(storedPicture(m_dir->bankPath(), 3), jpegBytes());
    // Row 4's NULL stays NULL; no empty picture is written in its place.
    QVERIFY(bankValue(m_dir->bankPath(), "select pic from tb_test where id=4").isNull());
}

void TestPictureImport::namesLeavingTheFolderAreRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("parent folder") << "../outside";
    QTest::newRow("sub-folder") << "sub/inside";
    QTest::newRow("absolute path") << "/tmp/outside";
    QTest::newRow("backslash") << "..\\outside";
    QTest::newRow("dots only") << "..";
}

void TestPictureImport::namesLeavingTheFolderAreRefused()
{
    QFETCH(QString, name);
    // 12 rows give ids 3 to 12 in steps of three, and the bad name goes on id 12.
    const QVector<int> ids = prepareBankAndPictures(*m_dir, 12);
    // The bad name comes last, so that a routine checking late would already
    // have stored the others.
    bankExec(m_dir->bankPath(),
        QString("update tb_test set picName='%1' where id=%2").arg(name).arg(ids.last()));
    // A real picture where the name points, so that only the check refuses it.
    QDir(m_dir->path()).mkpath("Vestrel驾考图片/sub");
    QFile target(pictureFilePath(pictureFolder(), name));
    // Some names give a path that cannot be created. The test goes on anyway, since the name must
    // be refused either way.
    if (target.open(QIODevice::WriteOnly))
        target.write(jpegBytes());
    target.close();
    clickImport();
    QCOMPARE(m_log->messages, QStringList());
    QCOMPARE(m_log->errors.size(), 1);
    // The error quotes the offending name as it is stored.
    QVERIFY2(m_log->errors.first().contains("\"" + name + "\""), qPrintable(m_log->errors.first()));
    // Every row keeps the marker, including the rows before the bad name, so names are checked
    // before anything is stored.
    for (int id : ids)
        QCOMPARE(storedPicture(m_dir->bankPath(), id), kOldPicture.toLatin1());
}

// A name whose last byte begins a code page 936 character that never comes
// would read as the name without it: another file, which is there.
void TestPictureImport::nameWithAnIncompleteCharacterIsRefused()
{
    const QVector<int> ids = prepareBankAndPictures(*m_dir, 12);
    // The name is the first picture name, P0003, as raw bytes followed by one more byte, 0x81. It
    // is cast to text and put on the last question.
    bankExec(m_dir->bankPath(),
        QString("update tb_test set picName=cast(x'%1' as text) where id=%2")
            .arg(QString::fromLatin1(
                     QString("P%1").arg(ids.first(), 4, 10, QChar('0')).toLatin1().toHex())
                + "81")
            .arg(ids.last()));
    clickImport();
    QCOMPARE(m_log->messages, QStringList());
    QCOMPARE(m_log->errors.size(), 1);
    // The error names the question and says that its name is not valid code page 936 text.
    QVERIFY2(m_log->errors.first().contains(QString("Question %1: ").arg(ids.last())),
        qPrintable(m_log->errors.first()));
    QVERIFY2(m_log->errors.first().contains("not valid code page 936 text"),
        qPrintable(m_log->errors.first()));
    for (int id : ids)
        QCOMPARE(storedPicture(m_dir->bankPath(), id), kOldPicture.toLatin1());
}

void TestPictureImport::onlyPictureFilesAreRead_data()
{
    // What stands in the picture folder under question 3's name, P0003.JPEG.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("refusal"); // empty: stored
    QTest::newRow("a FIFO") << "fifo"
                            << "is a FIFO, not a picture file";
    QTest::newRow("a folder") << "folder"
                              << "is a folder, not a picture file";
    // A link to a device is refused as outside the folder, with the same words as a link to a
    // picture outside it.
    QTest::newRow("a link to a device") << "/dev/zero"
                                        << "outside the picture folder";
    QTest::newRow("a link to a picture outside the folder") << "../outside.JPEG"
                                                            << "outside the picture folder";
    QTest::newRow("a link to nothing") << "missing.JPEG"
                                       << "is a link to nothing";
    QTest::newRow("a file over the size limit")
        << "huge" << QString("holds %1 bytes, more than the 4 MB").arg(kMaxPictureFileBytes + 1);
    QTest::newRow("bytes that are no picture")
        << "text"
        << "is no picture the trainer can show: Picture could not be read";
    QTest::newRow("a picture too costly to decode")
        << "scans"
        << "is no picture the trainer can show: Picture too costly to decode";
    // Links that stay inside the folder are followed, and their target's bytes are stored.
    QTest::newRow("a link to a picture inside the folder") << "inside.JPEG" << QString();
    QTest::newRow("a picture of the largest size allowed") << "largest" << QString();
}

// The window and drvbank import read the picture folder through one routine:
// both refuse the same files with the same words, naming the file, and
// neither waits for ever on a FIFO nor reads a device without end.
void TestPictureImport::onlyPictureFilesAreRead()
{
    QFETCH(QString, file);
    QFETCH(QString, refusal);
    createBank(m_dir->path(), sampleRows(3));
    const QDir folder(pictureFolder());
    QVERIFY(QDir().mkpath(folder.path()));
    const QString path = pictureFileOf(3);
    // The bytes a successful link should store; the largest case replaces them.
    QByteArray expected = jpegBytes(QSize(90, 60), Qt::darkGreen);
    writeFile(QDir(m_dir->path()).filePath("outside.JPEG"), expected);
    writeFile(folder.filePath("inside.JPEG"), expected);
    if (file == "fifo") {
        // A FIFO under the picture's name. Opening it for reading would block until a writer came.
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (file == "folder") {
        QVERIFY(folder.mkdir("P0003.JPEG"));
    } else if (file == "huge") {
        QFile huge(path);
        // resize grows the empty file to one byte over the limit.
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(kMaxPictureFileBytes + 1));
    } else if (file == "scans") {
        writeFile(path, progressiveJpegBytes(QSize(1200, 900), 100000));
    } else if (file == "text") {
        writeFile(path, "a text file, no picture\n");
    } else if (file == "largest") {
        // A real picture padded to the limit: what follows its end marker
        // is no part of the picture.
        expected = jpegBytes(QSize(300, 200), Qt::darkRed);
        // Zero bytes pad the picture to exactly kMaxPictureFileBytes. A 5,000-byte JPEG, for
        // example, gets kMaxPictureFileBytes - 5,000 zeros, and the padding is expected to be
        // stored as well.
        expected.append(QByteArray(kMaxPictureFileBytes - expected.size(), '\0'));
        writeFile(path, expected);
    } else {
        // The remaining rows are symbolic links named P0003.JPEG. Relative targets resolve from
        // the picture folder, so ../outside.JPEG reaches the copy beside the bank.
        QVERIFY(QFile::link(file, path));
    }
    // Saved before the click, so it can be shown that a refusal leaves the row as it was.
    const QByteArray before = storedPicture(m_dir->bankPath(), 3);

    clickImport();
    if (refusal.isEmpty()) {
        QCOMPARE(m_log->errors, QStringList());
        QCOMPARE(m_log->messages, QStringList { "成功导入图片数量:1" });
        QCOMPARE(storedPicture(m_dir->bankPath(), 3), expected);
    } else {
        QCOMPARE(m_log->messages, QStringList());
        QCOMPARE(m_log->errors.size(), 1);
        const QString error = m_log->errors.first();
        // A window error begins with the quoted path, then gives the reason.
        QVERIFY2(error.startsWith("The picture file \"" + path + "\" "), qPrintable(error));
        QVERIFY2(error.contains(refusal), qPrintable(error));
        QCOMPARE(storedPicture(m_dir->bankPath(), 3), before);
    }

    // drvbank import: the same answer, and a refused import writes nothing.
    const QString built = QDir(m_dir->path()).filePath("built.db");
    const QString complaint = drvbankImportComplaint(folder.path(), built);
    // drvbank's reason in parentheses must equal the window's whole error text.
    QCOMPARE(complaint, refusal.isEmpty() ? QString() : m_log->errors.value(0));
    // A refused drvbank import leaves no output bank at all.
    QCOMPARE(QFile::exists(built), refusal.isEmpty());
    // Nor does it leave any hidden .built* files beside the bank.
    QCOMPARE(QDir(m_dir->path()).entryList({ ".built*" }, QDir::AllEntries | QDir::Hidden),
        QStringList());
}

void TestPictureImport::noPictureNamesCountsZero()
{
    QVector<QuestionRow> rows = sampleRows(5);
    for (QuestionRow &row : rows)
        row.picName = QString();
    // Every name is empty and there is no picture folder, yet the import succeeds with a count of
    // 0.
    createBank(m_dir->path(), rows);
    // No picture folder at all: nothing is opened.
    clickImport();
    QCOMPARE(m_log->errors, QStringList());
    QCOMPARE(m_log->messages, QStringList { "成功导入图片数量:0" });
}

void TestPictureImport::missingBankStoresNothing()
{
    // No bank was created in the folder. The click must report the failure and must not create the
    // bank file.
    clickImport();
    QCOMPARE(m_log->messages, QStringList());
    QCOMPARE(m_log->errors.size(), 1);
    QVERIFY(m_log->errors.first().startsWith("Failed to open database"));
    QVERIFY(!QFile::exists(m_dir->bankPath()));
}

void TestPictureImport::realBankPicturesRestored()
{
    const QString source = realBankSource();
    // QSKIP returns, so nothing below runs without the real bank.
    if (source.isEmpty())
        QSKIP("the real bank is not available");
    const QString bank = copyRealBank(m_dir->path());
    // Clearing every pic means each picture stored afterwards came from the import.
    bankExec(bank, "update tb_test set pic=NULL");
    const QString pictures = QFileInfo(source).dir().filePath("pictures");
    // Called directly, not through the window; it returns the number of pictures stored.
    const int count = importPictures(bank, pictures);
    // The count must equal the number of source rows with a non-empty name.
    QCOMPARE(count, bankValue(source, "select count(*) from tb_test where picName<>''").toInt());
    QVERIFY(count > 0);
    for (int id = 1; id <= 902; ++id) {
        const QString sql = QString("select pic from tb_test where id=%1").arg(id);
        const QString name
            = bankValue(bank, QString("select picName from tb_test where id=%1").arg(id))
                  .toString();
        const QByteArray stored = bankValue(bank, sql).toByteArray();
        // Every row, named or not, must end up byte-identical to the source bank. Named rows must
        // also equal their file.
        QCOMPARE(stored, bankValue(source, sql).toByteArray());
        if (!name.isEmpty())
            QCOMPARE(stored, fileBytes(pictureFilePath(pictures, name)));
    }
}

QTEST_MAIN(TestPictureImport)
#include "tst_pictureimport.moc"

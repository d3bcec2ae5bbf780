/*
 * Prepares the banks the benchmark runs on, each in its own folder under root, and fills each
 * BenchBank by reading its database read-only. prepareBanks adds the real bank only when
 * realBankSource finds one, and always adds the demo bank. It adds the large bank only when
 * DRV_MAKEBANK is defined at build time. survey runs last on each bank and sets the question,
 * chapter-1 and picture figures, writing picture files where asked. copyBank then makes a fresh
 * copy for runs that change a bank.
 */
#include "benchbank.h"

#include "testbank.h"

#include "bank/codepage.h"
#include "questionfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <sqlite3.h>
#include <stdexcept>

namespace {

const QString kPictureFolder = QStringLiteral("Vestrel驾考图片");

void fail(const QString &what)
{
    throw std::runtime_error("bench: " + what.toStdString());
}

// Returns the first column of the first row, or -1 when the statement gives no row.
int count(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    const int n = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -1;
    sqlite3_finalize(stmt);
    return n;
}

// Reads what the measurements need to know, and writes each stored picture
// into the picture folder under its picName.
void survey(BenchBank &bank, bool writePictures)
{
    // The database is opened read-only: survey only reads it and writes picture files beside it.
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(
            QFile::encodeName(bank.bankPath()).constData(), &db, SQLITE_OPEN_READONLY, nullptr)
        != SQLITE_OK)
        fail(QStringLiteral("cannot open ") + bank.bankPath());
    bank.questions = count(db, "select count(*) from tb_test");
    bank.chapterOne = count(db, "select count(*) from tb_test where bigCategory=1");
    const QDir pictures(QDir(bank.dir).filePath(kPictureFolder));
    QDir().mkpath(pictures.path());
    sqlite3_stmt *stmt = nullptr;
    // The rows collected are those whose testCategory is not 1 and whose pic blob is not empty.
    sqlite3_prepare_v2(db,
        "select id, picName, pic from tb_test where testCategory<>1 and length(pic)>0", -1, &stmt,
        nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        bank.pictureIds.append(sqlite3_column_int(stmt, 0));
        const QString name = fromCodePage(
            QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 1))));
        // A row with an empty picName still counts as a picture question but gets no file.
        if (!writePictures || name.isEmpty())
            continue;
        QFile file(pictures.filePath(name + QStringLiteral(".JPEG")));
        if (!file.open(QIODevice::WriteOnly))
            fail(QStringLiteral("cannot write ") + file.fileName());
        file.write(
            static_cast<const char *>(sqlite3_column_blob(stmt, 2)), sqlite3_column_bytes(stmt, 2));
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    // pictures is counted before id 1 is removed, so it can be one more than pictureIds.size().
    // For example, 120 picture rows including id 1 give pictures = 120 and 119 ids.
    bank.pictures = int(bank.pictureIds.size());
    // The next measurement moves onto a picture question from the one before.
    bank.pictureIds.removeAll(1);
}

// Without a source, the bank's name stays empty and prepareBanks leaves it out. The picture files
// come from a "pictures" folder beside the source and are made owner read/write in the copy.
BenchBank realBank(const QString &root)
{
    BenchBank bank;
    const QString source = realBankSource();
    if (source.isEmpty())
        return bank;
    bank.name = QStringLiteral("real bank");
    bank.dir = QDir(root).filePath(QStringLiteral("real"));
    QDir().mkpath(bank.dir);
    if (copyRealBank(bank.dir).isEmpty())
        fail(QStringLiteral("cannot copy the real bank"));
    // Its picture files, as the import expects them.
    const QDir from(QFileInfo(source).dir().filePath(QStringLiteral("pictures")));
    const QDir to(QDir(bank.dir).filePath(kPictureFolder));
    QDir().mkpath(to.path());
    for (const QString &file : from.entryList(QDir::Files)) {
        QFile::copy(from.filePath(file), to.filePath(file));
        QFile(to.filePath(file)).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    // The files were copied above, so survey does not write them from the blobs.
    survey(bank, false);
    return bank;
}

BenchBank demoBank(const QString &root)
{
    BenchBank bank;
    bank.name = QStringLiteral("demo bank");
    bank.dir = QDir(root).filePath(QStringLiteral("demo"));
    QDir().mkpath(bank.dir);
#ifdef DRV_MAKEBANK
    // The builder gets the bank path as its only argument, and its standard output is discarded.
    QProcess makebank;
    makebank.setStandardOutputFile(QProcess::nullDevice());
    makebank.start(QStringLiteral(DRV_MAKEBANK), { bank.bankPath() });
    if (!makebank.waitForFinished(-1) || makebank.exitCode() != 0)
        fail(QStringLiteral("makebank failed"));
#else
    // Until the demo bank builder is part of the build: the fixture rows.
    createBank(bank.dir, sampleRows(902));
    bank.name = QStringLiteral("sample bank");
#endif
    survey(bank, true);
    return bank;
}

// Waits with no time limit. It fails on a crash or a nonzero exit code, with the tool's standard
// error in the message.
void runTool(const char *program, const QStringList &arguments)
{
    QProcess tool;
    tool.setStandardOutputFile(QProcess::nullDevice());
    tool.start(QLatin1String(program), arguments);
    if (!tool.waitForFinished(-1) || tool.exitStatus() != QProcess::NormalExit
        || tool.exitCode() != 0)
        fail(QStringLiteral("%1 failed: %2")
                 .arg(QLatin1String(program), QString::fromLocal8Bit(tool.readAllStandardError())));
}

// Without DRV_MAKEBANK, this returns a bank with an empty name, which prepareBanks drops.
// timeImport is off because its pictures are the demo bank's.
BenchBank largeBank(const QString &root)
{
    BenchBank bank;
#ifdef DRV_MAKEBANK
    bank.name = QStringLiteral("20k bank");
    bank.dir = QDir(root).filePath(QStringLiteral("large"));
    bank.timeImport = false; // the same pictures as the demo bank's
    const QString work = QDir(root).filePath(QStringLiteral("large text"));
    QDir().mkpath(bank.dir);
    QDir().mkpath(work);
    const QString rows = QDir(work).filePath(QStringLiteral("rows.csv"));
    const QString pictures = QDir(work).filePath(QStringLiteral("pictures"));
    runTool(
        DRV_MAKEBANK, { QStringLiteral("--rows"), rows, QStringLiteral("--pictures"), pictures });
    QFile demo(rows);
    if (!demo.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read ") + rows);
    const QuestionFile file = readQuestionsCsv(demo.readAll());
    QVector<QuestionText> questions = file.questions;
    QVector<QuestionText> text;
    int chapterOne = 0;
    // ids are cleared before the file is written again, and the rows already in chapter 1 are
    // counted. Only questions without a picture are kept as material for the copies.
    for (QuestionText &q : questions) {
        q.id.clear();
        chapterOne += q.chapter == QLatin1String("1");
        if (q.picture.isEmpty())
            text.append(q);
    }
    // Copies of the text questions fill the bank, chapter 1 first.
    for (int k = 0; questions.size() < kLargeBankQuestions; ++k) {
        QuestionText q = text.at(k % text.size());
        q.question += QStringLiteral("（%1）").arg(questions.size() + 1);
        q.chapter
            = chapterOne < kLargeBankChapterOne ? QStringLiteral("1") : QString::number(2 + k % 3);
        chapterOne += q.chapter == QLatin1String("1");
        questions.append(q);
    }
    const QString large = QDir(work).filePath(QStringLiteral("large.csv"));
    QFile out(large);
    if (!out.open(QIODevice::WriteOnly) || out.write(writeQuestionsCsv(questions)) < 0)
        fail(QStringLiteral("cannot write ") + large);
    out.close();
    // The import reads the picture folder that makebank wrote, and its output goes straight to
    // this bank's database path.
    runTool(DRV_DRVBANK,
        { QStringLiteral("import"), large, QStringLiteral("--pictures"), pictures,
            QStringLiteral("-o"), bank.bankPath() });
    survey(bank, true);
#else
    Q_UNUSED(root);
#endif
    return bank;
}

} // namespace

QString BenchBank::bankPath() const
{
    return QDir(dir).filePath(QStringLiteral("drv2013.db"));
}

// The order is real, demo, large; a bank left with an empty name is skipped.
QVector<BenchBank> prepareBanks(const QString &root)
{
    QVector<BenchBank> banks;
    BenchBank real = realBank(root);
    if (!real.name.isEmpty())
        banks.append(real);
    banks.append(demoBank(root));
    BenchBank large = largeBank(root);
    if (!large.name.isEmpty())
        banks.append(large);
    return banks;
}

// mkpath on the picture folder also creates target. QFile::copy does not overwrite, so target must
// not already hold the database; failed picture copies are ignored.
BenchBank copyBank(const BenchBank &bank, const QString &target)
{
    BenchBank copy = bank;
    copy.dir = target;
    QDir().mkpath(QDir(target).filePath(kPictureFolder));
    if (!QFile::copy(bank.bankPath(), copy.bankPath()))
        fail(QStringLiteral("cannot copy ") + bank.bankPath());
    const QDir from(QDir(bank.dir).filePath(kPictureFolder));
    const QDir to(QDir(target).filePath(kPictureFolder));
    for (const QString &file : from.entryList(QDir::Files))
        QFile::copy(from.filePath(file), to.filePath(file));
    return copy;
}

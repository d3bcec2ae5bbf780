#include "core/pictureimport.h"

#include "bank/bank.h"
#include "bank/bankerror.h"
#include "bank/codepage.h"
#include "bank/statements.h"
#include "core/picturedata.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The whole source list, read on a connection of its own that is closed again
// before the import's connection opens: one connection at a time, as QueryBank
// does for the bank in the current directory.
ResultTable sourceRows(const QString &bankPath)
{
    BankConnection connection(bankPath);
    return connection.query(QLatin1String(kPictureSourceStatement));
}

// All names are refused before the first file is read, so that a bad name
// anywhere in the list leaves the bank as it was.
void refuseNamesLeavingFolder(ResultTable &rows)
{
    for (rows.first(); !rows.eof(); rows.next()) {
        const QString problem = storedPictureNameProblem(rows);
        if (!problem.isEmpty()) {
            throw BankError(QStringLiteral("Question %1: %2. No picture was imported.")
                                .arg(rows.text(QStringLiteral("id")), problem));
        }
    }
    rows.first();
}

[[noreturn]] void refuseFile(const QString &path, const QString &why)
{
    throw BankError(
        QStringLiteral("The picture file \"%1\" %2.").arg(QDir::toNativeSeparators(path), why));
}

QString errnoText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

const char *kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISSOCK(mode))
        return "a socket";
    return "no regular file";
}

// A file descriptor that closes itself.
struct OpenFile
{
    int fd = -1;
    ~OpenFile()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

QString storedPictureNameProblem(const ResultTable &row)
{
    const QString problem = pictureNameProblem(row.text(QStringLiteral("picName")));
    if (!problem.isEmpty())
        return problem;
    // Bytes that are no code page 936 text lose what cannot be decoded, and
    // the name would reach another file.
    const ResultTable::Value &name = row.value(QStringLiteral("picName"));
    if (name.kind == ResultTable::Value::Text && !isValidCodePage(name.bytes)) {
        return QStringLiteral("the picture name (bytes %1) is not valid code page 936 text")
            .arg(QString::fromLatin1(name.bytes.toHex(' ')));
    }
    return {};
}

QByteArray readPictureFile(const QString &path, const QString &folder)
{
    // A link counts by where it leads: a regular file of the folder itself.
    QString target = path;
    const QFileInfo entry(path);
    if (entry.isSymLink()) {
        target = entry.canonicalFilePath();
        if (target.isEmpty())
            refuseFile(path, QStringLiteral("is a link to nothing"));
        const QString inside = QDir(folder).canonicalPath() + QLatin1Char('/');
        if (!target.startsWith(inside)) {
            refuseFile(path,
                QStringLiteral("is a link to \"%1\", outside the picture folder")
                    .arg(QDir::toNativeSeparators(target)));
        }
    }
    // Opened without waiting (a FIFO would wait for a writer for ever) and
    // without following a link put in its place meanwhile; then judged by
    // what was opened.
    OpenFile file;
    file.fd = ::open(
        QFile::encodeName(target).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (file.fd < 0) {
        throw BankError(QStringLiteral("Cannot open file \"%1\". %2")
                            .arg(QDir::toNativeSeparators(path), errnoText()));
    }
    struct stat status;
    if (::fstat(file.fd, &status) != 0)
        refuseFile(path, QStringLiteral("cannot be examined: %1").arg(errnoText()));
    if (!S_ISREG(status.st_mode))
        refuseFile(path, QStringLiteral("is %1, not a picture file").arg(kindOf(status.st_mode)));
    const auto tooLarge = [&](qint64 size) {
        refuseFile(path,
            QStringLiteral("holds %1 bytes, more than the %2 MB a question picture may have")
                .arg(size)
                .arg(kMaxPictureFileBytes / (1024 * 1024)));
    };
    if (status.st_size > kMaxPictureFileBytes)
        tooLarge(status.st_size);

    // Read to its end, which may lie past the size it had a moment ago.
    QByteArray bytes(qsizetype(kMaxPictureFileBytes + 1), Qt::Uninitialized);
    qsizetype total = 0;
    for (;;) {
        const ssize_t n = ::read(file.fd, bytes.data() + total, size_t(bytes.size() - total));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            throw BankError(QStringLiteral("Cannot read file \"%1\". %2")
                                .arg(QDir::toNativeSeparators(path), errnoText()));
        }
        total += n;
        if (n == 0 || total == bytes.size())
            break;
    }
    if (total > kMaxPictureFileBytes)
        tooLarge(total);
    bytes.truncate(total);
    // A zero-byte value would read back as no picture at all.
    if (bytes.isEmpty()) {
        throw BankError(QStringLiteral("The picture file \"%1\" is empty (0 bytes).")
                            .arg(QDir::toNativeSeparators(path)));
    }
    try {
        decodeQuestionPicture(bytes);
    } catch (const BankError &error) {
        refuseFile(path, QStringLiteral("is no picture the trainer can show: ") + error.text());
    }
    return bytes;
}

QString pictureFolder()
{
#ifdef Q_OS_WIN
    return QStringLiteral("D:\\Vestrel驾考图片");
#else
    return QDir::current().absoluteFilePath(QStringLiteral("Vestrel驾考图片"));
#endif
}

QString pictureFilePath(const QString &folder, const QString &picName)
{
    return folder + QDir::separator() + picName + QStringLiteral(".JPEG");
}

QString pictureNameProblem(const QString &picName)
{
    if (picName.contains(QLatin1Char('/')) || picName.contains(QLatin1Char('\\')))
        return QStringLiteral("the picture name \"%1\" contains a path separator").arg(picName);
    if (picName.contains(QLatin1String("..")))
        return QStringLiteral("the picture name \"%1\" contains \"..\"").arg(picName);
    return {};
}

int importPictures(
    const QString &bankPath, const QString &folder, CommitSync sync, const PictureLocator &locate)
{
    ResultTable rows = sourceRows(bankPath);
    refuseNamesLeavingFolder(rows);

    BankConnection bank(bankPath);
    if (sync == CommitSync::Deferred) {
        bank.exec(QStringLiteral("pragma synchronous = off"));
        bank.query(QStringLiteral("pragma journal_mode = memory"));
    }
    int count = 0;
    for (; !rows.eof(); rows.next()) {
        const QString id = rows.text(QStringLiteral("id"));
        const QString picName = rows.text(QStringLiteral("picName"));
        const QByteArray bytes = readPictureFile(
            locate ? locate(folder, picName) : pictureFilePath(folder, picName), folder);
        // No enclosing transaction: each picture is committed by itself and
        // stays stored whatever happens to the next one.
        bank.execOneRow(QLatin1String(kStorePictureStatement), { bytes, idParam(id) });
        ++count;
    }
    return count;
}

QString importedCountText(int count)
{
    return QStringLiteral("成功导入图片数量:") + QString::number(count);
}

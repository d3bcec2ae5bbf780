/*
 * Writes a template's files into a folder without following links and without replacing anything.
 * templateProblems checks beforehand, using lstat through entryAt. writeTemplate makes the missing
 * folders outermost first and writes each file as a temporary file that is then hard-linked into
 * place. Every folder and file it makes is recorded in a Made, so that on any exception they are
 * removed again before the exception is rethrown. The link fails on any name that is already
 * taken, so writeTemplate never writes over something that appeared after templateProblems was
 * called.
 */
#include "templatewriter.h"

#include "bank/bankerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class Entry { Missing, Folder, Link, Other };

// What stands at path itself, a link not followed.
Entry entryAt(const QString &path)
{
    struct stat status;
    // lstat rather than stat, so a link is reported as Link even when it leads nowhere. Any lstat
    // failure, not only a missing name, counts as Missing.
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return Entry::Missing;
    if (S_ISLNK(status.st_mode))
        return Entry::Link;
    return S_ISDIR(status.st_mode) ? Entry::Folder : Entry::Other;
}

// Reads errno, so it must run before anything else can change errno; makeFolder saves errno and
// restores it around entryAt for this reason.
QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The folders of a file's path below the template's folder ("pictures").
QStringList foldersOf(const QString &relativePath)
{
    // For example, "pictures/signs/a.png" gives the parts [pictures, signs] once the file name is
    // dropped, and so the folders ["pictures", "pictures/signs"]. A bare file name gives no
    // folders.
    QStringList parts = relativePath.split(QLatin1Char('/'));
    parts.removeLast();
    QStringList folders;
    for (qsizetype i = 0; i < parts.size(); ++i)
        folders << parts.mid(0, i + 1).join(QLatin1Char('/'));
    return folders;
}

// What writeTemplate made, to be taken away again on a failure.
class Made
{
public:
    // Prepending makes undo run newest first. Files go before folders so that each folder is empty
    // when rmdir reaches it. Failures in undo are ignored.
    void folder(const QString &path) { m_folders.prepend(path); }
    void file(const QString &path) { m_files.prepend(path); }
    void undo() const
    {
        for (const QString &path : m_files)
            ::unlink(QFile::encodeName(path).constData());
        for (const QString &path : m_folders)
            ::rmdir(QFile::encodeName(path).constData());
    }

private:
    QStringList m_files;
    QStringList m_folders; // innermost first
};

// Makes path as a new folder, or takes the folder standing there.
void makeFolder(const QString &path, Made &made)
{
    if (::mkdir(QFile::encodeName(path).constData(), 0777) == 0) {
        made.folder(path);
        return;
    }
    const int error = errno;
    // A folder that already stood there is taken without being recorded, so undo never removes a
    // folder it did not make. A link or a file at the path fails here.
    if (error == EEXIST && entryAt(path) == Entry::Folder)
        return;
    errno = error;
    throw BankError(QStringLiteral("%1: 建不了这个文件夹 (cannot create the folder: %2)")
                        .arg(QDir::toNativeSeparators(path), systemError()));
}

// The folder and every missing folder above it, outermost first.
void makeFolderPath(const QString &folder, Made &made)
{
    QStringList missing;
    // Climbs from the cleaned absolute path while nothing stands there (not even a dangling link)
    // and the root has not been reached. For /tmp/a/b, where /tmp exists, this gives [/tmp/a,
    // /tmp/a/b].
    for (QFileInfo at(QDir::cleanPath(QDir(folder).absolutePath()));
         !at.exists() && !at.isSymLink() && !at.isRoot(); at = QFileInfo(at.path()))
        missing.prepend(at.filePath());
    for (const QString &path : missing)
        makeFolder(path, made);
}

void writeFile(const QString &path, const QByteArray &bytes, Made &made)
{
    const QFileInfo target(path);
    // The hidden temporary name sits in the target's own folder, so that the hard link stays on
    // one file system.
    QTemporaryFile file(target.dir().filePath(
        QStringLiteral(".") + target.fileName() + QStringLiteral(".drvbank-XXXXXX")));
    // fsync puts the content on disk before the real name can appear.
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush()
        || ::fsync(file.handle()) != 0)
        throw BankError(QStringLiteral("%1: 写不了 (cannot write: %2)")
                            .arg(QDir::toNativeSeparators(path), file.errorString()));
    // The permissions are set on the one inode that both names share, so the final file gets them.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    // A second name for the new file: never over anything standing there.
    if (::link(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData())
        != 0)
        throw BankError(QStringLiteral("%1: 写不了 (cannot write: %2)")
                            .arg(QDir::toNativeSeparators(path), systemError()));
    // The file is recorded only once the link exists. The temporary name is removed when the
    // QTemporaryFile goes out of scope, which leaves only the linked name.
    made.file(path);
}

} // namespace

QStringList templateProblems(const QString &folder, const QVector<TemplateFile> &files)
{
    QStringList problems;
    const QFileInfo info(folder);
    // A dangling link at folder also counts as no folder.
    if ((info.exists() || info.isSymLink()) && !info.isDir())
        return { QStringLiteral("%1 不是文件夹 (not a folder)").arg(folder) };
    const QDir dir(folder);
    QStringList seen;
    for (const TemplateFile &file : files) {
        for (const QString &sub : foldersOf(file.path)) {
            // Several files can share a folder, so each folder is checked and named only once. A
            // missing folder is not a problem.
            if (seen.contains(sub))
                continue;
            seen << sub;
            const QString path = dir.filePath(sub);
            const Entry entry = entryAt(path);
            if (entry == Entry::Link)
                problems << QStringLiteral(
                    "%1 是一个链接：drvbank 只在 %2 里面写，不通过链接写到别处 (a link)")
                                .arg(path, folder);
            else if (entry == Entry::Other)
                problems << QStringLiteral("%1 不是文件夹 (not a folder)").arg(path);
        }
        const QString path = dir.filePath(file.path);
        // Any entry at the file's path, whether a file, a folder or a link, blocks it.
        if (entryAt(path) != Entry::Missing)
            problems << QStringLiteral("%1 已经存在，不会覆盖 (exists)").arg(path);
    }
    return problems;
}

QStringList writeTemplate(const QString &folder, const QVector<TemplateFile> &files)
{
    Made made;
    QStringList written;
    try {
        makeFolderPath(folder, made);
        const QDir dir(folder);
        for (const TemplateFile &file : files) {
            for (const QString &sub : foldersOf(file.path))
                makeFolder(dir.filePath(sub), made);
            const QString path = dir.filePath(file.path);
            writeFile(path, file.bytes, made);
            written << path;
        }
    } catch (...) {
        made.undo();
        throw;
    }
    return written;
}

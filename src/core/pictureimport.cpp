#include "core/pictureimport.h"

#include "bank/bank.h"
#include "bank/bankerror.h"
#include "bank/statements.h"

#include <QDir>
#include <QFile>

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
        const QString problem = pictureNameProblem(rows.text(QStringLiteral("picName")));
        if (!problem.isEmpty()) {
            throw BankError(QStringLiteral("Question %1: %2. No picture was imported.")
                                .arg(rows.text(QStringLiteral("id")), problem));
        }
    }
    rows.first();
}

QByteArray readPicture(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw BankError(QStringLiteral("Cannot open file \"%1\". %2")
                            .arg(QDir::toNativeSeparators(path), file.errorString()));
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        throw BankError(QStringLiteral("Cannot read file \"%1\". %2")
                            .arg(QDir::toNativeSeparators(path), file.errorString()));
    }
    // A zero-byte value would read back as no picture at all.
    if (bytes.isEmpty()) {
        throw BankError(QStringLiteral("The picture file \"%1\" is empty (0 bytes).")
                            .arg(QDir::toNativeSeparators(path)));
    }
    return bytes;
}

} // namespace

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

int importPictures(const QString &bankPath, const QString &folder, CommitSync sync)
{
    ResultTable rows = sourceRows(bankPath);
    refuseNamesLeavingFolder(rows);

    BankConnection bank(bankPath);
    if (sync == CommitSync::Deferred)
        bank.exec(QStringLiteral("pragma synchronous = off"));
    int count = 0;
    for (; !rows.eof(); rows.next()) {
        const QString id = rows.text(QStringLiteral("id"));
        const QByteArray bytes
            = readPicture(pictureFilePath(folder, rows.text(QStringLiteral("picName"))));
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

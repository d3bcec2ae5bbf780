/*
 * The reading helpers give an empty array on failure, while the writing ones check each step with
 * QTest macros, which fail the running test and return from the helper at once.
 */
#include "files.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTest>

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray fileHash(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

void makeReadOnly(const QString &bank)
{
    QFile file(bank);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Offset 18 of the SQLite file header is the write-version byte.
    QVERIFY(file.seek(18));
    QCOMPARE(file.write(QByteArray(1, char(3))), qint64(1));
}

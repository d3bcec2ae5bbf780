#pragma once

#include <QByteArray>
#include <QString>

// Plain file helpers of the suites.

// The whole file; empty when it cannot be read.
QByteArray fileBytes(const QString &path);
// Writes the file anew; fails the running test when it cannot.
void writeFile(const QString &path, const QByteArray &bytes);
// SHA-256 of the file; empty when it cannot be read.
QByteArray fileHash(const QString &path);
// A write version above 2 in the header makes the engine refuse every write
// to the bank, as to a file on a read-only medium.
void makeReadOnly(const QString &bank);

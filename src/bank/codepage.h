#pragma once

#include <QByteArray>
#include <QString>

// The bank keeps its text in code page 936 (GBK). Statements go in and values
// come out through these two functions, so that what the program writes
// compares equal with what the bank holds.
QByteArray toCodePage(const QString &text);
QString fromCodePage(const QByteArray &bytes);

// True when the bytes are valid code page 936 text (no replacement needed).
bool isValidCodePage(const QByteArray &bytes);

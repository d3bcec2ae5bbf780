#pragma once

#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

// Drives the program over the bank in the current directory as a user would:
// every window created and the main window shown (start-up), then actions
// read from bytes: moving, answering, the book, the answer reveal, the scope
// dialogs, the timed advance, an exam with its countdown and confirmation,
// the picture viewer, the picture import. The windows are destroyed again at
// the end.
//
// What a drive saw.
struct DriveReport
{
    // The text of every error box shown. The program's own message boxes (the
    // exam result) are not in it.
    QStringList errors;
    // Every answer that the card marked although the bank does not hold it
    // for the question of the marked cell: what is shown as stored must be
    // stored.
    QStringList unstored;
    // The windows of the side buttons that showed and were worked in
    // (FrmHistory, FrmSearch, FrmQHTK), and the file name of every bank
    // switched to.
    QStringList reached;
};

DriveReport driveProgram(const uint8_t *actions, size_t size);

// An error box worth showing: it says what went wrong, in a line or more.
// Empty text and the guard's catch-all "Unknown error" are not.
bool isClearError(const QString &text);

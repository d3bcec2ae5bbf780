#pragma once

#include <QString>
#include <functional>

class QWidget;

// Where the program's boxes go. The program shows them as modal QMessageBoxes;
// a test may swap the routine to record them instead.
enum class MessageKind { Error, Information };

using MessageRoutine = std::function<void(MessageKind, const QString &text)>;

void showErrorBox(const QString &text);
void showMessage(const QString &text);

// Replaces the routine; an empty function restores the QMessageBox one.
void setMessageRoutine(MessageRoutine routine);

#pragma once

#include <QString>
#include <QWidget>

class TFrmMain;

// Starts the program as main() does (skin, every window, the main window
// shown) in the current directory, and ends it again.
void startProgram();
void stopProgram();

// A control of a window by its objectName; fails the test when absent.
template <class T> T *control(QWidget *window, const char *name)
{
    return window->findChild<T *>(QLatin1String(name));
}

// The text of the current cell of a window's answer card.
QString currentCardText(QWidget *window);

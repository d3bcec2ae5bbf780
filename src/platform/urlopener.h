#pragma once

#include <QString>
#include <functional>

// Hands a web address to the desktop's browser without waiting and without
// reporting a failure. Tests replace the routine so that nothing is opened.
using UrlRoutine = std::function<void(const QString &address)>;

void openWebAddress(const QString &address);
void setUrlRoutine(UrlRoutine routine); // empty: back to QDesktopServices

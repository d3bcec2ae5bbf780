/*
 * Shows an error that left a guarded handler in the error box: the exception's text, or a fixed
 * text for anything else.
 */
#include "platform/guard.h"

#include "platform/messages.h"

#include <QString>

void reportError(const std::exception &error)
{
    showErrorBox(QString::fromUtf8(error.what()));
}

void reportUnknownError()
{
    showErrorBox(QStringLiteral("Unknown error"));
}

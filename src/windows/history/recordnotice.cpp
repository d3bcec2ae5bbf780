/*
 * Shows the error box only when recordRefusalToTell gives a non-empty text.
 */
#include "windows/history/recordnotice.h"

#include "core/recordtrust.h"
#include "platform/messages.h"

void tellRecordRefusal()
{
    const QString text = recordRefusalToTell();
    if (!text.isEmpty())
        showErrorBox(text);
}

#include "platform/urlopener.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

UrlRoutine &routine()
{
    static UrlRoutine current;
    return current;
}

} // namespace

void openWebAddress(const QString &address)
{
    if (routine()) {
        routine()(address);
        return;
    }
    // The desktop hands the address to the browser; a failure has no effect.
    QDesktopServices::openUrl(QUrl::fromUserInput(address.trimmed()));
}

void setUrlRoutine(UrlRoutine newRoutine)
{
    routine() = std::move(newRoutine);
}

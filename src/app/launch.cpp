#include "app/launch.h"

#include "core/launchfolder.h"
#include "platform/messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcessEnvironment>

void enterLaunchFolder()
{
    const QString folder = launchFolder(QProcessEnvironment::systemEnvironment());
    if (folder.isEmpty())
        return;
    const QString appDir = QCoreApplication::applicationDirPath();
    // Installed, makebank sits beside the program; in the build tree, under tools/.
    const QStringList makebank { appDir + QStringLiteral("/makebank"),
        appDir + QStringLiteral("/tools/makebank/makebank") };
    const QString error = prepareLaunchFolder(folder, makebank);
    if (QDir(folder).exists())
        QDir::setCurrent(folder);
    if (!error.isEmpty())
        showErrorBox(error);
}

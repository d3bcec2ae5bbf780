/*
 * Readies the desktop data folder and picks the bank a start opens.
 */
#include "app/launch.h"

#include "bank/bank.h"
#include "core/banklist.h"
#include "core/launchfolder.h"
#include "platform/messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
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
    // Checked before prepareLaunchFolder, which may write the bank; afterwards the demo would
    // never be written.
    const bool firstStart = !QFileInfo::exists(QDir(folder).filePath(QLatin1String(kBankFileName)));
    QString error = prepareLaunchFolder(folder, makebank);
    if (firstStart && error.isEmpty())
        error = prepareSubjectFourDemo(folder, makebank);
    // Entered even after an error, as long as the folder exists.
    if (QDir(folder).exists())
        QDir::setCurrent(folder);
    if (!error.isEmpty())
        showErrorBox(error);
}

QString startBank(const QString &bankOption, const QString &startDir)
{
    if (!bankOption.isEmpty())
        return QFileInfo(QDir(startDir), bankOption).absoluteFilePath();
    const QString folder = launchFolder(QProcessEnvironment::systemEnvironment());
    return folder.isEmpty() ? QString() : rememberedBank(folder);
}

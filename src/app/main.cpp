#include "app/application.h"
#include "app/holdbank.h"
#include "app/launch.h"
#include "bank/bank.h"
#include "core/startoptions.h"
#include "platform/systemspeaker.h"
#include "windows/import/ImportPicFrm.h"
#include "windows/main/MainFrm.h"

#include <QApplication>
#include <QDir>
#include <cstdio>
#include <cstdlib>
#include <optional>

// Without a display there is nothing to show; say so in one line.
static bool displayAvailable()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return true;
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const StartOptions options = parseStartOptions(arguments);
    if (options.action != StartOptions::Action::Run) {
        const bool refused = options.action == StartOptions::Action::Refuse;
        std::fputs(options.text.toLocal8Bit().constData(), refused ? stderr : stdout);
        return refused ? 2 : 0;
    }
    if (!displayAvailable()) {
        std::fprintf(stderr,
            "drvtrainer: no display found (DISPLAY is not set); start it from a desktop session\n");
        return 1;
    }
    QApplication app(argc, argv);
    applySkin();
    // The voice that reads questions aloud starts in the background; the
    // picture import has nothing to read.
    std::optional<SystemSpeaker> speech;
    if (!options.importPictures) {
        speech.emplace();
        installSpeaker(&*speech);
    }
    const QString startDir = QDir::currentPath();
    enterLaunchFolder();
    // The bank opened at start-up; sbtnBank switches it later (switchBank).
    setBankFile(startBank(options.bankFile, startDir));
    // One program per bank: a second one would clear the first one's answers.
    if (!holdBank())
        return 1;
    createWindows();
    int status = 0;
    if (options.importPictures) {
        // The import window stands in for the main window: closing it ends the program.
        FrmImportPic->exec();
    } else {
        FrmMain->show();
        status = app.exec();
    }
    destroyWindows();
    installSpeaker(nullptr);
    return status;
}

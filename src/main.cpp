/*
 * Starts the program. It refuses without a display, then creates the application, applies the
 * skin, enters the launch folder and creates the windows. It shows the main one, and destroys the
 * windows after the event loop returns.
 */
#include "app/MainFrm.h"
#include "app/application.h"
#include "app/launch.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

// Without a display there is nothing to show; say so in one line.
static bool displayAvailable()
{
    // An explicit Qt platform choice counts as a display even without DISPLAY or WAYLAND_DISPLAY.
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return true;
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

int main(int argc, char **argv)
{
    if (!displayAvailable()) {
        std::fprintf(stderr,
            "drvtrainer: no display found (DISPLAY is not set); start it from a desktop session\n");
        return 1;
    }
    QApplication app(argc, argv);
    applySkin();
    enterLaunchFolder();
    createWindows();
    FrmMain->show();
    const int status = app.exec();
    destroyWindows();
    return status;
}

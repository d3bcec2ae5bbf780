#pragma once

#include <QString>
#include <QStringList>

// The program's command line. Its one option, --import-pictures, shows the
// picture import window instead of the main window; --help lists it. Read
// before any window exists, so that --help works without a display.
struct StartOptions
{
    enum class Action { Run, ShowHelp, Refuse };
    Action action = Action::Run;
    bool importPictures = false;
    // The help text for ShowHelp; the reason and the help for Refuse.
    QString text;
};

// arguments: the program's name first, as in argv.
StartOptions parseStartOptions(const QStringList &arguments);

#pragma once

#include <QString>
#include <QStringList>

// The program's command line: --bank FILE works on another bank than the
// current directory's drv2013.db; --import-pictures shows the picture import
// window instead of the main window; --help lists them and --version names
// the program and its version. Read before any window exists, so that --help
// and --version work without a display.
struct StartOptions
{
    enum class Action { Run, ShowHelp, ShowVersion, Refuse };
    Action action = Action::Run;
    bool importPictures = false;
    // The bank file as given (relative to the directory the program starts
    // in); empty: the default.
    QString bankFile;
    // The help text for ShowHelp; "drvtrainer 1.0.0" and a line end for
    // ShowVersion; the reason and the help for Refuse.
    QString text;
};

// arguments: the program's name first, as in argv.
StartOptions parseStartOptions(const QStringList &arguments);

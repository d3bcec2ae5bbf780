#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Where the program works. A start from a terminal keeps the current directory
// and so the bank beside it. A start from the desktop entry has no useful
// current directory: its entry sets DRVTRAINER_LAUNCH=desktop, and the program
// then works in the user's data folder, with a demo bank written there on the
// first start.

inline constexpr const char *kLaunchVariable = "DRVTRAINER_LAUNCH";
// The subject-four demo bank that a first desktop start writes beside the
// subject-one demo bank.
inline constexpr const char *kSubjectFourDemoFile = "kemu4.db";

// The data folder for a desktop start: $XDG_DATA_HOME/drvtrainer, or
// $HOME/.local/share/drvtrainer when XDG_DATA_HOME is unset, empty or not an
// absolute path. Empty for any other start (the current directory stays).
QString launchFolder(const QProcessEnvironment &env);

// Makes a desktop start's folder ready: creates it and, when it holds no bank,
// writes the demo bank there by running the first of makebankPrograms that
// exists (no shell), into a temporary name first so that a failed run leaves
// no half-written bank. An existing bank is never touched. Returns an error
// text for the user, empty on success.
QString prepareLaunchFolder(const QString &folder, const QStringList &makebankPrograms);

// The subject-four demo bank (kemu4.db, "makebank OUTPUT --subject 4") in a
// folder that does not hold it yet, written the same way. Returns an error
// text for the user, empty on success.
QString prepareSubjectFourDemo(const QString &folder, const QStringList &makebankPrograms);

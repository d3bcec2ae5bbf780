/*
 * Parses the command line into a StartOptions before any Qt application object exists. It declares
 * its own help, version, import-pictures and bank options and builds the help text with the
 * program's name put in. It then checks in order: parse errors, stray positional arguments, help,
 * version, and last the import and bank settings. The first check that applies sets the action and
 * text and returns. A run stays Run unless --bank was given an empty value.
 */
#include "core/startoptions.h"

#include "core/version.h"

#include <QCommandLineParser>
#include <QFileInfo>

StartOptions parseStartOptions(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Driving theory trainer. Works on the question bank drv2013.db in the "
                       "current directory, or on the bank given with --bank."));
    // A help option of our own: addHelpOption() would also list Qt's
    // --help-all, and Qt's own options are not the program's.
    const QCommandLineOption help(
        { QStringLiteral("h"), QStringLiteral("help") }, QStringLiteral("Show this help."));
    parser.addOption(help);
    const QCommandLineOption version({ QStringLiteral("v"), QStringLiteral("version") },
        QStringLiteral("Show the program's version."));
    parser.addOption(version);
    const QCommandLineOption importPictures(QStringLiteral("import-pictures"),
        QStringLiteral("Show the picture import window instead of the main window: it stores "
                       "the pictures of the folder Vestrel驾考图片 in the current directory "
                       "in the bank."));
    parser.addOption(importPictures);
    const QCommandLineOption bank(QStringLiteral("bank"),
        QStringLiteral("Work on the question bank FILE instead of drv2013.db in the current "
                       "directory."),
        QStringLiteral("FILE"));
    parser.addOption(bank);

    StartOptions options;
    // No application object exists yet, so the usage line gets the program's
    // name here.
    const QString name = arguments.isEmpty() ? QStringLiteral("drvtrainer")
                                             : QFileInfo(arguments.first()).fileName();
    // Built before parsing so that every refusal can append it; any "<executable_name>" in it is
    // replaced by name.
    const QString helpText = parser.helpText().replace(QLatin1String("<executable_name>"), name);
    // An unknown option or a missing value refuses with the parser's error text after the name,
    // then the help.
    if (!parser.parse(arguments)) {
        options.action = StartOptions::Action::Refuse;
        options.text
            = name + QStringLiteral(": ") + parser.errorText() + QLatin1Char('\n') + helpText;
        return options;
    }
    // Only the first positional argument is named in the refusal.
    if (!parser.positionalArguments().isEmpty()) {
        options.action = StartOptions::Action::Refuse;
        options.text = name + QStringLiteral(": unexpected argument \"")
            + parser.positionalArguments().first() + QStringLiteral("\"\n") + helpText;
        return options;
    }
    // Help is checked before version, so giving both shows the help.
    if (parser.isSet(help)) {
        options.action = StartOptions::Action::ShowHelp;
        options.text = helpText;
        return options;
    }
    if (parser.isSet(version)) {
        options.action = StartOptions::Action::ShowVersion;
        options.text = QStringLiteral("drvtrainer ") + programVersion() + QLatin1Char('\n');
        return options;
    }
    options.importPictures = parser.isSet(importPictures);
    // Empty when --bank was not given, which StartOptions reads as the default bank.
    options.bankFile = parser.value(bank);
    // --bank given with an empty value is refused rather than taken as the default; importPictures
    // and bankFile stay filled.
    if (parser.isSet(bank) && options.bankFile.isEmpty()) {
        options.action = StartOptions::Action::Refuse;
        options.text = name + QStringLiteral(": --bank needs a file\n") + helpText;
    }
    return options;
}

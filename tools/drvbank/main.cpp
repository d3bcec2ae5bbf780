// drvbank: check, import and export the trainer's question bank, write a
// template to start from, show and set a bank's rules, clean a bank of its
// learners' records. No window:
// it runs on the bank layer under a QCoreApplication.
#include "arguments.h"
#include "commands.h"
#include "translation.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    useLanguageOf(QLocale::system());
    QTextStream out(stdout);
    QTextStream err(stderr);
    const Arguments arguments = parseArguments(app.arguments().mid(1));
    if (!arguments.error.isEmpty()) {
        err << "drvbank: " << arguments.error << '\n' << usageHint() << '\n';
        return 2;
    }
    switch (arguments.command) {
    case Arguments::Command::Help:
        out << arguments.helpText;
        return 0;
    case Arguments::Command::Check:
        return runCheck(arguments, out, err);
    case Arguments::Command::Import:
        return runImport(arguments, out, err);
    case Arguments::Command::Export:
        return runExport(arguments, out, err);
    case Arguments::Command::Template:
        return runTemplate(arguments, out, err);
    case Arguments::Command::Rules:
        return runRules(arguments, out, err);
    case Arguments::Command::Clean:
        return runClean(arguments, out, err);
    }
    return 2;
}

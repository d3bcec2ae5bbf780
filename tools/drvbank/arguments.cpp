#include "arguments.h"

namespace {

const char *const kCheckHelp
    = "Usage: drvbank check [BANK]\n"
      "\n"
      "Reads a question bank (default: drv2013.db in the current directory) and lists,\n"
      "one per line, what would make the trainer misbehave: a missing table or column,\n"
      "ids that are not 1..N in bank order, text that is not code page 936, answers that\n"
      "do not fit the question's kind, choice questions with empty options, picture\n"
      "questions without a readable picture, picture names the import refuses, rules in\n"
      "tb_info the trainer cannot use, and, for a bank without tb_info (which the\n"
      "trainer presents as the 2013 subject-one bank), counts that differ from that\n"
      "bank's (902 questions; 337/269/187/109 by chapter; 450 text / 452 picture;\n"
      "547 choice / 355 true/false).\n"
      "\n"
      "Exit status: 0 when the bank is sound, 1 when it has problems, 2 on a usage error.\n";

const char *const kImportHelp
    = "Usage: drvbank import FILE.csv|FILE.json [--pictures DIR] -o BANK [--info INFO.csv]\n"
      "\n"
      "Builds a new bank from the open text format (docs/bank-format.md): UTF-8 in,\n"
      "code page 936 in the bank, one question per row. A row the trainer could not use\n"
      "is refused with its line number and why; then nothing is written. With\n"
      "--pictures, each picture question's file DIR/<picture>.JPEG is stored in the bank\n"
      "by the same routine as the import window's. With --info, the bank gets the rules\n"
      "and facts of INFO.csv (name,value lines) as its tb_info table. BANK is replaced\n"
      "only when the new bank is complete.\n"
      "\n"
      "Exit status: 0 on success, 1 when the input is refused or cannot be read or\n"
      "written, 2 on a usage error.\n";

const char *const kExportHelp
    = "Usage: drvbank export BANK -o FILE.csv|FILE.json [--pictures DIR] [--info INFO.csv]\n"
      "\n"
      "Writes the questions of a bank in the open text format, in bank order, so that\n"
      "it can be reviewed and kept under version control; importing the file again\n"
      "gives the same questions. With --pictures, each stored picture is written as\n"
      "DIR/<picture>.JPEG; with --info, the bank's tb_info as INFO.csv.\n"
      "\n"
      "Exit status: 0 on success, 1 when the bank cannot be read or written out,\n"
      "2 on a usage error.\n";

bool isHelp(const QString &argument)
{
    return argument == QLatin1String("--help") || argument == QLatin1String("-h");
}

} // namespace

QString generalHelp()
{
    return QStringLiteral("Usage: drvbank COMMAND ...\n"
                          "\n"
                          "Tools for the trainer's question bank (drv2013.db).\n"
                          "\n"
                          "Commands:\n"
                          "  check [BANK]\n"
                          "      report what would make the trainer misbehave on a bank\n"
                          "  import FILE.csv|FILE.json [--pictures DIR] -o BANK [--info INFO.csv]\n"
                          "      build a bank from the open text format\n"
                          "  export BANK -o FILE.csv|FILE.json [--pictures DIR] [--info INFO.csv]\n"
                          "      write a bank in the open text format\n"
                          "\n"
                          "drvbank COMMAND --help describes a command.\n");
}

Arguments parseArguments(const QStringList &arguments)
{
    Arguments parsed;
    parsed.helpText = generalHelp();
    if (arguments.isEmpty()) {
        parsed.error = QStringLiteral("a command is needed");
        return parsed;
    }
    const QString command = arguments.first();
    if (isHelp(command))
        return parsed;
    if (command == QLatin1String("check")) {
        parsed.command = Arguments::Command::Check;
        parsed.helpText = QString::fromUtf8(kCheckHelp);
    } else if (command == QLatin1String("import")) {
        parsed.command = Arguments::Command::Import;
        parsed.helpText = QString::fromUtf8(kImportHelp);
    } else if (command == QLatin1String("export")) {
        parsed.command = Arguments::Command::Export;
        parsed.helpText = QString::fromUtf8(kExportHelp);
    } else {
        parsed.error = QStringLiteral("unknown command \"%1\"").arg(command);
        return parsed;
    }
    const bool takesOptions = parsed.command != Arguments::Command::Check;

    QStringList positional;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (isHelp(argument)) {
            parsed.command = Arguments::Command::Help;
            parsed.error.clear();
            return parsed;
        }
        QString *target = nullptr;
        QString name = argument;
        QString value;
        bool hasValue = false;
        if (argument.startsWith(QLatin1String("--")) && argument.contains(QLatin1Char('='))) {
            name = argument.section(QLatin1Char('='), 0, 0);
            value = argument.section(QLatin1Char('='), 1);
            hasValue = true;
        }
        if (takesOptions && (name == QLatin1String("-o") || name == QLatin1String("--output")))
            target = &parsed.output;
        else if (takesOptions && name == QLatin1String("--pictures"))
            target = &parsed.pictures;
        else if (takesOptions && name == QLatin1String("--info"))
            target = &parsed.info;
        else if (argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
            if (parsed.error.isEmpty())
                parsed.error = QStringLiteral("unknown option \"%1\"").arg(argument);
            continue;
        } else {
            positional << argument;
            continue;
        }
        if (!hasValue) {
            if (i + 1 >= arguments.size()) {
                if (parsed.error.isEmpty())
                    parsed.error = QStringLiteral("%1 needs a value").arg(name);
                continue;
            }
            value = arguments.at(++i);
        }
        if (!target->isEmpty() && parsed.error.isEmpty())
            parsed.error = QStringLiteral("%1 is given twice").arg(name);
        if (value.isEmpty() && parsed.error.isEmpty())
            parsed.error = QStringLiteral("%1 needs a value").arg(name);
        *target = value;
    }
    if (!parsed.error.isEmpty())
        return parsed;

    const int maxPositional = 1;
    if (positional.size() > maxPositional) {
        parsed.error = QStringLiteral("unexpected argument \"%1\"").arg(positional.at(1));
        return parsed;
    }
    parsed.input = positional.value(0);
    if (parsed.command == Arguments::Command::Check)
        return parsed;
    if (parsed.input.isEmpty()) {
        parsed.error = parsed.command == Arguments::Command::Import
            ? QStringLiteral("the text file to import is missing")
            : QStringLiteral("the bank to export is missing");
    } else if (parsed.output.isEmpty()) {
        parsed.error = QStringLiteral("-o names no output file");
    }
    return parsed;
}

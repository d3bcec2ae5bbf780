#include "arguments.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

const char *const kCheckHelp
    = "Usage: drvbank check [BANK]\n"
      "\n"
      "Reads a question bank (default: drv2013.db in the current directory) and lists\n"
      "what would make the trainer misbehave, one per line: a missing table or column,\n"
      "ids that are not 1..N in bank order, text that is not code page 936, answers that\n"
      "do not fit the question's kind, choice questions with empty options, picture\n"
      "questions without a readable picture, picture names the import refuses, rules in\n"
      "tb_info the trainer cannot use. Then notes, which need no mending: for a bank\n"
      "without tb_info (which the trainer's title line presents as the 2013 subject-one\n"
      "bank), counts that differ from that bank's (902 questions; 337/269/187/109 by\n"
      "chapter; 450 text / 452 picture; 547 choice / 355 true/false); the trainer's\n"
      "captions state the bank's own counts. Last, a line for each chapter with its\n"
      "kinds of questions, and the summary.\n"
      "\n"
      "Exit status: 0 when the bank is sound (notes allowed), 1 when it has problems,\n"
      "2 on a usage error.\n";

const char *const kImportHelp
    = "Usage: drvbank import FILE.csv|FILE.json [--pictures DIR] -o BANK [--info INFO.csv]\n"
      "                     [--replace-records]\n"
      "\n"
      "Builds a new bank from the open text format: UTF-8 (with or without a byte order\n"
      "mark) or, when the file is not UTF-8, GBK (GB18030), as spreadsheet programs\n"
      "save CSV; code page 936 in the bank; one question per row. Kinds choice,\n"
      "truefalse, multiple or 单选, 判断, 多选; answers A-D in either case, 对/错/正确/\n"
      "错误/√/×/T/F, letters like ABD, A,B,D or A、B、D; rows with no content are\n"
      "skipped. The optional columns explanation and source go into the bank.\n"
      "Every row the trainer could not use and every missing picture is listed with\n"
      "its line and column; then nothing is written. With --pictures, each picture\n"
      "question's file DIR/<picture>.JPEG (or .jpeg, .jpg, .png in any letter case) is\n"
      "stored in the bank by the same routine as the import window's. With --info, the\n"
      "bank gets the rules and facts of INFO.csv (name,value lines) as its tb_info\n"
      "table. BANK is replaced only when the new bank is complete, never while a trainer\n"
      "works on it, and, when it holds a learner's record (answers, exams, the\n"
      "wrong-question book), only with --replace-records: the new bank has none.\n"
      "\n"
      "Exit status: 0 on success, 1 when the input is refused or cannot be read or\n"
      "written, 2 on a usage error.\n";

const char *const kExportHelp
    = "Usage: drvbank export BANK -o FILE.csv|FILE.json [--pictures DIR] [--info INFO.csv]\n"
      "                     [--encoding utf-8|gbk]\n"
      "\n"
      "Writes the questions of a bank in the open text format, in bank order, so that\n"
      "it can be reviewed, edited in a spreadsheet and kept under version control;\n"
      "importing the file again gives the same bank. With --pictures, each stored\n"
      "picture is written as DIR/<picture>.JPEG; with --info, the bank's tb_info as\n"
      "INFO.csv. --encoding gbk writes the CSV files in GBK for spreadsheet programs\n"
      "that expect it (JSON is always UTF-8).\n"
      "\n"
      "Exit status: 0 on success, 1 when the bank cannot be read or written out,\n"
      "2 on a usage error.\n";

const char *const kTemplateHelp
    = "Usage: drvbank template DIR [--encoding utf-8|gbk]\n"
      "\n"
      "Writes a bank to start from into DIR (made when missing): questions.csv with\n"
      "one question of each kind (choice, true/false, multiple answers, one with a\n"
      "picture, with explanations and sources), its picture in pictures/, and\n"
      "rules.csv with the bank's tb_info rules. Existing files are never replaced.\n"
      "  drvbank import DIR/questions.csv --pictures DIR/pictures --info DIR/rules.csv -o BANK\n"
      "builds the bank.\n"
      "\n"
      "Exit status: 0 on success, 1 when a file exists or cannot be written, 2 on a\n"
      "usage error.\n";

const char *const kRulesHelp
    = "Usage: drvbank rules BANK [NAME=VALUE ...]\n"
      "\n"
      "Without NAME=VALUE, shows the bank's tb_info: every name the trainer reads, its\n"
      "value, or what holds when the bank does not give it. With them, sets each name\n"
      "to its value (NAME= takes the name out again), all or none: a name the trainer\n"
      "does not read or a value it would not use is refused. The bank is left alone\n"
      "while a trainer works on it.\n"
      "\n"
      "Exit status: 0 on success, 1 when a value is refused or the bank cannot be read\n"
      "or written, 2 on a usage error.\n";

bool isHelp(const QString &argument)
{
    return argument == QLatin1String("--help") || argument == QLatin1String("-h");
}

// Where the format and the template are described, for the help texts.
QString documentationLines()
{
    const QDir docs(documentationFolder());
    // The installed documentation holds the template as written; the source
    // tree does not.
    const QString copy = docs.filePath(QStringLiteral("template"));
    return QStringLiteral("\nThe text format: %1\nA bank to start from: drvbank template DIR%2\n")
        .arg(docs.filePath(QStringLiteral("bank-format.md")),
            QFileInfo(copy).isDir() ? QStringLiteral(", or the files in ") + copy + '/'
                                    : QString());
}

bool parseEncoding(const QString &value, TextEncoding *encoding)
{
    if (value.compare(QLatin1String("utf-8"), Qt::CaseInsensitive) == 0
        || value.compare(QLatin1String("utf8"), Qt::CaseInsensitive) == 0) {
        *encoding = TextEncoding::Utf8;
        return true;
    }
    if (value.compare(QLatin1String("gbk"), Qt::CaseInsensitive) == 0
        || value.compare(QLatin1String("gb18030"), Qt::CaseInsensitive) == 0) {
        *encoding = TextEncoding::Gbk;
        return true;
    }
    return false;
}

} // namespace

QString documentationFolder()
{
    // The program in <prefix>/<bin>: the documentation in <prefix>/<doc>.
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString bin = QStringLiteral("/" DRV_BINDIR);
    if (programFolder.endsWith(bin)) {
        const QString installed
            = programFolder.chopped(bin.size()) + QStringLiteral("/" DRV_DOCDIR);
        if (QFileInfo::exists(installed + QStringLiteral("/bank-format.md")))
            return installed;
    }
    return QStringLiteral(DRV_SOURCE_DOCS);
}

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
                          "         [--replace-records]\n"
                          "      build a bank from the open text format (a spreadsheet's CSV)\n"
                          "  export BANK -o FILE.csv|FILE.json [--pictures DIR] [--info INFO.csv]\n"
                          "         [--encoding utf-8|gbk]\n"
                          "      write a bank in the open text format\n"
                          "  template DIR [--encoding utf-8|gbk]\n"
                          "      write a starter question file, its picture and rules into DIR\n"
                          "  rules BANK [NAME=VALUE ...]\n"
                          "      show or set a bank's rules and facts (tb_info)\n"
                          "\n"
                          "drvbank COMMAND --help describes a command.\n")
        + documentationLines();
}

Arguments parseArguments(const QStringList &arguments)
{
    using Command = Arguments::Command;
    Arguments parsed;
    parsed.helpText = generalHelp();
    if (arguments.isEmpty()) {
        parsed.error = QStringLiteral("a command is needed");
        return parsed;
    }
    const QString command = arguments.first();
    if (isHelp(command))
        return parsed;
    static const struct
    {
        const char *name;
        Command command;
        const char *help;
    } commands[] = { { "check", Command::Check, kCheckHelp },
        { "import", Command::Import, kImportHelp }, { "export", Command::Export, kExportHelp },
        { "template", Command::Template, kTemplateHelp }, { "rules", Command::Rules, kRulesHelp } };
    const auto known = std::find_if(std::begin(commands), std::end(commands),
        [&](const auto &c) { return command == QLatin1String(c.name); });
    if (known == std::end(commands)) {
        parsed.error = QStringLiteral("unknown command \"%1\"").arg(command);
        return parsed;
    }
    parsed.command = known->command;
    parsed.helpText = QString::fromUtf8(known->help) + documentationLines();
    const bool takesFiles = parsed.command == Command::Import || parsed.command == Command::Export;
    const bool takesEncoding
        = parsed.command == Command::Export || parsed.command == Command::Template;

    QStringList positional;
    QString encoding;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (isHelp(argument)) {
            parsed.command = Command::Help;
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
        if (takesFiles && (name == QLatin1String("-o") || name == QLatin1String("--output")))
            target = &parsed.output;
        else if (takesFiles && name == QLatin1String("--pictures"))
            target = &parsed.pictures;
        else if (takesFiles && name == QLatin1String("--info"))
            target = &parsed.info;
        else if (takesEncoding && name == QLatin1String("--encoding"))
            target = &encoding;
        else if (parsed.command == Command::Import
            && argument == QLatin1String("--replace-records")) {
            parsed.replaceRecords = true;
            continue;
        } else if (argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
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
    if (!encoding.isEmpty() && !parseEncoding(encoding, &parsed.encoding)) {
        parsed.error = QStringLiteral("--encoding is utf-8 or gbk, not \"%1\"").arg(encoding);
        return parsed;
    }

    const int maxPositional = parsed.command == Command::Rules ? int(positional.size()) : 1;
    if (positional.size() > maxPositional) {
        parsed.error = QStringLiteral("unexpected argument \"%1\"").arg(positional.at(1));
        return parsed;
    }
    parsed.input = positional.value(0);
    parsed.settings = positional.mid(1);
    switch (parsed.command) {
    case Command::Check:
        break;
    case Command::Import:
    case Command::Export:
        if (parsed.input.isEmpty()) {
            parsed.error = parsed.command == Command::Import
                ? QStringLiteral("the text file to import is missing")
                : QStringLiteral("the bank to export is missing");
        } else if (parsed.output.isEmpty()) {
            parsed.error = QStringLiteral("-o names no output file");
        } else if (parsed.command == Command::Export && parsed.encoding == TextEncoding::Gbk
            && !parsed.output.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive)) {
            parsed.error = QStringLiteral("--encoding gbk is for CSV: JSON is always UTF-8");
        }
        break;
    case Command::Template:
        if (parsed.input.isEmpty())
            parsed.error = QStringLiteral("the folder to write the template into is missing");
        break;
    case Command::Rules:
        if (parsed.input.isEmpty())
            parsed.error = QStringLiteral("the bank is missing");
        for (const QString &setting : parsed.settings) {
            if (parsed.error.isEmpty() && setting.indexOf(QLatin1Char('=')) < 1)
                parsed.error = QStringLiteral("\"%1\" is not NAME=VALUE").arg(setting);
        }
        break;
    case Command::Help:
        break;
    }
    return parsed;
}

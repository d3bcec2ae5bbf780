/*
 * Turns drvbank's command line into an Arguments record and supplies the help texts printed with
 * it. parseArguments reads the command word and looks it up in a table that pairs each command
 * with its help text. It then walks the remaining words, taking only the options that command
 * accepts (as "--name=value" or "name value") and collecting the rest as positional words. Only
 * the first problem is kept as the error; the later checks for encoding, headers, extra words and
 * each command's required inputs run only while no error is set. documentationFolder and
 * documentationLines append where the format description lives.
 */
#include "arguments.h"

#include "translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The texts are Chinese; Drvbank::tr() gives them in the locale's language.
const char *const kCheckHelp = QT_TRANSLATE_NOOP("Drvbank",
    "用法：drvbank check [题库]\n"
    "\n"
    "读一个题库（默认是当前目录下的 drv2013.db），一行一处地列出会让训练程序出错的\n"
    "地方：缺少的表或列，不按题库顺序 1..N 排的编号，不是代码页 936 的文字，和题型\n"
    "对不上的答案，有空选项的选择题，没有可读图片的图片题，导入会拒绝的图片名，训练\n"
    "程序用不了的 tb_info 规则。然后是备注，不需要修改：2013 年那种题库（没有 tb_info、\n"
    "902 道题，训练程序的标题行把它当作 2013 年的科目一题库）和那个题库数目不同的地方\n"
    "（按章节 337/269/187/109；文字题 450 / 图片题 452；选择题 547 / 判断题 355）；训练\n"
    "程序的说明文字写的是题库自己的数目。最后，每章一行，写出各类题目的数目，以及总结。\n"
    "\n"
    "退出状态：题库没有问题时为 0（可以有备注），有问题时为 1，用法错误时为 2。\n");

// Like the other help texts, this is only marked for translation in the "Drvbank" context.
// parseArguments translates it once the command is known, so the context given here must match the
// one Drvbank::tr uses.
const char *const kImportHelp = QT_TRANSLATE_NOOP("Drvbank",
    "用法：drvbank import 文件.csv|文件.json [--pictures 文件夹] -o 题库 [--info 规则.csv]\n"
    "                     [--replace-records] [--rejects 退回.csv]\n"
    "\n"
    "用开放的文字格式建一个新题库：UTF-8（带不带字节顺序标记都行），或者文件不是 UTF-8\n"
    "时按 GBK（GB18030），电子表格程序存的 CSV 就是这样；题库里是代码页 936；一行一道题。\n"
    "列名用英文（id, chapter, kind, question, optionA-D, answer, frequency, picture,\n"
    "explanation, source）或中文（序号/编号, 章节, 题型, 题目/试题, 选项A-D 或 A-D,\n"
    "答案/正确答案, 频率, 图片, 解析, 出处）。题型 choice, truefalse, multiple 或 单选、\n"
    "判断、多选；答案 A-D 大小写都行，对/错/正确/错误/√/×/T/F，多选写成\n"
    "ABD、A,B,D 或 A、B、D；没有内容的行跳过。可选的 explanation（解析）和 source（出处）\n"
    "两列也进题库。训练程序用不了的每一行、缺少的每一张图片都连同行号和列列出来；这时\n"
    "什么也不写。用 --pictures 时，每道图片题的文件 文件夹/<图片>.JPEG（或 .jpeg、.jpg、\n"
    ".png，字母大小写不限）由和导入图片窗口相同的程序存进题库。用 --info 时，规则.csv\n"
    "（name,value 行）里的规则和说明成为题库的 tb_info 表。新题库完整时才替换题库文件，\n"
    "训练程序正在使用它时从不替换；题库里有学员的学习记录（作答、考试、错题本）时，只有\n"
    "加上 --replace-records 才替换：新题库里没有这些记录。\n"
    "用 --rejects 退回.csv 时（只用于 CSV），能用的行照样导入，用不了的每一行写进\n"
    "退回.csv：列、第一行和编码照旧，序号空着，最后加一列“问题 (problems)”写着原因；\n"
    "改好后可以再导入它（导入时不管这一列）。\n"
    "\n"
    "退出状态：成功为 0，输入被拒绝或读写不了时为 1，用法错误时为 2。\n");

const char *const kExportHelp = QT_TRANSLATE_NOOP("Drvbank",
    "用法：drvbank export 题库 -o 文件.csv|文件.json [--pictures 文件夹] [--info 规则.csv]\n"
    "                     [--encoding utf-8|gbk]\n"
    "\n"
    "按题库顺序把题库的题目写成开放的文字格式，方便查看、在电子表格里修改、放进版本\n"
    "管理；再导入这个文件得到同样的题库。用 --pictures 时，每张存着的图片写成\n"
    "文件夹/<图片>.JPEG；用 --info 时，题库的 tb_info 写成 规则.csv。--encoding gbk 把\n"
    "CSV 文件写成 GBK，给需要它的电子表格程序用（JSON 总是 UTF-8）。\n"
    "\n"
    "退出状态：成功为 0，题库读不了或写不出时为 1，用法错误时为 2。\n");

const char *const kTemplateHelp = QT_TRANSLATE_NOOP("Drvbank",
    "用法：drvbank template 文件夹 [--encoding utf-8|gbk] [--headers en|zh]\n"
    "\n"
    "把一个可以从它开始的题库写进文件夹（没有就建）：questions.csv 里每种题目各一道\n"
    "（选择题、判断题、多选题、一道带图片的，带解析和出处），它的图片在 pictures/ 里，\n"
    "rules.csv 里是题库的 tb_info 规则。--headers zh 让 questions.csv 的第一行用中文列名\n"
    "（序号, 章节, 题型, 题目, 选项A ...），默认用英文列名。已有的文件从不替换。\n"
    "  drvbank import 文件夹/questions.csv --pictures 文件夹/pictures --info 文件夹/rules.csv -o "
    "题库\n"
    "就建成题库。\n"
    "\n"
    "退出状态：成功为 0，文件已存在或写不了时为 1，用法错误时为 2。\n");

const char *const kRulesHelp = QT_TRANSLATE_NOOP("Drvbank",
    "用法：drvbank rules 题库 [名称=值 ...]\n"
    "\n"
    "不带 名称=值 时，显示题库的 tb_info：训练程序读的每个名称，它的值，或者题库没有给\n"
    "时用的值。带上时，把每个名称设成它的值（名称= 把这个名称去掉），要么全设，要么\n"
    "都不设：训练程序不读的名称、它用不了的值都会被拒绝。训练程序正在使用题库时不动它。\n"
    "\n"
    "退出状态：成功为 0，值被拒绝或题库读写不了时为 1，用法错误时为 2。\n");

const char *const kCleanHelp = QT_TRANSLATE_NOOP("Drvbank",
    "用法：drvbank clean 题库\n"
    "\n"
    "删掉学员在题库里留下的一切：作答记录（tb_answer），考试和考卷（tb_exam,\n"
    "tb_examquestion），存着的答案（tb_test 的 userAnswer），错题本（easyWrong）。题目、\n"
    "图片和规则不动。老师自己试过的题库这样就可以发给学员了。一个事务完成，全做或全不\n"
    "做；删掉的内容在文件里也被抹掉。说出删了多少。训练程序正在使用题库时不动它。\n"
    "\n"
    "退出状态：成功为 0，题库正在使用或读写不了时为 1，用法错误时为 2。\n");

// Used both for the command word and for any later word, so "drvbank import --help" also gives the
// command's help.
bool isHelp(const QString &argument)
{
    return argument == QLatin1String("--help") || argument == QLatin1String("-h");
}

// Where the format and the template are described, for the help texts.
QString documentationLines()
{
    // If documentationFolder() contains a "template" folder, the text names both the template
    // command and that folder; otherwise it names only the command.
    const QDir docs(documentationFolder());
    // The installed documentation holds the template as written; the source
    // tree does not.
    const QString copy = docs.filePath(QStringLiteral("template"));
    const QString format = docs.filePath(QStringLiteral("bank-format.md"));
    return QFileInfo(copy).isDir()
        ? Drvbank::tr("\n文字格式：%1\n从这里开始的题库：drvbank template 文件夹，或 %2 里的文件\n")
              .arg(format, copy + '/')
        : Drvbank::tr("\n文字格式：%1\n从这里开始的题库：drvbank template 文件夹\n").arg(format);
}

bool parseEncoding(const QString &value, TextEncoding *encoding)
{
    // Both spellings of each encoding are accepted in any case. On false, *encoding is left as it
    // was, so the record keeps its default encoding.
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

// DRV_BINDIR, DRV_DOCDIR and DRV_SOURCE_DOCS are string literals fixed at build time and pasted
// into these strings. With a bin part of "bin", a program in /opt/x/bin would look in /opt/x/
// followed by the doc part.
QString documentationFolder()
{
    // The program in <prefix>/<bin>: the documentation in <prefix>/<doc>.
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString bin = QStringLiteral("/" DRV_BINDIR);
    if (programFolder.endsWith(bin)) {
        const QString installed
            = programFolder.chopped(bin.size()) + QStringLiteral("/" DRV_DOCDIR);
        // The installed folder is used only if it holds bank-format.md. Otherwise the source-tree
        // path is returned without any check.
        if (QFileInfo::exists(installed + QStringLiteral("/bank-format.md")))
            return installed;
    }
    return QStringLiteral(DRV_SOURCE_DOCS);
}

QString generalHelp()
{
    return Drvbank::tr("用法：drvbank 命令 ...\n"
                       "\n"
                       "训练程序题库（drv2013.db）的工具。\n"
                       "\n"
                       "命令：\n"
                       "  check [题库]\n"
                       "      报告题库里会让训练程序出错的地方\n"
                       "  import 文件.csv|文件.json [--pictures 文件夹] -o 题库 [--info 规则.csv]\n"
                       "         [--replace-records] [--rejects 退回.csv]\n"
                       "      用开放的文字格式（电子表格的 CSV）建题库\n"
                       "  export 题库 -o 文件.csv|文件.json [--pictures 文件夹] [--info 规则.csv]\n"
                       "         [--encoding utf-8|gbk]\n"
                       "      把题库写成开放的文字格式\n"
                       "  template 文件夹 [--encoding utf-8|gbk] [--headers en|zh]\n"
                       "      把起步用的题目文件、它的图片和规则写进文件夹\n"
                       "  rules 题库 [名称=值 ...]\n"
                       "      显示或设置题库的规则和说明（tb_info）\n"
                       "  clean 题库\n"
                       "      删掉学员的作答、考试和错题本，题目不动\n"
                       "\n"
                       "drvbank 命令 --help 说明一个命令。\n")
        + documentationLines();
}

QString usageHint()
{
    return Drvbank::tr("请看 drvbank --help。");
}

Arguments parseArguments(const QStringList &arguments)
{
    using Command = Arguments::Command;
    Arguments parsed;
    // Set before the first return, so even a missing or unknown command comes back with the
    // general help to print alongside the error.
    parsed.helpText = generalHelp();
    if (arguments.isEmpty()) {
        parsed.error = Drvbank::tr("要给一个命令");
        return parsed;
    }
    const QString command = arguments.first();
    // "drvbank --help" or "-h" returns with no error and the general help, without setting a
    // command.
    if (isHelp(command))
        return parsed;
    // One entry per command. Names are compared exactly, so "Check" is an unknown command.
    static const struct
    {
        const char *name;
        Command command;
        const char *help;
    } commands[] = { { "check", Command::Check, kCheckHelp },
        { "import", Command::Import, kImportHelp }, { "export", Command::Export, kExportHelp },
        { "template", Command::Template, kTemplateHelp }, { "rules", Command::Rules, kRulesHelp },
        { "clean", Command::Clean, kCleanHelp } };
    const auto known = std::find_if(std::begin(commands), std::end(commands),
        [&](const auto &c) { return command == QLatin1String(c.name); });
    if (known == std::end(commands)) {
        parsed.error = Drvbank::tr("没有“%1”这个命令").arg(command);
        return parsed;
    }
    parsed.command = known->command;
    // From here on, the command's own help replaces the general one, including when the arguments
    // are later rejected.
    parsed.helpText = Drvbank::tr(known->help) + documentationLines();
    // Output, pictures and info belong to import and export only, and encoding to export and
    // template. For any other command these names fall through to the unknown-option branch.
    const bool takesFiles = parsed.command == Command::Import || parsed.command == Command::Export;
    const bool takesEncoding
        = parsed.command == Command::Export || parsed.command == Command::Template;

    QStringList positional;
    QString encoding;
    QString headers;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // --help anywhere after the command wins over everything: it discards an error already
        // recorded and returns before later words are looked at.
        if (isHelp(argument)) {
            parsed.command = Command::Help;
            parsed.error.clear();
            return parsed;
        }
        QString *target = nullptr;
        QString name = argument;
        QString value;
        bool hasValue = false;
        // Only "--" options are split at '=', and only at the first one: "--info=a=b" gives name
        // "--info" and value "a=b". "-o=x" is not split, so it is reported as an unknown option.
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
        else if (parsed.command == Command::Import && name == QLatin1String("--rejects"))
            target = &parsed.rejects;
        else if (takesEncoding && name == QLatin1String("--encoding"))
            target = &encoding;
        else if (parsed.command == Command::Template && name == QLatin1String("--headers"))
            target = &headers;
        else if (parsed.command == Command::Import
            && argument == QLatin1String("--replace-records")) {
            parsed.replaceRecords = true;
            continue;
        } else if (argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
            // Only the first error is kept, but the loop carries on, so a later --help can still
            // turn the result into help.
            if (parsed.error.isEmpty())
                parsed.error = Drvbank::tr("没有“%1”这个选项").arg(argument);
            continue;
        } else {
            positional << argument;
            continue;
        }
        if (!hasValue) {
            // The value is the next word, whatever it looks like: "-o --info" makes "--info" the
            // output.
            if (i + 1 >= arguments.size()) {
                if (parsed.error.isEmpty())
                    parsed.error = Drvbank::tr("%1 后面要给一个值").arg(name);
                continue;
            }
            value = arguments.at(++i);
        }
        // A non-empty target means the option was already given: "-o a.csv -o b.csv" reports that
        // -o was given twice.
        if (!target->isEmpty() && parsed.error.isEmpty())
            parsed.error = Drvbank::tr("%1 给了两次").arg(name);
        if (value.isEmpty() && parsed.error.isEmpty())
            parsed.error = Drvbank::tr("%1 后面要给一个值").arg(name);
        *target = value;
    }
    // Syntax errors are reported before any value is interpreted.
    if (!parsed.error.isEmpty())
        return parsed;
    // The encoding is kept as raw text until the loop ends, so an invalid value is reported only
    // when the syntax was otherwise fine.
    if (!encoding.isEmpty() && !parseEncoding(encoding, &parsed.encoding)) {
        parsed.error = Drvbank::tr("--encoding 是 utf-8 或 gbk，不是“%1”").arg(encoding);
        return parsed;
    }

    // "en" and an absent --headers both leave parsed.headers at the record's default.
    if (headers == QLatin1String("zh")) {
        parsed.headers = HeaderWords::Chinese;
    } else if (!headers.isEmpty() && headers != QLatin1String("en")) {
        parsed.error = Drvbank::tr("--headers 是 en 或 zh，不是“%1”").arg(headers);
        return parsed;
    }

    // rules takes any number of positional words (the bank, then name=value settings); every other
    // command takes at most one. Since the limit is then 1, positional.at(1) is the first extra
    // word: "check a b" names "b".
    const int maxPositional = parsed.command == Command::Rules ? int(positional.size()) : 1;
    if (positional.size() > maxPositional) {
        parsed.error = Drvbank::tr("多出来的参数“%1”").arg(positional.at(1));
        return parsed;
    }
    // value(0) gives empty when there is no positional word, which the switch below reports for
    // the commands that need one. For every command except rules, settings stays empty.
    parsed.input = positional.value(0);
    parsed.settings = positional.mid(1);
    switch (parsed.command) {
    case Command::Check:
        break;
    case Command::Import:
    // Checks run in order and stop at the first failure: the input, then -o, then gbk with a
    // non-.csv output (for example "export bank -o out.json --encoding gbk"), then --rejects,
    // which only import accepts, with both files ending in .csv.
    case Command::Export:
        if (parsed.input.isEmpty()) {
            parsed.error = parsed.command == Command::Import ? Drvbank::tr("缺少要导入的文字文件")
                                                             : Drvbank::tr("缺少要导出的题库");
        } else if (parsed.output.isEmpty()) {
            parsed.error = Drvbank::tr("缺少 -o 和它要写的文件");
        } else if (parsed.command == Command::Export && parsed.encoding == TextEncoding::Gbk
            && !parsed.output.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive)) {
            parsed.error = Drvbank::tr("--encoding gbk 只用于 CSV：JSON 总是 UTF-8");
        } else if (!parsed.rejects.isEmpty()
            && (formatOfFile(parsed.input) != FileFormat::Csv
                || formatOfFile(parsed.rejects) != FileFormat::Csv)) {
            parsed.error = Drvbank::tr("--rejects 只用于 CSV：要导入的文件和它都以 .csv 结尾");
        }
        break;
    case Command::Template:
        if (parsed.input.isEmpty())
            parsed.error = Drvbank::tr("缺少要写入模板的文件夹");
        break;
    case Command::Clean:
        if (parsed.input.isEmpty())
            parsed.error = Drvbank::tr("缺少题库");
        break;
    case Command::Rules:
        if (parsed.input.isEmpty())
            parsed.error = Drvbank::tr("缺少题库");
        for (const QString &setting : parsed.settings) {
            // indexOf below 1 rejects a word without '=' (-1) and one with an empty name such as
            // "=x" (0). "name=" passes, which the help describes as removing that name.
            if (parsed.error.isEmpty() && setting.indexOf(QLatin1Char('=')) < 1)
                parsed.error = Drvbank::tr("“%1”不是 名称=值").arg(setting);
        }
        break;
    case Command::Help:
        break;
    }
    return parsed;
}

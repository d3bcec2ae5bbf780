// makebank [--force] OUTPUT.db [--subject 4]
// makebank --rows ROWS.csv --pictures DIR [--info INFO.csv] [--subject 4]
//
// The demo question bank: 902 driving-theory questions, the text questions
// made from the fact table data/facts.csv (each fact with the article of the
// road traffic safety law or its implementing regulation it comes from), the
// picture questions on road signs, signals, markings and instrument panel
// lamps drawn here. With --subject 4, subject four's demo bank instead: 200
// text questions (choice, true/false and multiple answers) from the fact
// table data/facts4.csv, with subject four's exam rules. Either bank marks
// itself as a demo bank in its tb_info. With --rows, writes the questions in
// the open text format and their pictures into DIR (and, with --info, the
// tb_info rows), for `drvbank import ROWS.csv --pictures DIR --info
// INFO.csv`. With OUTPUT.db, does both steps itself, through the same import
// code; an existing file is kept unless --force is given.

#include "arguments.h"
#include "commands.h"
#include "infofile.h"
#include "plan.h"
#include "subjectfour.h"
#include "writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>
#include <stdexcept>

namespace {

// The bank is the same on every run.
constexpr quint32 kSeed = 20130101;

int usage()
{
    std::fprintf(stderr,
        "usage: makebank [--force] OUTPUT.db [--subject 4]\n"
        "       makebank --rows ROWS.csv --pictures DIR [--info INFO.csv] [--subject 4]\n");
    return 2;
}

// The bank of a subject, and its tb_info.
struct Demo
{
    QVector<Question> questions;
    QMap<QString, QString> info;
};

Demo composeDemo(bool subjectFour)
{
    if (subjectFour)
        return { composeSubjectFour(kSeed), subjectFourInfo() };
    return { composeBank(kSeed), { { QStringLiteral("demo"), QStringLiteral("1") } } };
}

void writeInfo(const QString &path, const QMap<QString, QString> &info)
{
    QFile file(path);
    const QByteArray bytes = writeInfoCsv(info);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error(
            QStringLiteral("cannot write %1: %2").arg(path, file.errorString()).toStdString());
}

// Takes "--name VALUE" out of args; false when the name has no value.
bool takeOption(QStringList &args, const QString &name, QString *value)
{
    const qsizetype at = args.indexOf(name);
    if (at < 0)
        return true;
    if (at + 1 >= args.size())
        return false;
    *value = args.at(at + 1);
    args.remove(at, 2);
    return true;
}

int writeBank(const QString &output, const Demo &demo)
{
    QTemporaryDir work;
    if (!work.isValid())
        throw std::runtime_error("cannot create a temporary folder");
    const QString rows = work.filePath(QStringLiteral("rows.csv"));
    const QString pictures = work.filePath(QStringLiteral("pictures"));
    const QString info = work.filePath(QStringLiteral("info.csv"));
    writeRows(rows, pictures, demo.questions);
    writeInfo(info, demo.info);

    Arguments import;
    import.command = Arguments::Command::Import;
    import.input = rows;
    import.pictures = pictures;
    import.info = info;
    import.output = output;
    QTextStream out(stdout);
    QTextStream err(stderr);
    return runImport(import, out, err);
}

} // namespace

int main(int argc, char **argv)
{
    // Drawing text needs a GUI application, but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QStringList args = app.arguments().mid(1);
    QString rows;
    QString pictures;
    QString info;
    QString subject;
    if (!takeOption(args, QStringLiteral("--rows"), &rows)
        || !takeOption(args, QStringLiteral("--pictures"), &pictures)
        || !takeOption(args, QStringLiteral("--info"), &info)
        || !takeOption(args, QStringLiteral("--subject"), &subject))
        return usage();
    if (!subject.isEmpty() && subject != QLatin1String("1") && subject != QLatin1String("4"))
        return usage();
    const bool force = args.removeAll(QStringLiteral("--force")) > 0;
    try {
        const Demo demo = composeDemo(subject == QLatin1String("4"));
        if (!rows.isEmpty() || !pictures.isEmpty()) {
            if (rows.isEmpty() || pictures.isEmpty() || !args.isEmpty() || force)
                return usage();
            writeRows(rows, pictures, demo.questions);
            if (!info.isEmpty())
                writeInfo(info, demo.info);
            std::printf("makebank: %lld questions written to %s, their pictures to %s\n",
                qlonglong(demo.questions.size()), qPrintable(rows), qPrintable(pictures));
            return 0;
        }
        if (!info.isEmpty())
            return usage();
        if (args.size() != 1 || args.first().startsWith(QLatin1Char('-')))
            return usage();
        const QString output = args.first();
        if (QFileInfo::exists(output) && !force) {
            std::fprintf(
                stderr, "makebank: %s exists; use --force to replace it\n", qPrintable(output));
            return 1;
        }
        return writeBank(output, demo);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "makebank: %s\n", error.what());
        return 1;
    }
}

// makebank [--force] OUTPUT.db
// makebank --rows ROWS.csv --pictures DIR
//
// The demo question bank: 902 driving-theory questions, the text questions
// made from the fact table data/facts.csv (each fact with the article of the
// road traffic safety law or its implementing regulation it comes from), the
// picture questions on road signs, signals, markings and instrument panel
// lamps drawn here. With --rows, writes the questions in the open text format
// and their pictures into DIR, for `drvbank import ROWS.csv --pictures DIR`.
// With OUTPUT.db, does both steps itself, through the same import code; an
// existing file is kept unless --force is given.

#include "arguments.h"
#include "commands.h"
#include "plan.h"
#include "writer.h"

#include <QDir>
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
        "usage: makebank [--force] OUTPUT.db\n"
        "       makebank --rows ROWS.csv --pictures DIR\n");
    return 2;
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

int writeBank(const QString &output)
{
    QTemporaryDir work;
    if (!work.isValid())
        throw std::runtime_error("cannot create a temporary folder");
    const QString rows = work.filePath(QStringLiteral("rows.csv"));
    const QString pictures = work.filePath(QStringLiteral("pictures"));
    writeRows(rows, pictures, composeBank(kSeed));

    Arguments import;
    import.command = Arguments::Command::Import;
    import.input = rows;
    import.pictures = pictures;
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
    if (!takeOption(args, QStringLiteral("--rows"), &rows)
        || !takeOption(args, QStringLiteral("--pictures"), &pictures))
        return usage();
    const bool force = args.removeAll(QStringLiteral("--force")) > 0;
    try {
        if (!rows.isEmpty() || !pictures.isEmpty()) {
            if (rows.isEmpty() || pictures.isEmpty() || !args.isEmpty() || force)
                return usage();
            const QVector<Question> questions = composeBank(kSeed);
            writeRows(rows, pictures, questions);
            std::printf("makebank: %lld questions written to %s, their pictures to %s\n",
                qlonglong(questions.size()), qPrintable(rows), qPrintable(pictures));
            return 0;
        }
        if (args.size() != 1 || args.first().startsWith(QLatin1Char('-')))
            return usage();
        const QString output = args.first();
        if (QFileInfo::exists(output) && !force) {
            std::fprintf(
                stderr, "makebank: %s exists; use --force to replace it\n", qPrintable(output));
            return 1;
        }
        return writeBank(output);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "makebank: %s\n", error.what());
        return 1;
    }
}

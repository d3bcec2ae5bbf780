// makebank [--force] OUTPUT.db
//
// Writes the demo question bank: 902 driving-theory questions in the bank
// format, with pictures of road signs, signals, markings and instrument
// panel lamps drawn here. An existing file is kept unless --force is given.

#include "bank/bankerror.h"
#include "plan.h"
#include "writer.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>
#include <stdexcept>

namespace {

// The bank is the same on every run.
constexpr quint32 kSeed = 20130101;

int usage()
{
    std::fprintf(stderr, "usage: makebank [--force] OUTPUT.db\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    // Drawing text needs a GUI application, but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QStringList args = app.arguments().mid(1);
    const bool force = args.removeAll(QStringLiteral("--force")) > 0;
    if (args.size() != 1 || args.first().startsWith(QLatin1Char('-')))
        return usage();
    const QString output = args.first();
    if (QFileInfo::exists(output) && !force) {
        std::fprintf(
            stderr, "makebank: %s exists; use --force to replace it\n", qPrintable(output));
        return 1;
    }

    // Built beside the target and moved into place, so that a failed run
    // leaves no half-written bank behind.
    const QString partial = output + QStringLiteral(".part");
    QFile::remove(partial);
    try {
        const QVector<Question> questions = composeBank(kSeed);
        writeBank(partial, questions);
        if (QFileInfo::exists(output) && !QFile::remove(output))
            throw std::runtime_error("cannot replace " + output.toStdString());
        if (!QFile::rename(partial, output))
            throw std::runtime_error("cannot move the bank to " + output.toStdString());
        std::printf("makebank: %lld questions written to %s\n", qlonglong(questions.size()),
            qPrintable(output));
    } catch (const BankError &error) {
        QFile::remove(partial);
        std::fprintf(stderr, "makebank: %s\n", qPrintable(error.text()));
        return 1;
    } catch (const std::exception &error) {
        QFile::remove(partial);
        std::fprintf(stderr, "makebank: %s\n", error.what());
        return 1;
    }
    return 0;
}

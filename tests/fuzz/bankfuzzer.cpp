// The fuzz target: a bank built from arbitrary bytes, then the program driven
// over it by the rest of the bytes. A crash, a hang, a memory blow-up, an
// error box that says nothing or an answer marked but not stored is a finding; each finding becomes
// a row of tst_hostilebanks. Built with clang's libFuzzer by `make test-fuzz`.
#include "hostilebank.h"
#include "hostiledrive.h"

#include "app/application.h"
#include "core/randomdraw.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    // Never destroyed: libFuzzer ends the process with exit(), and a
    // QApplication torn down among the exit handlers outlives parts of Qt.
    static QTemporaryDir folder;
    // What the program remembers (the bank switched to) stays in the folder.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.filePath(QStringLiteral("config"))));
    new QApplication(*argc, *argv);
    applySkin();
    QDir::setCurrent(folder.path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    size_t used = 0;
    const HostileBank bank = bankFromBytes(data, size, &used);
    if (!writeHostileBank(QDir::current().filePath(QStringLiteral("drv2013.db")), bank))
        return 0;
    // The same input takes the same random practice path.
    seedQuestionDraws(1);
    const DriveReport report = driveProgram(data + used, size - used);
    for (const QString &error : report.errors) {
        if (!isClearError(error)) {
            std::fprintf(stderr, "an error box that says nothing: \"%s\"\n", qPrintable(error));
            std::abort();
        }
    }
    for (const QString &answer : report.unstored) {
        std::fprintf(stderr, "shown as stored, not stored: %s\n", qPrintable(answer));
        std::abort();
    }
    return 0;
}

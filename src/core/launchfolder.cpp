/*
 * Finds the data folder for a desktop launch and makes sure it holds a bank, writing a demo bank
 * with an external makebank program when none exists. launchFolder gives a path only when the
 * launch variable says desktop; prepareLaunchFolder then creates the folder and, if the bank file
 * is missing, hands off to writeDemoBank, which prepareSubjectFourDemo also uses with extra
 * arguments. Each routine returns an empty text on success and a message to show otherwise.
 */
#include "core/launchfolder.h"

#include "bank/bank.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace {

constexpr const char *kFolderName = "drvtrainer";
// Writing the demo bank takes a moment; a makebank that hangs must not keep
// the program from starting.
constexpr int kMakebankTimeoutMs = 120000;

// Gives the absolute path of the first entry that is an executable regular file, or an empty text
// when none is.
QString firstExisting(const QStringList &programs)
{
    for (const QString &program : programs) {
        const QFileInfo info(program);
        if (info.isFile() && info.isExecutable())
            return info.absoluteFilePath();
    }
    return {};
}

QString processOutput(QProcess &process)
{
    // Holds both streams, since the channels are merged, decoded with the local 8-bit encoding.
    return QString::fromLocal8Bit(process.readAll()).trimmed();
}

} // namespace

QString launchFolder(const QProcessEnvironment &env)
{
    // Any other launch, an unset variable among them, gets an empty path.
    if (env.value(QLatin1String(kLaunchVariable)) != QLatin1String("desktop"))
        return {};
    // Relative values are invalid by the XDG base directory rules and are ignored.
    QString dataHome = env.value(QStringLiteral("XDG_DATA_HOME"));
    if (dataHome.isEmpty() || !QDir::isAbsolutePath(dataHome))
        dataHome = QDir(env.value(QStringLiteral("HOME"), QDir::homePath()))
                       .filePath(QStringLiteral(".local/share"));
    return QDir::cleanPath(QDir(dataHome).filePath(QLatin1String(kFolderName)));
}

namespace {

// Runs makebank with the arguments that follow the output file, into a
// temporary name first, and puts the bank at target when it is complete.
QString writeDemoBank(const QString &folder, const QString &target,
    const QStringList &makebankPrograms, const QStringList &arguments)
{
    const QString makebank = firstExisting(makebankPrograms);
    if (makebank.isEmpty())
        return QStringLiteral("%1 中没有题库，也找不到生成示例题库的程序 makebank（找过：%2）")
            .arg(QDir::toNativeSeparators(folder),
                QDir::toNativeSeparators(makebankPrograms.join(QStringLiteral("、"))));

    // Writing to target.part and renaming only on success keeps a half-written bank from sitting
    // at target, where prepareLaunchFolder would take it as present.
    const QString partial = target + QStringLiteral(".part");
    // A leftover .part from a failed run is removed so the file check below judges this run only.
    QFile::remove(partial);
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setWorkingDirectory(folder);
    // The partial path is makebank's first argument, followed by the caller's arguments.
    process.start(makebank, QStringList { partial } + arguments);
    // A failed start and a timeout both count as not finished; the process is killed so it does
    // not outlive the wait.
    const bool finished = process.waitForStarted() && process.waitForFinished(kMakebankTimeoutMs);
    if (!finished)
        process.kill();
    // Success needs a normal exit, exit code 0 and the file actually written.
    const bool ok = finished && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0 && QFileInfo(partial).isFile();
    if (!ok || !QFile::rename(partial, target)) {
        // A failed rename is reported like a failed run; without a finished run the process's
        // errorString gives the reason, and an empty reason falls back to makebank's path.
        const QString output = finished ? processOutput(process) : process.errorString();
        QFile::remove(partial);
        return QStringLiteral("无法在 %1 中生成示例题库：%2")
            .arg(QDir::toNativeSeparators(folder), output.isEmpty() ? makebank : output);
    }
    return {};
}

} // namespace

QString prepareLaunchFolder(const QString &folder, const QStringList &makebankPrograms)
{
    const QDir dir(folder);
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder))
        return QStringLiteral("无法创建数据文件夹 %1").arg(QDir::toNativeSeparators(folder));

    const QString bank = dir.filePath(QLatin1String(kBankFileName));
    // An existing bank is kept as it is; only a missing one is generated.
    if (QFileInfo::exists(bank))
        return {};
    return writeDemoBank(folder, bank, makebankPrograms, {});
}

QString prepareSubjectFourDemo(const QString &folder, const QStringList &makebankPrograms)
{
    const QString bank = QDir(folder).filePath(QLatin1String(kSubjectFourDemoFile));
    if (QFileInfo::exists(bank))
        return {};
    return writeDemoBank(
        folder, bank, makebankPrograms, { QStringLiteral("--subject"), QStringLiteral("4") });
}

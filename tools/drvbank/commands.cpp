#include "commands.h"

#include "bank/bank.h"
#include "bank/bankerror.h"
#include "bankbuild.h"
#include "bankcheck.h"
#include "bankexport.h"
#include "infofile.h"
#include "questionfile.h"
#include "rowcheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

// Refused rows are listed up to this many; the rest are counted.
constexpr int kMaxListedProblems = 50;

QString lineOf(const QString &file, const LineProblem &problem)
{
    return problem.line > 0
        ? QStringLiteral("%1:%2: %3").arg(file).arg(problem.line).arg(problem.text)
        : QStringLiteral("%1: %2").arg(file, problem.text);
}

// A picture file of the export's folder: written under a new name beside
// it, then renamed over it, so that a link standing under that name is
// replaced, never followed.
void writeIntoFolder(const QDir &folder, const QString &fileName, const QByteArray &bytes)
{
    const QString target = folder.filePath(fileName);
    QTemporaryFile file(
        folder.filePath(QStringLiteral(".") + fileName + QStringLiteral(".XXXXXX")));
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush()
        || ::fsync(file.handle()) != 0)
        throw BankError(QStringLiteral("cannot write %1: %2").arg(target, file.errorString()));
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    if (std::rename(
            QFile::encodeName(file.fileName()).constData(), QFile::encodeName(target).constData())
        != 0) {
        throw BankError(QStringLiteral("cannot write %1: %2")
                            .arg(target, QString::fromLocal8Bit(std::strerror(errno))));
    }
    file.setAutoRemove(false);
}

void writeAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw BankError(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
}

} // namespace

int runCheck(const Arguments &arguments, QTextStream &out, QTextStream &)
{
    const QString bank
        = arguments.input.isEmpty() ? QString::fromLatin1(kBankFileName) : arguments.input;
    const CheckReport report = checkBank(QFileInfo(bank).absoluteFilePath());
    for (const QString &line : reportLines(report))
        out << bank << ": " << line << '\n';
    out << bank << ": " << reportSummary(report) << '\n';
    return report.findings.isEmpty() ? 0 : 1;
}

int runImport(const Arguments &arguments, QTextStream &out, QTextStream &err)
{
    const QString &input = arguments.input;
    const FileFormat format = formatOfFile(input);
    if (format == FileFormat::Unknown) {
        err << "drvbank: " << input << ": the file name must end in .csv or .json\n";
        return 1;
    }
    QFile file(input);
    if (!file.open(QIODevice::ReadOnly)) {
        err << "drvbank: cannot read " << input << ": " << file.errorString() << '\n';
        return 1;
    }
    const QByteArray bytes = file.readAll();
    QuestionFile read
        = format == FileFormat::Csv ? readQuestionsCsv(bytes) : readQuestionsJson(bytes);

    QVector<LineProblem> problems = read.problems;
    QVector<BankQuestion> questions;
    if (problems.isEmpty()) {
        if (read.questions.isEmpty())
            problems.append({ 0, QStringLiteral("the file holds no question") });
        for (qsizetype i = 0; i < read.questions.size(); ++i) {
            const QuestionText &row = read.questions.at(i);
            const int position = int(i) + 1;
            const QStringList why = rowProblems(row, position);
            for (const QString &text : why)
                problems.append({ row.line, text });
            if (why.isEmpty())
                questions.append(bankQuestion(row, position));
        }
    }
    if (!arguments.pictures.isEmpty() && !QFileInfo(arguments.pictures).isDir())
        problems.append(
            { 0, QStringLiteral("the picture folder %1 does not exist").arg(arguments.pictures) });
    InfoFile info;
    if (!arguments.info.isEmpty()) {
        QFile infoFile(arguments.info);
        if (!infoFile.open(QIODevice::ReadOnly)) {
            err << "drvbank: cannot read " << arguments.info << ": " << infoFile.errorString()
                << '\n';
            return 1;
        }
        info = readInfoCsv(infoFile.readAll());
    }
    if (!problems.isEmpty() || !info.problems.isEmpty()) {
        for (const LineProblem &problem : info.problems)
            err << lineOf(arguments.info, problem) << '\n';
        for (qsizetype i = 0; i < problems.size() && i < kMaxListedProblems; ++i)
            err << lineOf(input, problems.at(i)) << '\n';
        if (problems.size() > kMaxListedProblems)
            err << "drvbank: ... and " << problems.size() - kMaxListedProblems << " more\n";
        err << "drvbank: nothing written\n";
        return 1;
    }

    try {
        const QString pictures
            = arguments.pictures.isEmpty() ? QString() : QDir(arguments.pictures).absolutePath();
        const BuildResult built = buildBank(arguments.output, questions, pictures, info.values);
        out << arguments.output << ": " << built.questions << " questions";
        if (!pictures.isEmpty())
            out << ", " << built.pictures << " pictures";
        out << '\n';
    } catch (const BankError &error) {
        err << "drvbank: " << QString(error.text()).replace(QLatin1Char('\r'), QLatin1Char(' '))
            << '\n'
            << "drvbank: nothing written\n";
        return 1;
    }
    return 0;
}

int runExport(const Arguments &arguments, QTextStream &out, QTextStream &err)
{
    const FileFormat format = formatOfFile(arguments.output);
    if (format == FileFormat::Unknown) {
        err << "drvbank: " << arguments.output << ": the file name must end in .csv or .json\n";
        return 1;
    }
    try {
        const ExportedBank bank = exportBank(
            QFileInfo(arguments.input).absoluteFilePath(), !arguments.pictures.isEmpty());
        if (!arguments.pictures.isEmpty()) {
            if (!QDir().mkpath(arguments.pictures))
                throw BankError(
                    QStringLiteral("cannot create the folder %1").arg(arguments.pictures));
            for (const auto &[name, bytes] : bank.pictures)
                writeIntoFolder(QDir(arguments.pictures), name + QStringLiteral(".JPEG"), bytes);
        }
        writeAtomically(arguments.output,
            format == FileFormat::Csv ? writeQuestionsCsv(bank.questions)
                                      : writeQuestionsJson(bank.questions));
        if (!arguments.info.isEmpty())
            writeAtomically(arguments.info, writeInfoCsv(bank.info));
        out << arguments.output << ": " << bank.questions.size() << " questions";
        if (!arguments.pictures.isEmpty())
            out << ", " << bank.pictures.size() << " pictures in " << arguments.pictures;
        out << '\n';
    } catch (const BankError &error) {
        err << "drvbank: " << arguments.input << ": "
            << QString(error.text()).replace(QLatin1Char('\r'), QLatin1Char(' ')) << '\n';
        return 1;
    }
    return 0;
}

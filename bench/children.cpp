/*
 * Measures a cold start in child processes. The bench runs its own executable again with an
 * option, in the bank folder, on the offscreen platform, with the launch variable removed. The
 * child prints one line, "shown" or "not shown", and timeToShown times from starting the process
 * to that line. coldStartChild starts the real program; coldFloorChild reads question 1 directly
 * and shows a bare window shaped like the main one. measureSession reads four lines of memory
 * figures from a third kind of child.
 */
#include "children.h"

#include "app/application.h"
#include "app/launch.h"
#include "bank/codepage.h"
#include "bank/statements.h"
#include "core/launchfolder.h"
#include "core/question.h"
#include "platform/fonts.h"
#include "platform/questionlabel.h"
#include "windows/main/MainFrm.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <cstdio>
#include <sqlite3.h>
#include <stdexcept>

namespace {

QProcess *startChild(const QString &bankDir, const char *option)
{
    // The caller owns the returned process. The child's standard error is forwarded to the bench's
    // own, and its standard output is kept for readLine.
    auto *process = new QProcess;
    process->setWorkingDirectory(bankDir);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.remove(QLatin1String(kLaunchVariable));
    process->setProcessEnvironment(env);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QCoreApplication::applicationFilePath(), { QLatin1String(option) });
    return process;
}

// Waits for a line on the child's output and returns it without its end.
QByteArray readLine(QProcess &process)
{
    // Each wait lasts up to 120 s; a child that prints no full line in that time fails the run.
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(120000))
            throw std::runtime_error(
                "bench: a child process said nothing: " + process.errorString().toStdString());
    }
    return process.readLine().trimmed();
}

double timeToShown(const QString &bankDir, const char *option)
{
    QElapsedTimer timer;
    // The timer starts before the process is created, so creating and loading it count toward the
    // time.
    timer.start();
    std::unique_ptr<QProcess> process(startChild(bankDir, option));
    const QByteArray line = readLine(*process);
    const double ms = elapsedMs(timer);
    if (line != "shown")
        throw std::runtime_error("bench: cold start said " + line.toStdString());
    process->waitForFinished();
    return ms;
}

} // namespace

int coldStartChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    applySkin();
    enterLaunchFolder();
    createWindows();
    FrmMain->show();
    QCoreApplication::processEvents();
    // Exit code 0 only when question 1 is on the main window's label.
    const bool shown = FrmMain->lblQuestion->text().startsWith(QLatin1String("1.("));
    std::puts(shown ? "shown" : "not shown");
    std::fflush(stdout);
    destroyWindows();
    return shown ? 0 : 1;
}

int coldFloorChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Question 1 as the bank holds it.
    sqlite3 *db = nullptr;
    // The database is opened from the working directory that startChild set to the bank folder.
    int rc = sqlite3_open_v2("drv2013.db", &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt *stmt = nullptr;
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v2(db, kQuestionStatement, -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_bind_int64(stmt, 1, 1);
        rc = sqlite3_step(stmt);
    }
    QString question;
    if (rc == SQLITE_ROW)
        question = fromCodePage(QByteArray(reinterpret_cast<const char *>(
            sqlite3_column_text(stmt, sqlite3_column_count(stmt) > 4 ? 4 : 0))));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    // One window, in the main window's faces: its title, its window font and
    // the question's.
    QWidget window;
    window.resize(939, 668);
    window.setFont(tahomaFont(11));
    auto *title = new QLabel(QStringLiteral("Vestrel软件"), &window);
    title->setFont(titleFont(45));
    auto *caption = new QLabel(QStringLiteral("【小车类（科目一）：902题】"), &window);
    caption->move(138, 90);
    auto *text = new QLabel(QStringLiteral("1.") + question, &window);
    text->setFont(tahomaFont(24));
    text->setGeometry(138, 109, 769, 300);
    text->setWordWrap(true);
    window.show();
    QCoreApplication::processEvents();
    // "shown" needs a row to have been read and the window to be visible.
    const bool shown = rc == SQLITE_ROW && window.isVisible();
    std::puts(shown ? "shown" : "not shown");
    std::fflush(stdout);
    return shown ? 0 : 1;
}

ColdStart measureColdStart(const QString &bankDir, int runs)
{
    ColdStart result;
    // Each run times a program start and then a floor start, so the two alternate.
    for (int i = 0; i < runs; ++i) {
        result.program.add(timeToShown(bankDir, kColdStartOption));
        result.floor.add(timeToShown(bankDir, kColdFloorOption));
    }
    return result;
}

SessionMemory measureSession(const QString &bankDir)
{
    std::unique_ptr<QProcess> process(startChild(bankDir, kSessionOption));
    SessionMemory memory;
    // Each figure line holds a name and three numbers, each divided by 1024.
    auto figures = [](const QList<QByteArray> &words) {
        return SessionMemory::Figures { words.value(1).toDouble() / 1024,
            words.value(2).toDouble() / 1024, words.value(3).toDouble() / 1024 };
    };
    // Exactly four lines are read, in any order. A line with another name or word count fails the
    // run, as does a nonzero exit.
    for (int i = 0; i < 4; ++i) {
        const QList<QByteArray> words = readLine(*process).split(' ');
        if (words[0] == "startup" && words.size() == 4)
            memory.startup = figures(words);
        else if (words[0] == "session" && words.size() == 4)
            memory.session = figures(words);
        else if (words[0] == "again" && words.size() == 4)
            memory.again = figures(words);
        else if (words[0] == "errors" && words.size() == 2)
            memory.errors = words[1].toInt();
        else
            throw std::runtime_error("bench: the session said something else");
    }
    process->waitForFinished(-1);
    if (process->exitCode() != 0)
        throw std::runtime_error("bench: the session failed");
    return memory;
}

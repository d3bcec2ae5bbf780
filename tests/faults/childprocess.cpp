#include "childprocess.h"

#include <QProcessEnvironment>
#include <csignal>

// Long enough for a loaded machine; a child that needs it has failed.
static constexpr int kPatienceMs = 60000;

ChildProcess::ChildProcess(const QString &bankDir, const QStringList &arguments)
{
    m_process.setWorkingDirectory(bankDir);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Under the sanitizers: no leak check when a child exits. LeakSanitizer's
    // stop-the-world tracer now and then crashes at the exit of these
    // windowed processes on a loaded machine ("Tracer caught signal 11"),
    // which reads as a failed child; the same windows' leaks are checked in
    // the window suites, in process.
    if (env.contains(QStringLiteral("ASAN_OPTIONS")))
        env.insert(QStringLiteral("ASAN_OPTIONS"),
            env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    m_process.setProcessEnvironment(env);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(faultChildProgram(), arguments);
}

ChildProcess::~ChildProcess()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

void ChildProcess::takeLines()
{
    while (m_process.canReadLine())
        m_lines.append(QString::fromUtf8(m_process.readLine()).chopped(1));
}

bool ChildProcess::readUntil(const std::function<bool(const QString &)> &predicate)
{
    qsizetype checked = 0;
    for (;;) {
        takeLines();
        for (; checked < m_lines.size(); ++checked) {
            if (predicate(m_lines.at(checked)))
                return true;
        }
        if (m_process.state() == QProcess::NotRunning || !m_process.waitForReadyRead(kPatienceMs)) {
            takeLines();
            for (; checked < m_lines.size(); ++checked) {
                if (predicate(m_lines.at(checked)))
                    return true;
            }
            return false;
        }
    }
}

void ChildProcess::readFor(int ms)
{
    m_process.waitForReadyRead(ms);
    takeLines();
}

void ChildProcess::send(const QByteArray &line)
{
    m_process.write(line + '\n');
    m_process.waitForBytesWritten();
}

void ChildProcess::killHard()
{
    ::kill(pid_t(m_process.processId()), SIGKILL);
    m_process.waitForFinished(kPatienceMs);
    // What it printed before it died was shown as done all the same.
    takeLines();
    const QByteArray rest = m_process.readAll();
    for (const QByteArray &line : rest.split('\n')) {
        if (!line.isEmpty())
            m_lines.append(QString::fromUtf8(line));
    }
}

bool ChildProcess::finish()
{
    m_process.closeWriteChannel();
    const bool ended = m_process.waitForFinished(kPatienceMs);
    takeLines();
    return ended && m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
}

QStringList ChildProcess::linesStartingWith(const QString &prefix) const
{
    QStringList found;
    for (const QString &line : m_lines) {
        if (line.startsWith(prefix))
            found.append(line);
    }
    return found;
}

QString faultChildProgram()
{
    return QStringLiteral(DRV_FAULTCHILD);
}

#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>

// One faultchild process in a bank's folder, and the lines it has printed.
class ChildProcess
{
public:
    ChildProcess(const QString &bankDir, const QStringList &arguments);
    ~ChildProcess();

    // Reads output until a line satisfies the predicate (true) or the child
    // ends first (false).
    bool readUntil(const std::function<bool(const QString &line)> &predicate);
    bool readUntilLine(const QString &line)
    {
        return readUntil([&](const QString &l) { return l == line; });
    }
    // Whatever the child has printed within the given time, without waiting
    // for more once it has been read.
    void readFor(int ms);
    void send(const QByteArray &line);
    void killHard(); // SIGKILL
    // Waits for the end, reads the rest; true when it ended by itself with 0.
    bool finish();

    const QStringList &lines() const { return m_lines; }
    QStringList linesStartingWith(const QString &prefix) const;
    QProcess &process() { return m_process; }

private:
    void takeLines();
    QProcess m_process;
    QStringList m_lines;
};

// Where the build put faultchild.
QString faultChildProgram();

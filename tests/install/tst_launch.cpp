// The folder a start works in: the current directory from a terminal, the
// user's data folder with a demo bank from the desktop entry.
#include "app/launch.h"
#include "core/banklist.h"
#include "core/launchfolder.h"
#include "files.h"
#include "testbank.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A row value meaning "leave the variable out of the environment". It is kept apart from the empty
// string, which the rows use for a variable that is set but empty.
const QString kUnset = QStringLiteral("<unset>");

QString script(const char *name)
{
    // DRV_TEST_SCRIPTS is a compile-time path to the helper scripts, for example
    // script("makebank-fails.sh").
    return QStringLiteral(DRV_TEST_SCRIPTS "/") + QLatin1String(name);
}

// Scoped environment variable, restored on destruction.
class EnvVar
{
public:
    // The old value and whether the variable was set are both read before it is overwritten, so
    // that the destructor can tell an unset variable from an empty one.
    EnvVar(const char *name, const QByteArray &value)
        : m_name(name)
        , m_wasSet(qEnvironmentVariableIsSet(name))
        , m_old(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~EnvVar()
    {
        // A variable that was unset before is unset again, rather than being left set to an empty
        // value.
        if (m_wasSet)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object. Every caller here passes a
    // literal or kLaunchVariable.
    const char *m_name;
    bool m_wasSet;
    QByteArray m_old;
};

} // namespace

// Covers the choice of start folder, the making of demo banks by a makebank program, entering the
// folder, and the choice of the start bank.
class TestLaunch : public QObject
{
    Q_OBJECT
private slots:
    void launchFolder_data();
    void launchFolder();
    void demoBankFromMakebank_data();
    void demoBankFromMakebank();
    void existingBankIsKept();
    void firstExistingMakebankIsUsed();
    void folderThatCannotBeMade();
    void realMakebankWritesAReadableBank();
    void desktopStartEntersTheFolder();
    void terminalStartStaysInTheCurrentDirectory();
    void subjectFourDemoBeside();
    void realMakebankWritesSubjectFour();
    void startBank_data();
    void startBank();
};

void TestLaunch::launchFolder_data()
{
    // An empty expected value means the start stays in the current directory.
    QTest::addColumn<QString>("launch");
    QTest::addColumn<QString>("xdgDataHome");
    QTest::addColumn<QString>("expected");

    // The HOME value that launchFolder sets, followed by .local/share/drvtrainer, which is the
    // result when XDG_DATA_HOME is unset, empty or relative.
    const QString home = QStringLiteral("/home/li/.local/share/drvtrainer");
    QTest::newRow("terminal: no launch mark") << kUnset << kUnset << QString();
    QTest::newRow("terminal: XDG_DATA_HOME does not matter")
        << kUnset << QStringLiteral("/data") << QString();
    QTest::newRow("terminal: another launch mark")
        << QStringLiteral("terminal") << kUnset << QString();
    // Only the exact, case-sensitive mark "desktop" picks the data folder. "Desktop" counts as a
    // terminal start.
    QTest::newRow("terminal: mark in another case")
        << QStringLiteral("Desktop") << kUnset << QString();
    QTest::newRow("desktop: XDG_DATA_HOME set") << QStringLiteral(
        "desktop") << QStringLiteral("/data/li") << QStringLiteral("/data/li/drvtrainer");
    // The trailing slash must not double: "/data/li/" gives "/data/li/drvtrainer".
    QTest::newRow("desktop: XDG_DATA_HOME with a trailing slash") << QStringLiteral(
        "desktop") << QStringLiteral("/data/li/") << QStringLiteral("/data/li/drvtrainer");
    QTest::newRow("desktop: XDG_DATA_HOME unset") << QStringLiteral("desktop") << kUnset << home;
    QTest::newRow("desktop: XDG_DATA_HOME empty") << QStringLiteral("desktop") << QString() << home;
    QTest::newRow("desktop: relative XDG_DATA_HOME is ignored")
        << QStringLiteral("desktop") << QStringLiteral("data") << home;
}

void TestLaunch::launchFolder()
{
    QFETCH(QString, launch);
    QFETCH(QString, xdgDataHome);
    QFETCH(QString, expected);

    // A fresh environment, not the process's own, so that real variables cannot leak into a row.
    // HOME is always set.
    QProcessEnvironment env;
    env.insert(QStringLiteral("HOME"), QStringLiteral("/home/li"));
    if (launch != kUnset)
        env.insert(QLatin1String(kLaunchVariable), launch);
    if (xdgDataHome != kUnset)
        env.insert(QStringLiteral("XDG_DATA_HOME"), xdgDataHome);
    // The leading :: calls the free function, because the slot of the same name hides it inside
    // the class.
    QCOMPARE(::launchFolder(env), expected);
}

void TestLaunch::demoBankFromMakebank_data()
{
    QTest::addColumn<QString>("makebank");
    QTest::addColumn<QByteArray>("bank"); // empty: no bank afterwards
    QTest::addColumn<QString>("errorPart"); // empty: no error

    QTest::newRow("makebank writes the bank")
        << script("makebank-writes.sh") << QByteArray("demo bank\n") << QString();
    QTest::newRow("makebank fails half way: its message, no partial bank")
        << script("makebank-fails.sh") << QByteArray() << QStringLiteral("makebank: disk full");
    // A script that exits successfully but writes no file. The error must hold this fixed part of
    // the program's message together with the folder path.
    QTest::newRow("makebank succeeds but writes nothing")
        << script("makebank-writes-nothing.sh") << QByteArray() << QStringLiteral("无法在");
    // A path that does not exist must appear in the error text.
    QTest::newRow("no makebank program") << QStringLiteral("/nonexistent/makebank") << QByteArray()
                                         << QStringLiteral("/nonexistent/makebank");
}

void TestLaunch::demoBankFromMakebank()
{
    QFETCH(QString, makebank);
    QFETCH(QByteArray, bank);
    QFETCH(QString, errorPart);

    QTemporaryDir home;
    // A folder three levels below an empty temporary home, so its parent folders have to be made
    // too.
    const QString folder = home.filePath(QStringLiteral(".local/share/drvtrainer"));
    const QString error = prepareLaunchFolder(folder, { makebank });

    QVERIFY2(QFileInfo(folder).isDir(), "the folder is made in any case");
    if (errorPart.isEmpty())
        QCOMPARE(error, QString());
    else
        QVERIFY2(error.contains(errorPart) && error.contains(folder), qPrintable(error));
    const QString bankPath = QDir(folder).filePath(QStringLiteral("drv2013.db"));
    // The bank exists only when the row expects bytes, and then it holds exactly those bytes.
    QCOMPARE(QFileInfo::exists(bankPath), !bank.isEmpty());
    QCOMPARE(fileBytes(bankPath), bank);
    // No other file may remain in the folder, so a failed makebank leaves nothing partial behind.
    QCOMPARE(QDir(folder).entryList(QDir::Files),
        bank.isEmpty() ? QStringList() : QStringList { QStringLiteral("drv2013.db") });
}

void TestLaunch::existingBankIsKept()
{
    QTemporaryDir folder;
    const QString bankPath = folder.filePath(QStringLiteral("drv2013.db"));
    // A real three-row bank with row 2 changed. Its bytes differ from what makebank-writes.sh
    // would write, so any overwrite would show.
    createBank(folder.path(), sampleRows(3));
    bankExec(bankPath, QStringLiteral("update tb_test set easyWrong='Y' where id=2"));
    const QByteArray before = fileBytes(bankPath);

    QCOMPARE(prepareLaunchFolder(folder.path(), { script("makebank-writes.sh") }), QString());
    QCOMPARE(fileBytes(bankPath), before);
}

void TestLaunch::firstExistingMakebankIsUsed()
{
    QTemporaryDir folder;
    // The first candidate does not exist in the fresh folder. The second must be used, and the
    // failing third must never run, which the empty error and the demo bytes show.
    QCOMPARE(prepareLaunchFolder(folder.path(),
                 { folder.filePath(QStringLiteral("makebank")), script("makebank-writes.sh"),
                     script("makebank-fails.sh") }),
        QString());
    QCOMPARE(fileBytes(folder.filePath(QStringLiteral("drv2013.db"))), QByteArray("demo bank\n"));
}

void TestLaunch::folderThatCannotBeMade()
{
    QTemporaryDir home;
    // A plain file named share makes it impossible to create share/drvtrainer as a folder.
    QFile blocker(home.filePath(QStringLiteral("share")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString folder = home.filePath(QStringLiteral("share/drvtrainer"));

    const QString error = prepareLaunchFolder(folder, { script("makebank-writes.sh") });
    QVERIFY2(error.contains(folder), qPrintable(error));
    // Nothing may be left at the folder path after the failure.
    QVERIFY(!QFileInfo::exists(folder));
}

void TestLaunch::realMakebankWritesAReadableBank()
{
#ifdef DRV_MAKEBANK
    // DRV_MAKEBANK is defined only when the real makebank is built. Its bank must have questions
    // and be the only file in the folder.
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("data/drvtrainer"));
    QCOMPARE(prepareLaunchFolder(folder, { QStringLiteral(DRV_MAKEBANK) }), QString());
    const QString bankPath = QDir(folder).filePath(QStringLiteral("drv2013.db"));
    QVERIFY(bankValue(bankPath, QStringLiteral("select count(*) from tb_test")).toInt() > 0);
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList { QStringLiteral("drv2013.db") });
#else
    QSKIP("makebank is not built");
#endif
}

void TestLaunch::desktopStartEntersTheFolder()
{
    QTemporaryDir data;
    // The working directory is saved because enterLaunchFolder changes it for the whole process.
    const QString oldCwd = QDir::currentPath();
    const EnvVar launch(kLaunchVariable, "desktop");
    const EnvVar dataHome("XDG_DATA_HOME", data.path().toLocal8Bit());
    MessageLog log;

    enterLaunchFolder();
    const QString now = QDir::currentPath();
    // The directory is restored before any comparison, because a failing QCOMPARE returns at once
    // and would leave the process inside a temporary folder that is about to be removed.
    QDir::setCurrent(oldCwd);

    // canonicalPath resolves links in the temporary path, so it matches currentPath after the
    // change.
    QCOMPARE(now, QDir(data.filePath(QStringLiteral("drvtrainer"))).canonicalPath());
    // No makebank beside the test program: the error box says so, and the
    // program goes on in its folder.
    QCOMPARE(log.errors.size(), 1);
    QVERIFY2(
        log.errors.first().contains(QStringLiteral("makebank")), qPrintable(log.errors.first()));
}

void TestLaunch::terminalStartStaysInTheCurrentDirectory()
{
    QTemporaryDir data;
    QTemporaryDir cwd;
    const QString oldCwd = QDir::currentPath();
    QDir::setCurrent(cwd.path());
    // The mark is set but empty, which must count as a terminal start.
    const EnvVar launch(kLaunchVariable, "");
    const EnvVar dataHome("XDG_DATA_HOME", data.path().toLocal8Bit());
    MessageLog log;

    enterLaunchFolder();
    const QString now = QDir::currentPath();
    QDir::setCurrent(oldCwd);

    QCOMPARE(now, QDir(cwd.path()).canonicalPath());
    QVERIFY(log.errors.isEmpty());
    // A terminal start creates no drvtrainer folder under the data home.
    QVERIFY(!QFileInfo::exists(data.filePath(QStringLiteral("drvtrainer"))));
}

void TestLaunch::subjectFourDemoBeside()
{
    QTemporaryDir folder;
    // prepareSubjectFourDemo writes kemu4.db from the makebank output and leaves no other file.
    QCOMPARE(prepareSubjectFourDemo(folder.path(), { script("makebank-writes.sh") }), QString());
    const QString four = folder.filePath(QStringLiteral("kemu4.db"));
    QCOMPARE(fileBytes(four), QByteArray("demo bank\n"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList { "kemu4.db" });
    // Once there, it is kept; a makebank that fails leaves no partial bank.
    writeFile(four, "the user's own");
    // An existing kemu4.db is kept even when makebank would fail, and no error is returned.
    QCOMPARE(prepareSubjectFourDemo(folder.path(), { script("makebank-fails.sh") }), QString());
    QCOMPARE(fileBytes(four), QByteArray("the user's own"));
    QVERIFY(QFile::remove(four));
    // Once the file is gone, the failing makebank's own message comes back and the folder stays
    // empty.
    QVERIFY(prepareSubjectFourDemo(folder.path(), { script("makebank-fails.sh") })
                .contains("disk full"));
    QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

void TestLaunch::realMakebankWritesSubjectFour()
{
#ifdef DRV_MAKEBANK
    QTemporaryDir folder;
    QCOMPARE(prepareSubjectFourDemo(folder.path(), { QStringLiteral(DRV_MAKEBANK) }), QString());
    const QString bank = folder.filePath(QStringLiteral("kemu4.db"));
    // The real makebank must write questions with testType 3, and "4" as the subject in tb_info.
    QVERIFY(bankValue(bank, QStringLiteral("select count(*) from tb_test where testType=3")).toInt()
        > 0);
    QCOMPARE(bankValue(bank, QStringLiteral("select value from tb_info where name='subject'"))
                 .toString(),
        QString("4"));
#else
    QSKIP("makebank is not built");
#endif
}

void TestLaunch::startBank_data()
{
    QTest::addColumn<QString>("launch");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("remembered"); // relative to the data folder
    // The prefix start: means relative to the start directory and data: means relative to the data
    // folder. An empty value means no bank is chosen, which startBank returns as an empty string.
    QTest::addColumn<QString>("expected"); // relative to the start directory or the data folder

    QTest::newRow("terminal: the current directory's bank") << ""
                                                            << ""
                                                            << ""
                                                            << "";
    QTest::newRow("terminal: --bank, relative") << ""
                                                << "banks/kemu4.db"
                                                << ""
                                                << "start:banks/kemu4.db";
    // A remembered bank is used only on a desktop start. From a terminal it is ignored.
    QTest::newRow("terminal: the remembered bank is the desktop's") << ""
                                                                    << ""
                                                                    << "kemu4.db"
                                                                    << "";
    QTest::newRow("desktop: nothing remembered") << "desktop"
                                                 << ""
                                                 << ""
                                                 << "";
    QTest::newRow("desktop: the bank chosen last time") << "desktop"
                                                        << ""
                                                        << "kemu4.db"
                                                        << "data:kemu4.db";
    // The remembered bank resolves outside the data folder and exists, yet it is not taken.
    QTest::newRow("desktop: a remembered bank elsewhere is not taken") << "desktop"
                                                                       << ""
                                                                       << "../elsewhere.db"
                                                                       << "";
    QTest::newRow("desktop: a remembered bank that is gone") << "desktop"
                                                             << ""
                                                             << "gone.db"
                                                             << "";
    QTest::newRow("desktop: --bank wins") << "desktop"
                                          << "my.db"
                                          << "kemu4.db"
                                          << "start:my.db";
}

void TestLaunch::startBank()
{
    QFETCH(QString, launch);
    QFETCH(QString, option);
    QFETCH(QString, remembered);
    QFETCH(QString, expected);
    // QSettings() below and the remembered bank share this organisation and application name.
    QCoreApplication::setOrganizationName(QStringLiteral("drvtrainer"));
    QCoreApplication::setApplicationName(QStringLiteral("drvtrainer"));
    QTemporaryDir data;
    QTemporaryDir start;
    const QString folder = data.filePath(QStringLiteral("drvtrainer"));
    QVERIFY(QDir().mkpath(folder));
    // kemu4.db is written inside the folder, and elsewhere.db is written in the data root, one
    // level up.
    for (const char *file : { "kemu4.db", "../elsewhere.db" })
        writeFile(QDir(folder).filePath(QLatin1String(file)), "a bank");
    const EnvVar mark(kLaunchVariable, launch.toLocal8Bit());
    const EnvVar dataHome("XDG_DATA_HOME", data.path().toLocal8Bit());
    if (remembered.isEmpty())
        QSettings().remove(QStringLiteral("bank"));
    else
        rememberBank(QDir(folder).filePath(remembered));

    QString want;
    // For example, "start:banks/kemu4.db" becomes the start path joined with banks/kemu4.db,
    // cleaned. With no prefix, want stays empty.
    if (expected.startsWith("start:"))
        want = QDir::cleanPath(QDir(start.path()).filePath(expected.mid(6)));
    else if (expected.startsWith("data:"))
        want = QDir(folder).filePath(expected.mid(5));
    QCOMPARE(::startBank(option, start.path()), want);
}

QTEST_MAIN(TestLaunch)
#include "tst_launch.moc"

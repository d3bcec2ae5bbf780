// The program's command line, read before any window exists.
#include "core/startoptions.h"
#include "core/version.h"

#include <QTest>

// Registering the Action enum as a metatype lets it be a data column that QFETCH reads back.
Q_DECLARE_METATYPE(StartOptions::Action)

class TestStartOptions : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
};

void TestStartOptions::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<StartOptions::Action>("action");
    QTest::addColumn<bool>("importPictures");
    QTest::addColumn<QString>("text"); // the start of the text
    using A = StartOptions::Action;
    // The version text is the program's name, its version and a newline; ShowVersion rows must
    // match it whole, not only its start.
    const QString version = "drvtrainer " + programVersion() + "\n";
    QTest::newRow("nothing") << QStringList() << A::Run << false << QString();
    QTest::newRow("picture import")
        << QStringList { "--import-pictures" } << A::Run << true << QString();
    QTest::newRow("--version") << QStringList { "--version" } << A::ShowVersion << false << version;
    QTest::newRow("-v") << QStringList { "-v" } << A::ShowVersion << false << version;
    // A version request outranks a picture import given with it, and importPictures is reported
    // false then.
    QTest::newRow("--version wins over a start")
        << QStringList { "--import-pictures", "--version" } << A::ShowVersion << false << version;
    QTest::newRow("--help lists --version")
        << QStringList { "--help" } << A::ShowHelp << false << "Usage: ";
    // A misspelt option is refused, and the name it quotes loses its leading dashes: "--versions"
    // becomes 'versions'.
    QTest::newRow("unknown option") << QStringList { "--versions" } << A::Refuse << false
                                    << "drvtrainer: Unknown option 'versions'";
}

void TestStartOptions::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(StartOptions::Action, action);
    QFETCH(bool, importPictures);
    QFETCH(QString, text);
    // The program path goes first, as on a real command line, so each row lists only the options
    // after it.
    const StartOptions options
        = parseStartOptions(QStringList { "/usr/bin/drvtrainer" } + arguments);
    QCOMPARE(options.action, action);
    QCOMPARE(options.importPictures, importPictures);
    // An empty expected text is a prefix of any output, so rows without text pass this check
    // whatever the parser writes.
    QVERIFY2(options.text.startsWith(text), qPrintable(options.text));
    if (action == StartOptions::Action::ShowVersion)
        QCOMPARE(options.text, text);
    if (action == StartOptions::Action::ShowHelp)
        QVERIFY(options.text.contains("--version"));
}

QTEST_GUILESS_MAIN(TestStartOptions)
#include "tst_startoptions.moc"

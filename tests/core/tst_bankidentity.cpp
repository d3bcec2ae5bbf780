// How the program names its bank: its title or file name, and a demo bank as such.
#include "core/bankidentity.h"
#include "core/bankinfo.h"
#include "testbank.h"

#include <QDir>
#include <QTest>

using Info = QMap<QString, QString>;
// Registering the map type lets QFETCH carry whole tb_info contents as test data.
Q_DECLARE_METATYPE(Info)

class TestBankIdentity : public QObject
{
    Q_OBJECT
private slots:
    void caption_data();
    void caption();
    void readFromTheBank();
    void bankThatCannotBeRead_data();
    void bankThatCannotBeRead();
    void missingBankHint();
};

void TestBankIdentity::caption_data()
{
    QTest::addColumn<Info>("info");
    QTest::addColumn<QString>("caption");
    // Without a usable title the caption falls back to the file name taken from the path, and a
    // title of blanks counts as none.
    QTest::newRow("no tb_info: the file name") << Info() << "drv2013.db";
    QTest::newRow("a title") << Info { { "title", "科目四安全文明驾驶" } } << "科目四安全文明驾驶";
    QTest::newRow("a blank title") << Info { { "title", "  " } } << "drv2013.db";
    // Only demo '1' marks a demo bank; '0' and 'yes' leave the caption plain.
    QTest::newRow("demo") << Info { { "demo", "1" } } << "drv2013.db（演示题库）";
    QTest::newRow("demo with a title")
        << Info { { "title", "科目一" }, { "demo", "1" } } << "科目一（演示题库）";
    // The demo suffix is left off when the title already contains 演示题库, so it is not said twice.
    QTest::newRow("a title that says it")
        << Info { { "title", "科目一演示题库" }, { "demo", "1" } } << "科目一演示题库";
    QTest::newRow("demo 0") << Info { { "demo", "0" } } << "drv2013.db";
    QTest::newRow("demo yes is no marker") << Info { { "demo", "yes" } } << "drv2013.db";
}

void TestBankIdentity::caption()
{
    QFETCH(Info, info);
    QFETCH(QString, caption);
    // BankInfo is built directly from the map, so no bank file is involved, and the path is kept
    // as given.
    const BankIdentity bank = bankIdentity(BankInfo(info), "/home/li/drv2013.db");
    QCOMPARE(bank.path, QString("/home/li/drv2013.db"));
    QCOMPARE(bankCaption(bank), caption);
    // The main window title puts the program name and 题库： in front of the same caption.
    QCOMPARE(mainWindowTitle("驾校", bank), "驾校 - 题库：" + caption);
}

void TestBankIdentity::readFromTheBank()
{
    BankDir dir;
    createBank(dir.path(), sampleRows(3));
    // A freshly created bank has no tb_info, so it is named by its file.
    QCOMPARE(bankCaption(readBankIdentity(dir.bankPath())), QString("drv2013.db"));
    // setBankInfo writes title and demo into the bank file, and readBankIdentity reads them back
    // from it.
    setBankInfo(dir.bankPath(), { { "title", "科目四" }, { "demo", "1" } });
    const BankIdentity bank = readBankIdentity(dir.bankPath());
    QCOMPARE(bank.name, QString("科目四"));
    QVERIFY(bank.demo);
    QCOMPARE(bank.path, dir.bankPath());
}

void TestBankIdentity::bankThatCannotBeRead_data()
{
    QTest::addColumn<QByteArray>("content"); // "missing": no file
    QTest::newRow("missing") << QByteArray("missing");
    QTest::newRow("not a database") << QByteArray("no bank here\n").repeated(100);
}

// Named by its file, without an error: the bank's own errors are reported
// where the program uses it.
void TestBankIdentity::bankThatCannotBeRead()
{
    QFETCH(QByteArray, content);
    BankDir dir;
    // 'missing' is a marker value, and for it no file is written at all.
    if (content != "missing") {
        QFile file(dir.bankPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // readBankIdentity must not throw here, unlike readBankInfo on a missing bank.
    const BankIdentity bank = readBankIdentity(dir.bankPath());
    QCOMPARE(bank.name, QString("drv2013.db"));
    QVERIFY(!bank.demo);
    QCOMPARE(QFile::exists(dir.bankPath()), content != "missing"); // nothing created
}

void TestBankIdentity::missingBankHint()
{
    // The global qualifier is needed because the slot has the same name as the function under
    // test; the hint splits the one path into its folder and its file name.
    QCOMPARE(::missingBankHint("/home/li/drv2013.db"),
        QString("在 /home/li 中没有找到题库文件 drv2013.db。可在该文件夹中运行 makebank "
                "drv2013.db 生成演示题库，或用 drvbank import 题目文件 -o drv2013.db 生成题库。"));
}

QTEST_GUILESS_MAIN(TestBankIdentity)
#include "tst_bankidentity.moc"

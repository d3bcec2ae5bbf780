/*
 * Reads tb_info through readBankInfo from banks made by createBank. A bank without the table
 * yields an empty BankInfo whose value() falls back to the default it is given. Names written with
 * setBankInfo come back as stored, and a bank file that does not exist raises BankError.
 */
#include "testbank.h"

#include "bank/bankerror.h"
#include "core/bankinfo.h"

#include <QTest>

class TestBankInfo : public QObject
{
    Q_OBJECT
private slots:
    void withoutTheTableTheBankHasNoInfo();
    void readsEveryNameInCodePage936();
    void aMissingBankThrows();
};

void TestBankInfo::withoutTheTableTheBankHasNoInfo()
{
    BankDir dir;
    createBank(dir.path(), sampleRows(3));
    const BankInfo info = readBankInfo(dir.bankPath());
    QVERIFY(info.isEmpty());
    QCOMPARE(info.value(QStringLiteral("passScore"), QStringLiteral("90")), QString("90"));
}

void TestBankInfo::readsEveryNameInCodePage936()
{
    BankDir dir;
    createBank(dir.path(), sampleRows(3));
    setBankInfo(dir.bankPath(), { { "title", "科目四" }, { "examQuestions", "50" } });
    const BankInfo info = readBankInfo(dir.bankPath());
    // Exactly the two names written are read back, no more.
    QCOMPARE(info.values().size(), 2);
    QCOMPARE(info.value(QStringLiteral("title")), QString("科目四"));
    QCOMPARE(info.value(QStringLiteral("examQuestions"), QStringLiteral("100")), QString("50"));
    QVERIFY(!info.has(QStringLiteral("passScore")));
}

void TestBankInfo::aMissingBankThrows()
{
    BankDir dir;
    QVERIFY_THROWS_EXCEPTION(BankError, readBankInfo(dir.bankPath()));
}

QTEST_GUILESS_MAIN(TestBankInfo)
#include "tst_bankinfo.moc"

// A bank whose question table is a view over a query that never ends (or
// grows without end): the bank list, drvbank check and drvbank export give
// it up within their budget and say why, instead of hanging.
#include "bank/bankerror.h"
#include "bank/workbudget.h"
#include "bankcheck.h"
#include "bankexport.h"
#include "core/banklist.h"
#include "testbank.h"

#include <QDir>
#include <QTest>

class TestEndlessViews : public QObject
{
    Q_OBJECT
private slots:
    void givenUp_data();
    void givenUp();
};

void TestEndlessViews::givenUp_data()
{
    QTest::addColumn<QString>("table"); // the table the view stands in for
    // (tb_info is read only where it is a table)
    QTest::addColumn<QString>("join"); // union all: rows without end; union: memory too
    QTest::newRow("questions, rows without end") << "tb_test"
                                                 << "union all";
    QTest::newRow("questions, a set that grows without end") << "tb_test"
                                                             << "union";
}

void TestEndlessViews::givenUp()
{
    QFETCH(QString, table);
    QFETCH(QString, join);
    BankDir dir;
    createBank(dir.path(), sampleRows(3));
    setBankInfo(dir.bankPath(), { { "title", "题库" } });
    bankExec(dir.bankPath(), QString("alter table %1 rename to real_rows").arg(table));
    // Every column of the real table, so that the view passes for it.
    bankExec(dir.bankPath(),
        QString("create view %1 as with recursive r(n) as (select 1 %2 select n + 1 from r) "
                "select real_rows.* from r, real_rows")
            .arg(table, join));
    QVERIFY(QDir(dir.path()).mkdir("other"));
    const QString sound = createBank(dir.path() + "/other", sampleRows(5));
    QVERIFY(QFile::rename(sound, dir.path() + "/sound.db"));

    // The list: the endless bank disabled with the reason, the sound one as usual.
    const QVector<BankEntry> entries = listBanks(dir.path(), {});
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries.at(0).path, dir.bankPath());
    QCOMPARE(entries.at(0).problem, QString("2秒内没有读完，已放弃"));
    QCOMPARE(entries.at(1).problem, QString());
    QCOMPARE(entries.at(1).questions, 5);

    // The tools, under a shorter budget of the same kind as theirs.
    {
        WorkBudget budget(300);
        const CheckReport report = checkBank(dir.bankPath());
        QVERIFY(budget.spent());
        QVERIFY(!report.sound());
        QVERIFY(report.problems() > 0);
    }
    {
        WorkBudget budget(300);
        QString error;
        try {
            exportBank(dir.bankPath(), false);
        } catch (const BankError &e) {
            error = e.text();
        }
        QVERIFY(budget.spent());
        QVERIFY2(error.contains("interrupted"), qPrintable(error));
    }
}

QTEST_MAIN(TestEndlessViews)
#include "tst_endlessviews.moc"

#include "core/memorymodel.h"

#include <QFile>
#include <QTest>

// The memory model against the reference scheduler: fsrs/reference.csv holds
// answer histories run through it (fsrs/make_reference.mjs wrote the file).
class TestMemoryModel : public QObject
{
    Q_OBJECT
private slots:
    void agreesWithTheReference_data();
    void agreesWithTheReference();
    void replaysCalendarDays();
};

void TestMemoryModel::agreesWithTheReference_data()
{
    QTest::addColumn<QString>("history");
    QTest::addColumn<double>("stability");
    QTest::addColumn<double>("difficulty");
    QTest::addColumn<int>("laterDays");
    QTest::addColumn<double>("recall");
    QTest::addColumn<int>("interval");

    QFile file(QStringLiteral(DRV_SOURCE_DIR "/tests/core/fsrs/reference.csv"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    file.readLine(); // the header
    int rows = 0;
    while (!file.atEnd()) {
        const QStringList f = QString::fromUtf8(file.readLine()).trimmed().split(u',');
        QCOMPARE(f.size(), 6);
        QTest::newRow(qPrintable(f[0])) << f[0] << f[1].toDouble() << f[2].toDouble()
                                        << f[3].toInt() << f[4].toDouble() << f[5].toInt();
        ++rows;
    }
    QVERIFY(rows >= 50);
}

void TestMemoryModel::agreesWithTheReference()
{
    QFETCH(QString, history);
    QFETCH(double, stability);
    QFETCH(double, difficulty);
    QFETCH(int, laterDays);
    QFETCH(double, recall);
    QFETCH(int, interval);

    // Each answer: day/hour/G or A; the days are calendar days of one clock.
    const MemoryParameters p = MemoryParameters::defaults();
    Memory m;
    int lastDay = 0;
    for (const QString &answer : history.split(u' ')) {
        const QStringList part = answer.split(u'/');
        const int day = part[0].toInt();
        m = memoryAfter(
            p, m, day - lastDay, part[2] == u"G" ? RecallRating::Good : RecallRating::Again);
        lastDay = day;
    }
    QVERIFY2(
        qAbs(m.stability - stability) < 1e-6, qPrintable(QString::number(m.stability, 'g', 12)));
    QVERIFY2(
        qAbs(m.difficulty - difficulty) < 1e-6, qPrintable(QString::number(m.difficulty, 'g', 12)));
    QVERIFY(qAbs(recallChance(p, laterDays, m.stability) - recall) < 1e-6);
    QCOMPARE(intervalDays(p, m.stability), interval);
}

void TestMemoryModel::replaysCalendarDays()
{
    // Two answers on one evening and a third the next morning: calendar days,
    // not 24-hour periods; a record that runs backwards counts as the same day.
    const MemoryParameters p = MemoryParameters::defaults();
    const QDate d(2026, 3, 1);
    const Memory replayed
        = replayMemory(p, { { d, true }, { d, false }, { d.addDays(1), true }, { d, true } });
    Memory m = memoryAfter(p, {}, 0, RecallRating::Good);
    m = memoryAfter(p, m, 0, RecallRating::Again);
    m = memoryAfter(p, m, 1, RecallRating::Good);
    m = memoryAfter(p, m, 0, RecallRating::Good);
    QCOMPARE(replayed.stability, m.stability);
    QCOMPARE(replayed.difficulty, m.difficulty);
    QVERIFY(replayMemory(p, {}).isNew());
    QCOMPARE(recallChance(p, 10, 0), 0.0);
    // R(S, S) = 0.9: the stability is the 90 % interval.
    QVERIFY(qAbs(recallChance(p, 20, 20) - 0.9) < 1e-6);
    QCOMPARE(intervalDays(p, 20), 20);
}

QTEST_GUILESS_MAIN(TestMemoryModel)
#include "tst_memorymodel.moc"

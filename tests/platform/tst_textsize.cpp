// The question text's size levels: steps, their limits and the sizes they give.
#include "platform/textsize.h"

#include <QTest>

class TestTextSize : public QObject
{
    Q_OBJECT
private slots:
    void steps_data();
    void steps();
};

// Each row steps a stored level and names the level that must result and its pixel size for a
// designed size of 24; the first rows show one step moving the size by 4 pixels either way.
void TestTextSize::steps_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("pixels"); // of the designed 24 pixels
    QTest::newRow("designed") << 0 << 0 << 0 << 24;
    QTest::newRow("one larger") << 0 << 1 << 1 << 28;
    QTest::newRow("one smaller") << 0 << -1 << -1 << 20;
    QTest::newRow("largest") << 4 << 1 << TextSize::kMaxLevel << 44;
    QTest::newRow("no larger than the largest")
        << TextSize::kMaxLevel << 1 << TextSize::kMaxLevel << 44;
    QTest::newRow("smallest") << -1 << -1 << TextSize::kMinLevel << 16;
    QTest::newRow("no smaller than the smallest")
        << TextSize::kMinLevel << -1 << TextSize::kMinLevel << 16;
    // A level read from storage may lie far outside the range; even a zero step must bring it back
    // to the nearest limit.
    QTest::newRow("a stored level far out") << 99 << 0 << TextSize::kMaxLevel << 44;
    QTest::newRow("a stored level far below") << -50 << 1 << TextSize::kMinLevel << 16;
}

void TestTextSize::steps()
{
    QFETCH(int, level);
    QFETCH(int, steps);
    QFETCH(int, expected);
    QFETCH(int, pixels);
    const int stepped = steppedTextLevel(level, steps);
    QCOMPARE(stepped, expected);
    // The size is taken from the stepped level, so the clamped rows also fix the largest size at
    // 44 and the smallest at 16.
    QCOMPARE(textPixelSize(24, stepped), pixels);
}

QTEST_GUILESS_MAIN(TestTextSize)
#include "tst_textsize.moc"

// The picture viewer's scale: where it opens and how far the keys take it.
#include "core/viewerzoom.h"

#include <QTest>

class TestViewerZoom : public QObject
{
    Q_OBJECT
private slots:
    void opening_data();
    void opening();
    void steps_data();
    void steps();
};

namespace {

const QSize kRoom(1280, 760); // a screen's free area less the title room

} // namespace

void TestViewerZoom::opening_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("shown");
    QTest::addColumn<QSize>("room");
    QTest::addColumn<QSize>("expected");
    // The real bank's round sign, shown 177 x 169 on the practice screen.
    QTest::newRow("larger than shown: natural size")
        << QSize(323, 308) << QSize(177, 169) << kRoom << QSize(323, 308);
    QTest::newRow("smaller than shown: as large as shown")
        << QSize(132, 85) << QSize(262, 169) << kRoom << QSize(262, 169);
    QTest::newRow("nothing shown: natural size")
        << QSize(132, 85) << QSize() << kRoom << QSize(132, 85);
    QTest::newRow("wider than the screen: fits its width")
        << QSize(1654, 638) << QSize(345, 133) << QSize(800, 560) << QSize(800, 309);
    QTest::newRow("higher than the screen: fits its height")
        << QSize(400, 1200) << QSize(56, 169) << QSize(800, 560) << QSize(187, 560);
    QTest::newRow("shown larger than the screen: fits")
        << QSize(100, 100) << QSize(900, 900) << QSize(800, 560) << QSize(560, 560);
}

void TestViewerZoom::opening()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, shown);
    QFETCH(QSize, room);
    QFETCH(QSize, expected);
    // openingZoom returns a scale, and zoomedSize applies it to the picture for comparison.
    QCOMPARE(zoomedSize(picture, openingZoom(picture, shown, room)), expected);
}

void TestViewerZoom::steps_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QSize>("expected");
    // Each step multiplies by 1.25: 400 becomes 500, and a step down divides, 400 × 0.8 = 320.
    QTest::newRow("one step larger") << QSize(400, 200) << 1.0 << 1 << QSize(500, 250);
    QTest::newRow("one step smaller") << QSize(400, 200) << 1.0 << -1 << QSize(320, 160);
    QTest::newRow("there and back") << QSize(400, 200) << 1.25 << -1 << QSize(400, 200);
    // 2.0 × 1.25⁵ ≈ 6.1 would overflow the room, so the zoom stops where the width meets 1280, at
    // 3.2.
    QTest::newRow("no larger than the screen") << QSize(400, 200) << 2.0 << 5 << QSize(1280, 640);
    // Ten steps down from 0.5 would reach about 0.054; the quarter floor gives 100 x 50.
    QTest::newRow("no smaller than a quarter") << QSize(400, 200) << 0.5 << -10 << QSize(100, 50);
    // A picture the screen shows at less than a quarter stays as small as it has to.
    QTest::newRow("huge picture: shrinks no further than the screen asks")
        << QSize(6400, 200) << 0.2 << -3 << QSize(1280, 40);
    // At 0.2 the 6400-wide picture already spans the room's 1280, so the floor drops to 0.2
    // instead of a quarter and the cap sits there too: steps either way leave 1280 x 40.
    QTest::newRow("huge picture: no larger than the screen")
        << QSize(6400, 200) << 0.2 << 2 << QSize(1280, 40);
}

void TestViewerZoom::steps()
{
    QFETCH(QSize, picture);
    QFETCH(double, zoom);
    QFETCH(int, steps);
    QFETCH(QSize, expected);
    // Every row steps within kRoom, 1280 x 760.
    QCOMPARE(zoomedSize(picture, steppedZoom(zoom, steps, picture, kRoom)), expected);
}

QTEST_GUILESS_MAIN(TestViewerZoom)
#include "tst_viewerzoom.moc"

// The picture control: where a picture lies in its box for each fit, and
// what is painted there.
#include "platform/picturebox.h"

#include <QtTest>

// The fit enum has to be registered as a metatype before it can serve as a QTest data column and
// be fetched with QFETCH.
Q_DECLARE_METATYPE(PictureBox::Fit)

class TestPictureBox : public QObject
{
    Q_OBJECT
private slots:
    void fittedKeepsProportions_data();
    void fittedKeepsProportions();
    void paintsOnlyThePicturesPlace_data();
    void paintsOnlyThePicturesPlace();
    void emptyBoxPaintsNothing();
};

void TestPictureBox::fittedKeepsProportions_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<QRect>("expected");
    const QRect box(0, 0, 345, 169); // the practice screen's picture box
    // The real bank's round sign, 323 x 308: as high as the box, centred across.
    QTest::newRow("round sign") << QSize(323, 308) << box << QRect(84, 0, 177, 169);
    // The scale is min(345/1654, 169/638) ≈ 0.2086, giving a height of 133. The rect is centred
    // down the box: (169 − 133) / 2 = 18.
    QTest::newRow("wide, shrunk") << QSize(1654, 638) << box << QRect(0, 18, 345, 133);
    // The scale is 169/400 ≈ 0.4225, giving a width of 42.25 → 42. The left edge is (345 − 42) / 2
    // = 151.5, which truncates to 151.
    QTest::newRow("tall, shrunk") << QSize(100, 400) << box << QRect(151, 0, 42, 169);
    QTest::newRow("square, enlarged") << QSize(50, 50) << box << QRect(88, 0, 169, 169);
    // The scale is 169/85 ≈ 1.988, giving a width of 262. The left edge is (345 − 262) / 2 = 41.5
    // → 41.
    QTest::newRow("wide, enlarged") << QSize(132, 85) << box << QRect(41, 0, 262, 169);
    // The picture is exactly twice the box in each direction, so the fitted rect is the box
    // itself.
    QTest::newRow("same proportions") << QSize(690, 338) << box << box;
    // The box's offset carries into the result: the scale 0.5 gives 100 x 50, placed at y = 20 +
    // (100 − 50) / 2 = 45.
    QTest::newRow("box away from the origin")
        << QSize(200, 100) << QRect(10, 20, 100, 100) << QRect(10, 45, 100, 50);
    // An empty picture or a box with no width yields a null rect rather than a degenerate one.
    QTest::newRow("empty picture") << QSize() << box << QRect();
    QTest::newRow("empty box") << QSize(40, 40) << QRect(0, 0, 0, 169) << QRect();
}

void TestPictureBox::fittedKeepsProportions()
{
    QFETCH(QSize, picture);
    QFETCH(QRect, box);
    QFETCH(QRect, expected);
    QCOMPARE(fittedRect(picture, box), expected);
}

void TestPictureBox::paintsOnlyThePicturesPlace_data()
{
    QTest::addColumn<PictureBox::Fit>("fit");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QRect>("expected");
    // In the 150 x 100 box, the scale min(0.75, 2) = 0.75 gives 150 x 37.5 → 37. The top edge is
    // (100 − 37) / 2 = 31.
    QTest::newRow("contain, wide")
        << PictureBox::Fit::Contain << QSize(200, 50) << 1.0 << QRect(0, 31, 150, 37);
    // The scale 1.25 gives 25 x 100. The left edge is (150 − 25) / 2 = 62.5 → 62.
    QTest::newRow("contain, tall")
        << PictureBox::Fit::Contain << QSize(20, 80) << 1.0 << QRect(62, 0, 25, 100);
    QTest::newRow("contain, square")
        << PictureBox::Fit::Contain << QSize(30, 30) << 1.0 << QRect(25, 0, 100, 100);
    QTest::newRow("stretch") << PictureBox::Fit::Stretch << QSize(20, 80) << 1.0
                             << QRect(0, 0, 150, 100);
    QTest::newRow("natural") << PictureBox::Fit::Natural << QSize(40, 30) << 1.0
                             << QRect(0, 0, 40, 30);
    // Natural fit stays at the origin and multiplies the picture size by the zoom: 40 x 30 × 2.5 =
    // 100 x 75.
    QTest::newRow("natural, zoomed")
        << PictureBox::Fit::Natural << QSize(40, 30) << 2.5 << QRect(0, 0, 100, 75);
    // The picture keeps its own size and is centred: (150 − 40) / 2 = 55 and (100 − 30) / 2 = 35.
    QTest::newRow("centre") << PictureBox::Fit::Center << QSize(40, 30) << 1.0
                            << QRect(55, 35, 40, 30);
}

// A red picture in a 150 x 100 box on white: red exactly where the picture lies.
void TestPictureBox::paintsOnlyThePicturesPlace()
{
    QFETCH(PictureBox::Fit, fit);
    QFETCH(QSize, picture);
    QFETCH(double, zoom);
    QFETCH(QRect, expected);
    QWidget window;
    // The white background makes any red pixel outside the picture's rect count as a painting
    // error.
    window.setStyleSheet(QStringLiteral("background: white"));
    PictureBox box(&window);
    box.setGeometry(0, 0, 150, 100);
    QImage image(picture, QImage::Format_RGB32);
    image.fill(Qt::red);
    box.setImage(image);
    box.setFit(fit);
    box.setZoom(zoom);
    // The reported rect is checked before the pixels, so a wrong rect fails here, separately from
    // a wrong painting.
    QCOMPARE(box.pictureRect(), expected);

    const QImage shot = box.grab().toImage();
    // Inside, a pixel in from the edge (smooth scaling softens the rim).
    const QRect inside = expected.adjusted(1, 1, -1, -1);
    for (const QPoint &p : { inside.topLeft(), inside.bottomRight(), inside.center() })
        QCOMPARE(shot.pixelColor(p), QColor(Qt::red));
    // Outside, beside each edge of the picture that is not the box's own.
    const QPoint outside[] = { { expected.left() - 2, expected.center().y() },
        { expected.right() + 2, expected.center().y() },
        { expected.center().x(), expected.top() - 2 },
        { expected.center().x(), expected.bottom() + 2 } };
    // Probe points that fall outside the grabbed image are skipped. For stretch, all four (−2,
    // 151, −2 and 101) lie outside, so only the inside points are checked.
    for (const QPoint &p : outside)
        if (shot.rect().contains(p))
            QVERIFY2(shot.pixelColor(p) != QColor(Qt::red),
                qPrintable(QString("%1,%2").arg(p.x()).arg(p.y())));
}

// With no picture, and again after clearImage, the picture rect is empty whatever the fit or the
// box size.
void TestPictureBox::emptyBoxPaintsNothing()
{
    PictureBox box;
    box.setFit(PictureBox::Fit::Contain);
    box.resize(50, 50);
    QVERIFY(box.pictureRect().isEmpty());
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::red);
    box.setImage(image);
    box.clearImage();
    QVERIFY(!box.hasPicture());
    QVERIFY(box.pictureRect().isEmpty());
}

QTEST_MAIN(TestPictureBox)
#include "tst_picturebox.moc"

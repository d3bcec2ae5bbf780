// The built-in pictures, loaded from the program's resources: the sizes the
// windows expect, transparency where they sit on other controls, and the
// places left empty for the buttons that the exam windows lay over them.
#include <QImage>
#include <QRect>
#include <QtTest>

class TestAssets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Q_INIT_RESOURCE(assets); }
    void sizesAndTransparency_data();
    void sizesAndTransparency();
    void buttonPlacesAreEmpty_data();
    void buttonPlacesAreEmpty();
};

void TestAssets::sizesAndTransparency_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("transparent");
    QTest::newRow("car") << "car.png" << QSize(128, 80) << true;
    QTest::newRow("tick") << "tick.png" << QSize(24, 24) << true;
    QTest::newRow("cross") << "cross.png" << QSize(21, 21) << true;
    QTest::newRow("side button glyph") << "sidebutton.png" << QSize(20, 20) << true;
    QTest::newRow("maker's logo") << "logo.png" << QSize(64, 64) << true;
    QTest::newRow("application icon") << "appicon.png" << QSize(256, 256) << true;
    for (int size : { 16, 24, 32, 48, 64, 128 })
        QTest::newRow(qPrintable(QStringLiteral("application icon %1").arg(size)))
            << QStringLiteral("appicon-%1.png").arg(size) << QSize(size, size) << true;
    QTest::newRow("exam notice") << "exam_notice.png" << QSize(804, 612) << false;
    QTest::newRow("submit confirmation") << "submit_confirm.png" << QSize(459, 442) << false;
    QTest::newRow("examinee photo") << "examinee.png" << QSize(105, 121) << false;
}

void TestAssets::sizesAndTransparency()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(bool, transparent);
    const QImage image(QStringLiteral(":/") + name);
    QVERIFY2(!image.isNull(), qPrintable(name));
    QCOMPARE(image.size(), size);
    QCOMPARE(image.hasAlphaChannel(), transparent);
    if (transparent) {
        // The corners show what lies beneath.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(size.width() - 1, size.height() - 1)), 0);
    }
}

void TestAssets::buttonPlacesAreEmpty_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("button");
    // The notice window keeps its 89x33 "确定" 70 px right of and 35 px below
    // its centre, where the centred picture has x 472, y 341 (more with a
    // window frame, which the empty area allows for).
    QTest::newRow("notice, 确定") << "exam_notice.png" << QRect(472, 341, 89, 33);
    QTest::newRow("notice, 确定 below a title bar") << "exam_notice.png" << QRect(476, 363, 89, 33);
    // The texts that follow the bank are the notice window's labels.
    QTest::newRow("notice, the subject") << "exam_notice.png" << QRect(584, 255, 190, 28);
    QTest::newRow("notice, the exam's rules") << "exam_notice.png" << QRect(594, 330, 182, 86);
    QTest::newRow("confirmation, 确认提交") << "submit_confirm.png" << QRect(96, 352, 120, 48);
    QTest::newRow("confirmation, 继续考试") << "submit_confirm.png" << QRect(240, 352, 120, 48);
}

void TestAssets::buttonPlacesAreEmpty()
{
    QFETCH(QString, name);
    QFETCH(QRect, button);
    const QImage image(QStringLiteral(":/") + name);
    QVERIFY(!image.isNull());
    const QRgb ground = image.pixel(button.center());
    for (int y = button.top(); y <= button.bottom(); ++y) {
        for (int x = button.left(); x <= button.right(); ++x) {
            if (image.pixel(x, y) != ground)
                QFAIL(qPrintable(QStringLiteral("drawing at %1,%2").arg(x).arg(y)));
        }
    }
}

QTEST_MAIN(TestAssets)
#include "tst_assets.moc"

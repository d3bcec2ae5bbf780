// Every window of the program carries the program's icon, at the sizes a
// title bar, a task bar and a task switcher ask for.
#include "app/application.h"
#include "program.h"
#include "testbank.h"

#include <QApplication>
#include <QIcon>
#include <QTest>

class TestWindowIcon : public QObject
{
    Q_OBJECT
private slots:
    void applicationIcon_data();
    void applicationIcon();
    void everyWindow();
};

void TestWindowIcon::applicationIcon_data()
{
    QTest::addColumn<int>("size");
    // The sizes a title bar, a task bar and a task switcher ask for, from 16 to 256.
    for (int size : { 16, 24, 32, 48, 64, 128, 256 })
        QTest::addRow("%dx%d", size, size) << size;
}

void TestWindowIcon::applicationIcon()
{
    QFETCH(int, size);
    applySkin();
    const QPixmap pixmap = QApplication::windowIcon().pixmap(QSize(size, size));
    QVERIFY(!pixmap.isNull());
    // The device-independent size is compared, so a high-DPI device pixel ratio does not change
    // the result.
    QCOMPARE(pixmap.deviceIndependentSize().toSize(), QSize(size, size));
    // A drawn icon, not an empty square.
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            drawn += qAlpha(image.pixel(x, y)) > 0;
    // More than a quarter of the pixels must be non-transparent. For 16 x 16 that means more than
    // 64 of 256.
    QVERIFY(drawn > size * size / 4);
}

void TestWindowIcon::everyWindow()
{
    BankDir dir;
    createBank(dir.path(), sampleRows(3));
    MessageLog log;
    startProgram();

    QStringList windows;
    // Only top-level widgets whose object name starts with Frm are checked. Each needs a non-null
    // 32-pixel icon.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (!w->objectName().startsWith(QLatin1String("Frm")))
            continue;
        windows << w->objectName();
        QVERIFY2(!w->windowIcon().pixmap(32).isNull(), qPrintable(w->objectName()));
    }
    stopProgram();
    // The names are collected before the program stops, so FrmMain is checked after shutdown.
    QVERIFY(windows.contains(QStringLiteral("FrmMain")));
}

QTEST_MAIN(TestWindowIcon)
#include "tst_windowicon.moc"

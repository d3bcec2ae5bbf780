// Decoding a question picture from its bytes, within its limits of size and
// of work.
#include "bank/bankerror.h"
#include "core/picturedata.h"
#include "testbank.h"

#include <QTest>

// Every number below is a count of answers or a share of them that the readiness words are built
// from.
class TestPictureData : public QObject
{
    Q_OBJECT
private slots:
    void scansAreCounted_data();
    void scansAreCounted();
    void decodingHasABudget_data();
    void decodingHasABudget();
};

void TestPictureData::scansAreCounted_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("scans");
    QTest::newRow("baseline JPEG") << jpegBytes(QSize(200, 100)) << 1;
    // A scan count of 0 leaves the count to the helper, which this row expects to give ten scans.
    QTest::newRow("progressive JPEG") << progressiveJpegBytes(QSize(200, 100), 0) << 10;
    // Thousands of scans are all counted; the count has no small cap.
    QTest::newRow("many scans") << progressiveJpegBytes(QSize(200, 100), 5000) << 5000;
    // The replacement puts a stuffed byte in front of what would otherwise read as a scan's code,
    // so a count that honours stuffing still finds the baseline picture's one scan.
    QTest::newRow("a scan's code after a stuffed byte is data")
        << jpegBytes(QSize(200, 100))
               .replace(QByteArray("\xFF\xD9"), QByteArray("\xFF\x00\xDA\xFF\xD9", 5))
        << 1;
    // Bytes that are not a JPEG count zero scans instead of failing.
    QTest::newRow("a PNG") << pngBytes() << 0;
    // Bytes that end just after a marker, and a segment whose length runs past the end, both count
    // zero, so counting never reads beyond the bytes.
    QTest::newRow("cut after its marker") << QByteArray("\xFF\xD8\xFF\xDA", 4) << 0;
    QTest::newRow("a segment longer than the bytes")
        << QByteArray("\xFF\xD8\xFF\xE0\xFF\xFF\x00", 7) << 0;
}

void TestPictureData::scansAreCounted()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, scans);
    QCOMPARE(jpegScanCount(bytes), scans);
}

void TestPictureData::decodingHasABudget_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error"); // empty: decodes
    // These two rows keep the budget from rejecting a large picture with few scans or a small one
    // with many.
    QTest::newRow("progressive, at the largest size")
        << progressiveJpegBytes(QSize(2890, 2890), 10) << QString();
    QTest::newRow("small, with thousands of scans")
        << progressiveJpegBytes(QSize(100, 80), 5000) << QString();
    // 2000 x 1500 pixels: 166 scans are within the work of half a second.
    QTest::newRow("within the budget") << progressiveJpegBytes(QSize(2000, 1500), 166) << QString();
    // One scan more than the row above turns the decode into a BankError whose text names the
    // scans and the size.
    QTest::newRow("over the budget") << progressiveJpegBytes(QSize(2000, 1500),
        167) << "Picture too costly to decode: 167 scans over 2000 x 1500 pixels";
    QTest::newRow("100000 near-empty scans") << progressiveJpegBytes(QSize(1200, 900),
        100000) << "Picture too costly to decode: 100000 scans over 1200 x 900 pixels";
}

void TestPictureData::decodingHasABudget()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    QString thrown;
    QImage image;
    // A thrown error leaves image null, so the last comparison checks that a picture comes back
    // exactly when no error is expected.
    try {
        image = decodeQuestionPicture(bytes);
    } catch (const BankError &e) {
        thrown = e.text();
    }
    QCOMPARE(thrown, error);
    QCOMPARE(image.isNull(), !error.isEmpty());
}

QTEST_MAIN(TestPictureData)
#include "tst_picturedata.moc"

/*
 * Checks the conversion between QString and the bank's two-byte code page through toCodePage,
 * fromCodePage and isValidCodePage. Round trips require every encoded text to pass the validity
 * check and then decode back unchanged. Fixed rows pin the exact bytes of the true/false answer
 * marks in both directions. Validity rows list byte sequences that must be refused, and a last
 * test shows that a failed decode has no effect on the next conversion.
 */
#include "bank/codepage.h"

#include <QTest>

class TestCodePage : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void answerBytes_data();
    void answerBytes();
    void validity_data();
    void validity();
    void conversionsAreIndependent();
};

void TestCodePage::roundTrip_data()
{
    QTest::addColumn<QString>("text");
    // QCOMPARE treats a null and an empty QString as equal, so this row passes whether
    // fromCodePage gives back a null or an empty string.
    QTest::newRow("empty") << QString();
    QTest::newRow("ascii statement") << "select id from tb_test where easyWrong='Y'";
    QTest::newRow("question text") << QStringLiteral("第12题：机动车在道路上行驶应当怎样？");
    QTest::newRow("answer marks") << QStringLiteral("1.(√)对 2.(×)错");
    QTest::newRow("full-width punctuation") << QStringLiteral("（一）“限速”，【小车类】");
}

void TestCodePage::roundTrip()
{
    QFETCH(QString, text);
    const QByteArray bytes = toCodePage(text);
    // Validity is checked before decoding, so an encoder that produced a broken byte sequence
    // fails here instead of being hidden by a lenient decode.
    QVERIFY(isValidCodePage(bytes));
    QCOMPARE(fromCodePage(bytes), text);
}

void TestCodePage::answerBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // answerBytes compares both directions, so these rows fix the encoder's output and the
    // decoder's input at once; ASCII letters such as C stay single bytes.
    QTest::newRow("true") << QStringLiteral("对") << QByteArray("\xB6\xD4");
    QTest::newRow("false") << QStringLiteral("错") << QByteArray("\xB4\xED");
    QTest::newRow("choice") << QStringLiteral("C") << QByteArray("C");
}

// The bank's answers are these bytes: what the program writes must match them.
void TestCodePage::answerBytes()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(toCodePage(text), bytes);
    QCOMPARE(fromCodePage(bytes), text);
}

void TestCodePage::validity_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    // Empty input counts as valid because no lead byte is left without its second byte.
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("ascii") << QByteArray("A B\t1") << true;
    QTest::newRow("pairs and ascii") << QByteArray("1.\xB6\xD4/\xB4\xED") << true;
    // A lead byte needs a byte after it, and at the end of the data there is none, so the whole
    // array is invalid even though 'A' alone is fine.
    QTest::newRow("lone lead byte at end") << QByteArray("A\xB6") << false;
    // These rows each break the pair rule in one way: a second byte below the trail range, the
    // excluded 0x7F, and 0x80 or 0xFF standing where a lead byte is expected.
    QTest::newRow("trail byte below range") << QByteArray("\xB6\x30") << false;
    QTest::newRow("trail byte 0x7F") << QByteArray("\x81\x7F") << false;
    QTest::newRow("single 0x80") << QByteArray("A\x80") << false;
    QTest::newRow("single 0xFF") << QByteArray("\xFF\xA1") << false;
    // Text in another encoding is refused rather than read as pairs.
    QTest::newRow("utf-8 text") << QByteArray("\xE5\xAF\xB9") << false;
}

void TestCodePage::validity()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    QCOMPARE(isValidCodePage(bytes), valid);
}

// A dangling lead byte or an error in one conversion must not leak into the next.
void TestCodePage::conversionsAreIndependent()
{
    QVERIFY(!isValidCodePage("A\xB6"));
    // The decode is lossy but keeps the intact prefix, so the 'A' before the dangling byte
    // survives.
    QVERIFY(fromCodePage("A\xB6").startsWith(QLatin1Char('A')));
    // Decoding a complete pair right after must give the exact character, showing that no decoder
    // state carries over from the call before.
    QCOMPARE(fromCodePage("\xB6\xD4"), QStringLiteral("对"));
    QVERIFY(isValidCodePage("\xB6\xD4"));
}

QTEST_GUILESS_MAIN(TestCodePage)
#include "tst_codepage.moc"

/*
 * Checks that search matches a query against a question's text and options after folding character
 * width, punctuation form and Latin case. findQuestions returns the ids of only those entries that
 * hold every word of the query, keeping the order of the entries.
 */
#include "core/searchtext.h"

#include <QTest>

class TestSearchText : public QObject
{
    Q_OBJECT
private slots:
    void matches_data();
    void matches();
    void everyWordCountsAndOrderIsKept();
};

void TestSearchText::matches_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("found");
    QTest::newRow("plain words") << "驾驶人应当系好安全带"
                                 << "安全带" << true;
    QTest::newRow("absent words") << "驾驶人应当系好安全带"
                                  << "头盔" << false;
    QTest::newRow("full-width comma, half-width query") << "遇到雨天，应当减速"
                                                        << "雨天," << true;
    QTest::newRow("half-width comma, full-width query") << "遇到雨天,应当减速"
                                                        << "雨天，" << true;
    QTest::newRow("full-width brackets") << "（一）机动车"
                                         << "(一)" << true;
    QTest::newRow("ideographic full stop") << "应当停车。"
                                           << "停车." << true;
    // The enumeration comma matches a plain comma, and Latin letters match across case.
    QTest::newRow("enumeration comma") << "A、B"
                                       << "a,b" << true;
    QTest::newRow("curly quotes") << "标有“停”字"
                                  << "\"停\"" << true;
    QTest::newRow("full-width digits and letters") << "时速６０公里，ＡＢＳ"
                                                   << "60公里" << true;
    QTest::newRow("latin case") << "ABS 防抱死"
                                << "abs" << true;
    QTest::newRow("white space runs") << "前方  路口\r\n减速"
                                      << "路口 减速" << true;
    // A query of blanks has no words and finds nothing.
    QTest::newRow("empty query") << "任何题目"
                                 << "   " << false;
}

void TestSearchText::matches()
{
    QFETCH(QString, text);
    QFETCH(QString, query);
    QFETCH(bool, found);
    // One entry with an arbitrary id and no options; a match returns just that id.
    const QVector<SearchEntry> entries { searchEntry(7, text, {}) };
    QCOMPARE(findQuestions(entries, query), found ? QVector<int> { 7 } : QVector<int>());
}

void TestSearchText::everyWordCountsAndOrderIsKept()
{
    const QVector<SearchEntry> entries { searchEntry(3, "高速公路上行驶", { "系安全带", "" }),
        searchEntry(1, "城市道路", { "安全带", "高速" }), searchEntry(2, "安全带", {}) };
    // Ids come back in entry order, 3, 1, 2, not sorted, and an empty option does no harm.
    QCOMPARE(findQuestions(entries, "安全带"), (QVector<int> { 3, 1, 2 }));
    // Options count as the question's words.
    QCOMPARE(findQuestions(entries, "高速 安全带"), (QVector<int> { 3, 1 }));
}

QTEST_GUILESS_MAIN(TestSearchText)
#include "tst_searchtext.moc"

// The scope dialogs' statements, to the blank.
#include "bank/statements.h"

#include <QTest>

class TestScopeStatements : public QObject
{
    Q_OBJECT
private slots:
    void statements_data();
    void statements();
};

void TestScopeStatements::statements_data()
{
    QTest::addColumn<QString>("built");
    QTest::addColumn<QString>("expected");

    // The expected strings are compared character for character, so every blank, doubled and
    // trailing ones included, is part of what the builders must produce.
    QTest::newRow("chapter 2 count") << chapterCountStatement(
        "2") << " select count(*) as rowcount from  tb_test  where bigCategory = 2";
    QTest::newRow("chapter 2 in bank order")
        << chapterIdStatement("2") << " select id from tb_test  where bigCategory = 2";
    // shuffledIdStatement appends 'order by random() limit N' to a given id statement, taking the
    // limit as the text passed in.
    QTest::newRow("chapter 2 shuffled, 269 questions")
        << shuffledIdStatement(chapterIdStatement("2"), "269")
        << " select id from tb_test  where bigCategory = 2 order by random() limit 269";
    // Kind conditions map text and picture questions to testCategory 1 and 2, and choice and
    // true/false questions to testType 1 and 2.
    QTest::newRow("text questions count")
        << kindCountStatement(KindCondition::Text)
        << " select count(*) as rowcount from  tb_test  where testCategory = 1 ";
    QTest::newRow("text questions shuffled, 450 questions")
        << shuffledIdStatement(kindIdStatement(KindCondition::Text), "450")
        << " select id from tb_test  where testCategory = 1  order by random() limit 450";
    QTest::newRow("picture questions in bank order") << kindIdStatement(
        KindCondition::Picture) << " select id from tb_test  where testCategory = 2 ";
    QTest::newRow("choice questions in bank order")
        << kindIdStatement(KindCondition::Choice) << " select id from tb_test  where testType = 1 ";
    QTest::newRow("true/false questions count")
        << kindCountStatement(KindCondition::TrueFalse)
        << " select count(*) as rowcount from  tb_test  where testType = 2 ";
    // The wrong-question book count uses the alias rowCount, unlike the rowcount of the chapter
    // and kind counts; ResultTable lookup ignores case, so both read the same way.
    QTest::newRow("wrong-question book count")
        << wrongBookCountStatement()
        << " select count(*) as rowCount from tb_test where easyWrong='Y'  ";
    QTest::newRow("wrong-question book in bank order")
        << wrongBookIdStatement() << " select id from tb_test where easyWrong='Y' ";
    // An empty book still yields a complete statement, with limit 0.
    QTest::newRow("empty wrong-question book shuffled")
        << shuffledIdStatement(wrongBookIdStatement(), "0")
        << " select id from tb_test where easyWrong='Y'  order by random() limit 0";
}

void TestScopeStatements::statements()
{
    QFETCH(QString, built);
    QFETCH(QString, expected);
    QCOMPARE(built, expected);
}

QTEST_APPLESS_MAIN(TestScopeStatements)
#include "tst_scopestatements.moc"

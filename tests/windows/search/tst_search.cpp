// "搜索题目": matches in question text and options as the user types, with
// full-width and half-width punctuation alike, and the practice of them.
#include "app/application.h"
#include "core/cardtext.h"
#include "core/modetext.h"
#include "platform/questionlabel.h"
#include "platform/stringgrid.h"
#include "program.h"
#include "testbank.h"
#include "windows/main/MainFrm.h"
#include "windows/main/PracticeCard.h"
#include "windows/search/SearchFrm.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

QVector<QuestionRow> searchRows()
{
    // The expectations below take row index plus one as the id: rows[0] is id "1" and rows[2] is
    // id "3".
    QVector<QuestionRow> rows = sampleRows(6);
    rows[0].question = "驾驶人驾车时应当系好安全带。";
    rows[1].question = "下列做法（正确）的是？"; // a true/false question: no options
    // A half-width comma in the option, which the full-width-comma data row has to find.
    rows[2].optionC = "未系安全带,罚款";
    // Straight quotes and a full-width comma, found by a search typed with curly quotes and a
    // half-width comma.
    rows[4].question = "行车中\"礼让\"行人，做到文明驾驶。";
    return rows;
}

// Types the words into the open search a character at a time, as an input
// method commits them.
QStringList find(const QString &words)
{
    FrmSearch->edtSearch->clear();
    for (const QChar c : words)
        FrmSearch->edtSearch->insert(QString(c));
    // The ids are read straight after the last insert with no event loop turn, so the test depends
    // on the search updating chosenIds during the edit itself.
    return FrmSearch->chosenIds;
}

} // namespace

class TestSearch : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void matches_data();
    void matches();
    void practiseMatches();
    void realBank();
    void hugeQuestion();
};

// QTest calls this after each test function and after each data row of matches(), so every
// startProgram() starts afresh on its own bank.
void TestSearch::cleanup()
{
    stopProgram();
}

void TestSearch::matches_data()
{
    // Each row gives the typed words and the expected ids in bank order, compared as an exact
    // list.
    QTest::addColumn<QString>("words");
    QTest::addColumn<QStringList>("ids");
    QTest::newRow("in a question and in an option") << "安全带" << QStringList { "1", "3" };
    // Words are separated by blanks and every word must occur: "安全带" alone finds ids 1 and 3, but
    // only id 3 also contains "罚款".
    QTest::newRow("every word must occur") << "安全带 罚款" << QStringList { "3" };
    QTest::newRow("half-width brackets find full-width") << "(正确)" << QStringList { "2" };
    QTest::newRow("full-width comma finds half-width") << "安全带，罚款" << QStringList { "3" };
    QTest::newRow("full-width quotes find straight ones")
        << "“礼让”行人,做到" << QStringList { "5" };
    // This matches text that sampleRows itself generates for id 5, not any of the texts set in
    // searchRows().
    QTest::newRow("words of the fixture's own text") << "选项丙5" << QStringList { "5" };
    QTest::newRow("nothing") << "没有这样的题" << QStringList {};
    // A search of only blanks lists nothing and leaves practice disabled.
    QTest::newRow("blank") << "   " << QStringList {};
}

void TestSearch::matches()
{
    QFETCH(QString, words);
    QFETCH(QStringList, ids);
    BankDir dir;
    createBank(dir.path(), searchRows());
    startProgram();
    FrmSearch->show();
    QCOMPARE(find(words), ids);
    QCOMPARE(FrmSearch->lstSearch->model()->rowCount(), ids.size());
    // Practice is enabled exactly when something was found; the label is checked only in that
    // case.
    QCOMPARE(FrmSearch->btnPractise->isEnabled(), !ids.isEmpty());
    if (!ids.isEmpty())
        QVERIFY(FrmSearch->lblFound->text().startsWith(QString("找到%1题").arg(ids.size())));
    FrmSearch->hide();
}

void TestSearch::practiseMatches()
{
    BankDir dir;
    createBank(dir.path(), searchRows());
    startProgram();
    bool seen = false;
    bool typing = false;
    // whenModal runs the lambda once FrmSearch is open modally; the search button opens it, and
    // execution resumes at the next line only after the lambda has closed it.
    whenModal(FrmSearch, [&] {
        seen = true;
        // Focus is sampled before anything is typed, so it reflects where the dialog itself put
        // the focus.
        typing = FrmSearch->focusWidget() == FrmSearch->edtSearch;
        find("安全带");
        FrmSearch->btnPractise->click();
    });
    FrmMain->sbtnSearch->click();
    QVERIFY(seen);
    QVERIFY(typing); // the box takes the words at once
    QCOMPARE(FrmMain->modeText(), ModeText::SearchSequential);
    // Practice lists only the matches in bank order: row 0 holds ordinal 1 for id 1, row 1 holds
    // ordinal 2 for id 3, and row 2 is empty.
    QCOMPARE(FrmMain->sg->cell(0, 0), listCellText("1", "1", CardMark::None));
    QCOMPARE(FrmMain->sg->cell(1, 0), listCellText("2", "3", CardMark::None));
    QCOMPARE(FrmMain->sg->cell(2, 0), QString());
    QVERIFY(FrmMain->lblQuestion->text().contains("系好安全带"));

    // Closed without a choice, practice stays as it was.
    whenModal(FrmSearch, [] { FrmSearch->btnClose->click(); });
    FrmMain->sbtnSearch->click();
    QCOMPARE(FrmMain->modeText(), ModeText::SearchSequential);
}

void TestSearch::realBank()
{
    BankDir dir;
    const QString bank = copyRealBank(dir.path());
    if (bank.isEmpty())
        QSKIP("no real-world bank");
    startProgram();
    FrmSearch->show();
    const QStringList found = find("安全带");
    QStringList expected;
    const int questions = bankValue(bank, "select count(*) from tb_test").toInt();
    // Ids are assumed to run 1..count. The inner break lists an id only once when several of its
    // columns contain the words, mirroring the search's own one-entry-per-question result.
    for (int id = 1; id <= questions; ++id) {
        for (const char *column : { "question", "optionA", "optionB", "optionC", "optionD" }) {
            if (stored(bank, id, column).contains("安全带")) {
                expected << QString::number(id);
                break;
            }
        }
    }
    QVERIFY(!expected.isEmpty());
    QCOMPARE(found, expected);
}

// A question of a million characters: found by the words it begins with,
// and listed on one line of bounded length.
void TestSearch::hugeQuestion()
{
    QVector<QuestionRow> rows = searchRows();
    // The question has 1,000,000 copies of one character between its opening words and "结尾".
    rows[3].question = "超长题目开头：夜间会车" + QString(1000000, QChar(0x8def)) + "结尾";
    BankDir dir;
    createBank(dir.path(), rows);
    startProgram();
    FrmSearch->show();
    QCOMPARE(find("夜间会车"), QStringList { "4" });
    const QString shown
        = FrmSearch->lstSearch->model()->index(0, 0).data(Qt::DisplayRole).toString();
    // The display shows the "第4题" prefix and the start of the text, then an ellipsis, with the
    // whole line under 400 characters.
    QVERIFY2(shown.startsWith("第4题  超长题目开头：夜间会车路路") && shown.endsWith("…"),
        qPrintable(shown.left(40)));
    QVERIFY2(shown.size() < 400, qPrintable(QString::number(shown.size())));
    // Only the beginning of so long a text is searched.
    QCOMPARE(find("路结尾"), QStringList {});
    FrmSearch->hide();
}

QTEST_MAIN(TestSearch)
#include "tst_search.moc"

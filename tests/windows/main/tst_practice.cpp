// Practising on the main window: the whole-bank modes, moving between
// questions, answering, the wrong-question book, the answer reveal and keys.
#include "app/application.h"
#include "core/cardtext.h"
#include "core/randomdraw.h"
#include "files.h"
#include "platform/picturebox.h"
#include "platform/questionlabel.h"
#include "platform/stringgrid.h"
#include "program.h"
#include "testbank.h"
#include "windows/main/MainFrm.h"
#include "windows/main/PracticeCard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QToolButton>
#include <sqlite3.h>

namespace {

QString shownNumber()
{
    // The display number is the label's text up to the first '.'. For example, "3.(频率4)第23题…"
    // gives "3".
    return FrmMain->lblQuestion->text().section('.', 0, 0);
}

// A list of ids in the given order, loaded as a list mode.
void loadList(const QString &mode, const QList<int> &ids)
{
    // Each id becomes a one-row select carrying its place as k, and ordering by k keeps the given
    // order whatever the ids are. {41, 7, 23} gives rows 41, 7, 23 with k 0, 1, 2.
    QStringList parts;
    for (int i = 0; i < ids.size(); ++i)
        parts << QString("select %1 as id, %2 as k").arg(ids[i]).arg(i);
    // The mode text is set before loading, and the count passed as text is the list's length.
    FrmMain->setModeText(mode);
    FrmMain->LoadQuestionList("select id from (" + parts.join(" union all ") + ") order by k",
        QString::number(ids.size()));
}

} // namespace

// Every slot builds its own bank in a BankDir and starts the program. cleanup stops it after each
// slot, whether the slot passed or failed.
class TestPractice : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void sequentialWalk();
    void randomPractice();
    void wholeBankButtonsRestart();
    void listModeUsesHiddenIds();
    void listOfTwentyWrapsToFirst();
    void blankCell();
    void cellWithoutQuestionTakesNoAnswer_data();
    void cellWithoutQuestionTakesNoAnswer();
    void decisionTable_data();
    void decisionTable();
    void answeringAgainReplaces();
    void failedWriteChangesNothing_data();
    void failedWriteChangesNothing();
    void revealAcrossMoves();
    void keysEqualButtons_data();
    void keysEqualButtons();
    void pageKeysOnTheCard();
    void multipleAnswers_data();
    void multipleAnswers();
    void multipleAnswerShownAgain();
    void realBankWalk();
};

void TestPractice::cleanup()
{
    stopProgram();
}

void TestPractice::sequentialWalk()
{
    BankDir dir;
    createBank(dir.path(), sampleRows(902));
    startProgram();
    FrmMain->btnNext->click();
    QCOMPARE(shownNumber(), QString("2"));
    QCOMPARE(currentPosition(FrmMain), 2);
    FrmMain->btnPre->click();
    FrmMain->btnPre->click(); // at question 1 it stays
    QCOMPARE(shownNumber(), QString("1"));
    QCOMPARE(currentPosition(FrmMain), 1);

    // SelectCardCell takes a cell's display number.
    FrmMain->SelectCardCell("902");
    QCOMPARE(shownNumber(), QString("902"));
    // An answer is stored straight into the bank, then question 902 is shown again so the label
    // carries it. The move onto the blank cell must then clear it.
    bankExec(dir.bankPath(), "update tb_test set userAnswer='A' where id=902");
    FrmMain->ShowQuestion("902", "902");
    FrmMain->btnNext->click(); // onto the blank cell after the bank
    QCOMPARE(currentPosition(FrmMain), 903);
    QCOMPARE(shownNumber(), QString("902"));
    QCOMPARE(FrmMain->lblUserAnswer->text(), QString());
    QVERIFY(!FrmMain->imgWrong->isVisibleTo(FrmMain));
    FrmMain->btnA->click(); // answers nothing on the blank cell
    QCOMPARE(stored(dir.bankPath(), 902), QString("A"));
    // From the blank cell after the last question, Next wraps to position 1.
    FrmMain->btnNext->click();
    QCOMPARE(currentPosition(FrmMain), 1);
    QCOMPARE(shownNumber(), QString("1"));
}

void TestPractice::randomPractice()
{
    BankDir dir;
    createBank(dir.path(), sampleRows(902));
    startProgram();
    // Seeding the draws makes every run see the same sequence of drawn questions.
    seedQuestionDraws(7);
    FrmMain->sbtnSJLX->click();
    QCOMPARE(FrmMain->modeText(), QString("随机练习"));
    bool reached902 = false;
    // Next and Previous alternate for at most 20000 clicks. Each click must land within the bank
    // with the label matching the position, and the loop stops once position 902 comes up.
    for (int i = 0; i < 20000 && !reached902; ++i) {
        (i % 2 ? FrmMain->btnPre : FrmMain->btnNext)->click();
        const int position = currentPosition(FrmMain);
        QVERIFY(position >= 1 && position <= 902);
        QCOMPARE(shownNumber(), QString::number(position));
        reached902 = position == 902;
    }
    QVERIFY(reached902);
}

void TestPractice::wholeBankButtonsRestart()
{
    BankDir dir;
    createBank(dir.path(), sampleRows(902));
    startProgram();
    // A list mode with one answer given leaves a list card and a stored answer for the whole-bank
    // button to replace.
    loadList("章节练习-顺序练习", { 5, 9, 13 });
    FrmMain->btnA->click();
    // Sequential practice rebuilds the whole-bank card (46 rows), selects position 1 and clears
    // every stored answer.
    FrmMain->sbtnSXLX->click();
    QCOMPARE(FrmMain->modeText(), QString("顺序练习"));
    QCOMPARE(FrmMain->sg->cell(0, 0), QString("1"));
    QCOMPARE(FrmMain->sg->cell(2, 0), QString("3"));
    QCOMPARE(FrmMain->sg->rowCount(), 46);
    QCOMPARE(currentPosition(FrmMain), 1);
    QCOMPARE(shownNumber(), QString("1"));
    QCOMPARE(
        bankValue(dir.bankPath(), "select count(*) from tb_test where userAnswer<>''").toInt(), 0);
}

void TestPractice::listModeUsesHiddenIds()
{
    BankDir dir;
    createBank(dir.path(), sampleRows(60));
    startProgram();
    // Display positions 1, 2 and 3 stand for ids 41, 7 and 23.
    loadList("专项练习-随机练习", { 41, 7, 23 });
    QVERIFY(FrmMain->lblQuestion->text().startsWith("1.(频率2)第41题"));

    // Answering stores the answer on question 41, not on question 1.
    FrmMain->btnA->click();
    QCOMPARE(stored(dir.bankPath(), 41), QString("A"));
    QCOMPARE(stored(dir.bankPath(), 1), QString());
    // The answer changes the cell's text, yet the id read back from it is still 41.
    QCOMPARE(readCell(FrmMain->sg->cell(0, 0)).id, QString("41"));
    // Marking uses the hidden id, also on a marked cell.
    FrmMain->btnSaveWrong->click();
    QCOMPARE(stored(dir.bankPath(), 41, "easyWrong"), QString("Y"));
    QCOMPARE(bookSize(dir.bankPath()), 1);
    // Navigation still finds the questions behind marked cells.
    FrmMain->btnNext->click();
    QVERIFY(FrmMain->lblQuestion->text().startsWith("2.(频率3)第7题"));
    FrmMain->btnPre->click();
    QVERIFY(FrmMain->lblQuestion->text().startsWith("1.(频率2)第41题"));
    QCOMPARE(FrmMain->lblUserAnswer->text(), QString("A"));
    FrmMain->SelectCardCell("3");
    QVERIFY(FrmMain->lblQuestion->text().startsWith("3.(频率4)第23题"));
    FrmMain->btnNext->click(); // past the end: blank cell 4, question 23 stays
    QCOMPARE(currentPosition(FrmMain), 4);
    QVERIFY(FrmMain->lblQuestion->text().startsWith("3."));
    FrmMain->btnPre->click(); // from the blank cell back to position 1
    QCOMPARE(currentPosition(FrmMain), 1);
}

void TestPractice::listOfTwentyWrapsToFirst()
{
    BankDir dir;
    createBank(dir.path(), sampleRows(40));
    startProgram();
    QList<int> ids;
    // Ids 40 down to 21, so display number n holds id 41 − n; number 20 holds id 21.
    for (int id = 40; id > 20; --id)
        ids << id;
    loadList("错题练习-顺序练习", ids);
    FrmMain->SelectCardCell("20");
    QVERIFY(FrmMain->lblQuestion->text().startsWith("20.(频率2)第21题"));
    // Twenty ids fill the card's single row exactly, so there is no blank cell to step onto. Next
    // from 20 goes straight to 1, id 40.
    FrmMain->btnNext->click();
    QCOMPARE(currentPosition(FrmMain), 1);
    QVERIFY(FrmMain->lblQuestion->text().startsWith("1.(频率1)第40题"));
}

void TestPractice::blankCell()
{
    BankDir dir;
    createBank(dir.path(), sampleRows(30));
    startProgram();
    loadList("章节练习-顺序练习", { 3, 4 });
    // index(0, 10) is row 0, column 10: position 11, far past the two listed ids.
    QTest::mouseClick(FrmMain->sg->viewport(), Qt::LeftButton, {},
        FrmMain->sg->visualRect(FrmMain->sg->model()->index(0, 10)).center());
    QCOMPARE(currentPosition(FrmMain), 11);
    QVERIFY(FrmMain->lblQuestion->text().startsWith("1.")); // the question stays
    // A, B and 设为错题 clicked on the blank cell must write nothing.
    for (QPushButton *b : { FrmMain->btnA, FrmMain->btnB, FrmMain->btnSaveWrong })
        b->click();
    QCOMPARE(bankValue(dir.bankPath(),
                 "select count(*) from tb_test where userAnswer<>'' or easyWrong='Y'")
                 .toInt(),
        0);
    // The blank cell stays blank: no mark is added.
    QVERIFY(FrmMain->sg->cell(10, 0).isEmpty());
    FrmMain->btnNext->click();
    QCOMPARE(currentPosition(FrmMain), 1);
}

void TestPractice::cellWithoutQuestionTakesNoAnswer_data()
{
    QTest::addColumn<int>("questions"); // a bank of ids 1 to questions
    QTest::addColumn<int>("deleted"); // this id taken out once the card is built (0: none)
    QTest::addColumn<QString>("move"); // "page down", "next", "random" or a cell to click
    // Four ways of landing on a cell with no question: a deleted id reached by Page Down, the
    // blank cell after a one-question bank, a click on position 100 of 99, and random practice
    // drawing a deleted id.
    QTest::newRow("question 2 deleted, Page Down") << 12 << 2 << "page down";
    QTest::newRow("a bank of one question, 下一题") << 1 << 0 << "next";
    QTest::newRow("a bank of 99 questions, the blank cell clicked") << 99 << 0 << "100";
    QTest::newRow("question 50 deleted, random practice") << 99 << 50 << "random";
}

// The card's current cell names a question the bank lacks (or none), so the
// question on screen stays: no answer key may judge it against that question.
void TestPractice::cellWithoutQuestionTakesNoAnswer()
{
    QFETCH(int, questions);
    QFETCH(int, deleted);
    QFETCH(QString, move);
    BankDir dir;
    createBank(dir.path(), sampleRows(questions));
    MessageLog log;
    startProgram();
    // A mode's start builds the card from the bank as it is then.
    if (move == "random") {
        seedQuestionDraws(3);
        FrmMain->sbtnSJLX->click();
    }
    if (deleted)
        bankExec(dir.bankPath(), QString("delete from tb_test where id=%1").arg(deleted));
    FrmMain->activateWindow();
    if (move == "page down") {
        // Page Down is pressed with a push button focused rather than the card, as in
        // keysEqualButtons.
        FrmMain->btnSaveWrong->setFocus();
        QTest::keyClick(FrmMain->btnSaveWrong, Qt::Key_PageDown);
    } else if (move == "next") {
        FrmMain->btnNext->click();
    } else if (move == "random") {
        // Next keeps drawing until it lands on the deleted id 50.
        while (currentPosition(FrmMain) != deleted)
            FrmMain->btnNext->click();
    } else {
        // The move names a 1-based position. "100" becomes index 99: row 99 / 20 = 4, column 99 %
        // 20 = 19, the cell after question 99.
        const int cell = move.toInt() - 1;
        QTest::mouseClick(FrmMain->sg->viewport(), Qt::LeftButton, {},
            FrmMain->sg->visualRect(FrmMain->sg->model()->index(cell / 20, cell % 20)).center());
    }
    const int position = currentPosition(FrmMain);
    // The move must land past the bank or on the deleted id, else the checks below would test an
    // ordinary question.
    QVERIFY(position > questions || position == deleted);
    const QString cell = FrmMain->sg->currentText();
    const QString onScreen = FrmMain->lblQuestion->text();

    for (QPushButton *b : { FrmMain->btnA, FrmMain->btnB, FrmMain->btnCorrect, FrmMain->btnWrong })
        b->click();
    // Key C, sent to a focused push button, joins the four button clicks.
    QTest::keyClick(FrmMain->btnSaveWrong, Qt::Key_C);
    // Nothing judged, shown or stored, and no box: the keys do nothing here.
    QCOMPARE(log.errors, QStringList());
    QCOMPARE(FrmMain->sg->currentText(), cell);
    QCOMPARE(FrmMain->lblUserAnswer->text(), QString());
    QVERIFY(!FrmMain->imgCorrect->isVisibleTo(FrmMain) && !FrmMain->imgWrong->isVisibleTo(FrmMain));
    QCOMPARE(FrmMain->lblQuestion->text(), onScreen);
    QCOMPARE(
        bankValue(dir.bankPath(), "select count(*) from tb_test where userAnswer<>''").toInt(), 0);

    // Back on a question that is there, answers count again.
    FrmMain->btnPre->click();
    FrmMain->SelectCardCell("1");
    FrmMain->btnA->click();
    QCOMPARE(stored(dir.bankPath(), 1), QString("A"));
    // A right answer on question 1 puts the right mark into cell 1's text.
    QVERIFY(FrmMain->sg->cell(0, 0).contains(kRightMark));
}

void TestPractice::decisionTable_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("autoSetWrong");
    QTest::addColumn<bool>("rightAutoNext");
    QTest::addColumn<bool>("wrongAutoNext");
    QTest::addColumn<bool>("inBookAfter"); // the question was in the book before
    QTest::addColumn<bool>("moved");
    const QString seq = "顺序练习", chapter = "章节练习-随机练习", wrongBook = "错题练习-顺序练习";
    //                                          mode   right  setW   rNext  wNext  book   moved
    QTest::newRow("sequential right, nothing ticked")
        << seq << true << false << false << false << true << false;
    // Only the tick for the answer's own outcome moves on. A right answer advances with
    // rightAutoNext ticked (this row) but stays put with only wrongAutoNext ticked (next row).
    QTest::newRow("sequential right, right advances")
        << seq << true << false << true << false << true << true;
    QTest::newRow("sequential right, only wrong advances")
        << seq << true << true << false << true << true << false;
    QTest::newRow("sequential wrong, nothing ticked")
        << seq << false << false << false << false << true << false;
    QTest::newRow("sequential wrong, wrong advances")
        << seq << false << false << true << true << true << true;
    // Outside the wrong-question book's practice, a right answer keeps question 5 in the book. In
    // the book's practice a right answer takes it out, whatever is ticked.
    QTest::newRow("list right keeps the book")
        << chapter << true << false << true << false << true << true;
    QTest::newRow("list wrong, auto mark")
        << chapter << false << true << false << false << true << false;
    QTest::newRow("wrong book right removes")
        << wrongBook << true << false << false << false << false << false;
    QTest::newRow("wrong book right removes, advances")
        << wrongBook << true << true << true << true << false << true;
    // A wrong answer in the book's practice keeps the question there and moves on because
    // wrongAutoNext is ticked.
    QTest::newRow("wrong book wrong keeps")
        << wrongBook << false << false << false << true << true << true;
}

void TestPractice::decisionTable()
{
    QFETCH(QString, mode);
    QFETCH(bool, right);
    QFETCH(bool, autoSetWrong);
    QFETCH(bool, rightAutoNext);
    QFETCH(bool, wrongAutoNext);
    QFETCH(bool, inBookAfter);
    QFETCH(bool, moved);
    BankDir dir;
    createBank(dir.path(), sampleRows(12));
    startProgram();
    // Question 5 ("A"... see the fixture: 5 is a choice question) is on screen,
    // in the book already when the mode is the book's; question 7 is not.
    bankExec(dir.bankPath(), "update tb_test set easyWrong='Y' where id in (5)");
    // In sequential practice question 5 sits at position 5. In a list mode, the list 5, 7 puts it
    // at position 1.
    const bool wholeBank = mode == "顺序练习";
    if (wholeBank) {
        FrmMain->SelectCardCell("5");
    } else {
        loadList(mode, { 5, 7 });
    }
    FrmMain->cbAutoSetWrong->setChecked(autoSetWrong);
    FrmMain->cbRightAutoNext->setChecked(rightAutoNext);
    FrmMain->cbWrongAutoNext->setChecked(wrongAutoNext);
    const QString answer = FrmMain->lblAnswer->text();
    // The wrong answer is another letter than the right one: B when the answer is A, otherwise A.
    const QString given = right ? answer : (answer == "A" ? "B" : "A");
    answerButton(FrmMain, given)->click();

    const QString number = wholeBank ? "5" : "1";
    const CardMark mark = right ? CardMark::Right : CardMark::Wrong;
    // cardColumn and cardRow turn a position into its cell, so position 5 is column 4 of row 0.
    const QString cell = FrmMain->sg->cell(cardColumn(number.toInt()), cardRow(number.toInt()));
    QCOMPARE(cell, wholeBank ? wholeBankCellText("5", mark) : listCellText("1", "5", mark));
    QCOMPARE(stored(dir.bankPath(), 5), given);
    QCOMPARE(stored(dir.bankPath(), 5, "easyWrong") == "Y", inBookAfter);
    // A move is any position other than the answered one.
    QCOMPARE(currentPosition(FrmMain) != number.toInt(), moved);
    if (!moved) {
        QCOMPARE(FrmMain->lblUserAnswer->text(), given);
        QCOMPARE(FrmMain->imgCorrect->isVisibleTo(FrmMain), right);
        QCOMPARE(FrmMain->imgWrong->isVisibleTo(FrmMain), !right);
    } else {
        // After a move, the label shows the next question, and nothing is stored for it.
        QCOMPARE(FrmMain->lblUserAnswer->text(), QString());
    }
    // A wrong answer marks a question that was not in the book when asked to.
    if (!right && autoSetWrong)
        QCOMPARE(stored(dir.bankPath(), 5, "easyWrong"), QString("Y"));
}

void TestPractice::answeringAgainReplaces()
{
    BankDir dir;
    createBank(dir.path(), sampleRows(12));
    startProgram();
    FrmMain->SelectCardCell("5");
    const QString answer = FrmMain->lblAnswer->text();
    const QString other = answer == "A" ? "B" : "A";
    // With auto-marking on, the wrong answer puts question 5 in the book. The later right answer
    // then shows whether sequential practice takes it out.
    FrmMain->cbAutoSetWrong->setChecked(true);
    answerButton(FrmMain, other)->click();
    QCOMPARE(FrmMain->sg->cell(4, 0), QString("5×"));
    answerButton(FrmMain, answer)->click();
    // A second answer replaces the first in the cell, in the bank and in the icons.
    QCOMPARE(FrmMain->sg->cell(4, 0), QString("5√"));
    QCOMPARE(stored(dir.bankPath(), 5), answer);
    QVERIFY(FrmMain->imgCorrect->isVisibleTo(FrmMain));
    QVERIFY(!FrmMain->imgWrong->isVisibleTo(FrmMain));
    // Outside the book's practice a right answer leaves the book as it was.
    QCOMPARE(stored(dir.bankPath(), 5, "easyWrong"), QString("Y"));
}

void TestPractice::failedWriteChangesNothing_data()
{
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QString>("message");
    QTest::newRow("read-only bank") << false << "attempt to write a readonly database";
    QTest::newRow("locked bank") << true << "database is locked";
}

void TestPractice::failedWriteChangesNothing()
{
    QFETCH(bool, locked);
    QFETCH(QString, message);
    BankDir dir;
    createBank(dir.path(), sampleRows(12));
    MessageLog log;
    startProgram();
    // Both advance ticks are on, so an answer taken as stored would also move off position 1. The
    // position check below rules that out.
    FrmMain->cbWrongAutoNext->setChecked(true);
    FrmMain->cbRightAutoNext->setChecked(true);
    sqlite3 *other = nullptr;
    // Either another connection holds an exclusive lock, or makeReadOnly turns the bank file
    // read-only.
    if (locked) {
        sqlite3_open(QFile::encodeName(dir.bankPath()).constData(), &other);
        sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    } else {
        makeReadOnly(dir.bankPath());
    }
    FrmMain->btnA->click();
    // The lock is released right after the click, before any check can return.
    if (other) {
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    }
    QCOMPARE(log.errors.size(), 1);
    QVERIFY2(log.errors.first().contains(message), qPrintable(log.errors.first()));
    // The card, the label and the icons never show an answer the bank refused.
    QCOMPARE(FrmMain->sg->cell(0, 0), QString("1"));
    QCOMPARE(FrmMain->lblUserAnswer->text(), QString());
    QVERIFY(!FrmMain->imgCorrect->isVisibleTo(FrmMain) && !FrmMain->imgWrong->isVisibleTo(FrmMain));
    QCOMPARE(currentPosition(FrmMain), 1);
    QCOMPARE(stored(dir.bankPath(), 1), QString());
}

void TestPractice::revealAcrossMoves()
{
    BankDir dir;
    createBank(dir.path(), sampleRows(12));
    startProgram();
    // The reveal button's caption swaps between 显示答案 and 隐藏答案 with each click.
    QCOMPARE(FrmMain->btnShowCorrectAnswer->text(), QString("显示答案"));
    FrmMain->btnShowCorrectAnswer->click();
    QCOMPARE(FrmMain->btnShowCorrectAnswer->text(), QString("隐藏答案"));
    QVERIFY(FrmMain->lblAnswer->isVisibleTo(FrmMain));
    QVERIFY(FrmMain->lblCorrectAnswerCaption->isVisibleTo(FrmMain));
    FrmMain->btnNext->click();
    QCOMPARE(FrmMain->lblAnswer->text(), QString("错")); // question 2's answer, shown at once
    QVERIFY(FrmMain->lblAnswer->isVisibleTo(FrmMain));
    FrmMain->sbtnSJLX->click(); // a mode change keeps the reveal
    QVERIFY(FrmMain->lblAnswer->isVisibleTo(FrmMain));
    // Revealing stores nothing and marks nothing.
    QCOMPARE(
        bankValue(dir.bankPath(), "select count(*) from tb_test where userAnswer<>''").toInt(), 0);
    FrmMain->btnShowCorrectAnswer->click();
    QVERIFY(!FrmMain->lblAnswer->isVisibleTo(FrmMain));
    QVERIFY(!FrmMain->lblCorrectAnswerCaption->isVisibleTo(FrmMain));
}

void TestPractice::keysEqualButtons_data()
{
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("stored"); // "" nothing stored
    QTest::addColumn<int>("position");
    // On a choice question, letters A to D and digits 1 to 4 answer that letter, so 3 stores C. On
    // a true/false question A stores 对 and 2 stores 错, while C answers nothing. Page Down and
    // Right go forward, Page Up and Left go back, and E does nothing.
    QTest::newRow("A on a choice") << 1 << int(Qt::Key_A) << "A" << 1;
    QTest::newRow("3 on a choice") << 1 << int(Qt::Key_3) << "C" << 1;
    QTest::newRow("D on a choice") << 1 << int(Qt::Key_D) << "D" << 1;
    QTest::newRow("A on a true/false") << 2 << int(Qt::Key_A) << "对" << 2;
    QTest::newRow("2 on a true/false") << 2 << int(Qt::Key_2) << "错" << 2;
    QTest::newRow("C on a true/false does nothing") << 2 << int(Qt::Key_C) << "" << 2;
    QTest::newRow("Page Down") << 1 << int(Qt::Key_PageDown) << "" << 2;
    QTest::newRow("Right") << 1 << int(Qt::Key_Right) << "" << 2;
    QTest::newRow("Page Up") << 2 << int(Qt::Key_PageUp) << "" << 1;
    QTest::newRow("Left") << 2 << int(Qt::Key_Left) << "" << 1;
    QTest::newRow("a letter that is no answer") << 1 << int(Qt::Key_E) << "" << 1;
}

void TestPractice::keysEqualButtons()
{
    QFETCH(int, question);
    QFETCH(int, key);
    QFETCH(QString, stored);
    QFETCH(int, position);
    BankDir dir;
    createBank(dir.path(), sampleRows(12));
    startProgram();
    FrmMain->activateWindow();
    FrmMain->SelectCardCell(QString::number(question));
    FrmMain->btnSaveWrong->setFocus();
    // The key goes to the focused 设为错题 button, yet it acts as the matching answer or move button.
    QTest::keyClick(FrmMain->btnSaveWrong, Qt::Key(key));
    // ::stored names the helper defined outside this class, because the fetched QString stored
    // hides it here.
    QCOMPARE(::stored(dir.bankPath(), question), stored);
    QCOMPARE(currentPosition(FrmMain), position);
    // On the card, Right moves the card's own selection (to cell 2 or 3).
    FrmMain->sg->setFocus();
    // With the card focused, Right moves the card's selection one cell on from wherever the key
    // above left it.
    QTest::keyClick(FrmMain->sg, Qt::Key_Right);
    QCOMPARE(currentPosition(FrmMain), position + 1);
}

void TestPractice::pageKeysOnTheCard()
{
    BankDir dir;
    createBank(dir.path(), sampleRows(902));
    startProgram();
    FrmMain->activateWindow();
    // The learner moves into the card: a click on cell 3.
    QTest::mouseClick(FrmMain->sg->viewport(), Qt::LeftButton, {},
        FrmMain->sg->visualRect(FrmMain->sg->model()->index(0, 2)).center());
    QCOMPARE(currentPosition(FrmMain), 3);
    // A page is the card's rows in view, at least one: the selection goes
    // down by that many rows and the question of the new cell is shown.
    QTest::keyClick(FrmMain->sg, Qt::Key_PageDown);
    const int paged = currentPosition(FrmMain);
    // How far a page goes depends on how many rows are in view, so only whole rows are required.
    // The result is 3 plus a multiple of 20, past row 0; one row in view gives 23.
    QVERIFY2(paged > 20 && (paged - 3) % 20 == 0, qPrintable(QString::number(paged)));
    QVERIFY(FrmMain->lblQuestion->text().startsWith(QString::number(paged) + "."));
    QTest::keyClick(FrmMain->sg, Qt::Key_PageUp);
    QCOMPARE(currentPosition(FrmMain), 3);
    QVERIFY(FrmMain->lblQuestion->text().startsWith("3."));
    QTest::keyClick(FrmMain->sg, Qt::Key_PageUp); // the first row is the edge
    QCOMPARE(currentPosition(FrmMain), 3);
}

void TestPractice::multipleAnswers_data()
{
    QTest::addColumn<QString>("presses"); // letters toggle, "!" confirms
    QTest::addColumn<bool>("keys"); // by keyboard, else by mouse
    QTest::addColumn<QString>("stored"); // question 3's answer is ABD
    QTest::addColumn<QString>("icon"); // "", "tick", "cross"
    QTest::newRow("right, by mouse") << "ABD!" << false << "ABD"
                                     << "tick";
    QTest::newRow("right, by keys in any order") << "DAB!" << true << "ABD"
                                                 << "tick";
    QTest::newRow("right, by the digit keys") << "124!" << true << "ABD"
                                              << "tick";
    // C is pressed twice, toggling it on and off, so ABD is what gets confirmed.
    QTest::newRow("a letter pressed and released again") << "ABCCD!" << true << "ABD"
                                                         << "tick";
    QTest::newRow("one letter too many: wrong") << "ABCD!" << false << "ABCD"
                                                << "cross";
    QTest::newRow("partly right: wrong") << "AB!" << false << "AB"
                                         << "cross";
    // Confirming again replaces the stored answer: AB first, then D is added and ABD confirmed.
    QTest::newRow("changed from wrong to right") << "AB!D!" << false << "ABD"
                                                 << "tick";
    // B is toggled off after ABD was confirmed, so AD is stored.
    QTest::newRow("changed from right to wrong") << "ABD!B!" << true << "AD"
                                                 << "cross";
    QTest::newRow("nothing pressed: 确定 does nothing") << "!" << true << ""
                                                        << "";
}

void TestPractice::multipleAnswers()
{
    QFETCH(QString, presses);
    QFETCH(bool, keys);
    QFETCH(QString, stored);
    QFETCH(QString, icon);
    BankDir dir;
    QVector<QuestionRow> rows = sampleRows(4);
    rows[2] = multipleRow(3, "ABD");
    createBank(dir.path(), rows);
    MessageLog log;
    startProgram();
    FrmMain->activateWindow();
    FrmMain->SelectCardCell("3");
    QVERIFY(FrmMain->lblQuestion->text().startsWith("3.(频率4)【多选】第3题"));
    QVERIFY(FrmMain->lblQuestion->text().endsWith("\rD. 做法丁3"));
    QCOMPARE(visibleAnswerButtons(FrmMain), QStringList({ "btnA", "btnB", "btnC", "btnD" }));
    QVERIFY(FrmMain->btnConfirm->isVisibleTo(FrmMain));
    // 确定 starts disabled, before any letter is pressed.
    QVERIFY(!FrmMain->btnConfirm->isEnabled());
    FrmMain->btnSaveWrong->setFocus();
    for (const QChar press : presses) {
        if (keys) {
            // Qt's key codes for 0 to 9 and A to Z run in order. So '4' maps to Key_0 + 4, 'D'
            // maps to Key_A + 3, and '!' maps to Return.
            const int key = press == '!' ? int(Qt::Key_Return)
                : press.isDigit()        ? int(Qt::Key_0) + press.digitValue()
                                         : int(Qt::Key_A) + (press.unicode() - 'A');
            QTest::keyClick(FrmMain->btnSaveWrong, Qt::Key(key));
        } else {
            (press == '!' ? FrmMain->btnConfirm : answerButton(FrmMain, QString(press)))->click();
        }
    }
    QCOMPARE(::stored(dir.bankPath(), 3), stored);
    QCOMPARE(FrmMain->lblUserAnswer->text(), stored);
    QCOMPARE(FrmMain->imgCorrect->isVisibleTo(FrmMain), icon == "tick");
    QCOMPARE(FrmMain->imgWrong->isVisibleTo(FrmMain), icon == "cross");
    // cellAt takes a position; 3 is question 3's cell.
    const QString cell = FrmMain->sg->cellAt(3);
    QCOMPARE(cell,
        icon == "tick"        ? wholeBankCellText("3", CardMark::Right)
            : icon == "cross" ? wholeBankCellText("3", CardMark::Wrong)
                              : QString("3"));
    QCOMPARE(currentPosition(FrmMain), 3); // no advance is ticked
    // Enter presses only 确定. 设为错题 keeps the focus throughout, yet the book stays empty.
    QCOMPARE(bookSize(dir.bankPath()), 0); // Enter pressed nothing but "确定"
    // The letters given stand clear of the icons and of "确定".
    const QRect answer(FrmMain->lblUserAnswer->pos(),
        QSize(FrmMain->lblUserAnswer->fontMetrics().horizontalAdvance(stored),
            FrmMain->lblUserAnswer->height()));
    // The stored letters' drawn width, measured from the label's left edge, must end left of the
    // icon. The icon ends left of 确定, and 确定 ends left of 设为错题.
    QVERIFY(answer.right() < FrmMain->imgCorrect->x());
    QVERIFY(FrmMain->imgCorrect->geometry().right() < FrmMain->btnConfirm->x());
    QVERIFY(FrmMain->btnConfirm->geometry().right() < FrmMain->btnSaveWrong->x());
    QVERIFY(log.errors.isEmpty());
}

void TestPractice::multipleAnswerShownAgain()
{
    BankDir dir;
    QVector<QuestionRow> rows = sampleRows(4);
    rows[2] = multipleRow(3, "ABCD");
    createBank(dir.path(), rows);
    startProgram();
    FrmMain->cbAutoSetWrong->setChecked(true);
    FrmMain->cbWrongAutoNext->setChecked(true);
    FrmMain->SelectCardCell("3");
    giveAnswer(FrmMain, "ABC"); // partly right: into the book, and on to question 4
    QCOMPARE(bookSize(dir.bankPath()), 1);
    QCOMPARE(currentPosition(FrmMain), 4);
    // A true/false question: no toggles, no "确定".
    QVERIFY(!FrmMain->btnConfirm->isVisibleTo(FrmMain));
    QVERIFY(!FrmMain->btnA->isCheckable());
    // A choice question answers at one click and leaves no toggle state behind, so btnA is
    // unchecked afterwards.
    FrmMain->SelectCardCell("1"); // a choice question answers at one click again
    FrmMain->btnA->click();
    QCOMPARE(stored(dir.bankPath(), 1), QString("A"));
    QVERIFY(!FrmMain->btnA->isChecked());
    // One letter leaves the answer row as designed.
    QCOMPARE(FrmMain->imgCorrect->geometry(), QRect(201, 382, 24, 24));
    QCOMPARE(FrmMain->lblUserAnswer->width(), 25);

    // Back on question 3: its answer, its cross and its letters pressed.
    FrmMain->SelectCardCell("3");
    QCOMPARE(FrmMain->lblUserAnswer->text(), QString("ABC"));
    QVERIFY(FrmMain->imgWrong->isVisibleTo(FrmMain));
    // The letters of the stored answer come back pressed, and only those letters.
    QVERIFY(FrmMain->btnA->isChecked() && FrmMain->btnB->isChecked() && FrmMain->btnC->isChecked());
    QVERIFY(!FrmMain->btnD->isChecked());
    QVERIFY(FrmMain->btnConfirm->isEnabled());
    // The reveal shows all four letters, and "设为错题" keeps the book as it is.
    FrmMain->btnShowCorrectAnswer->click();
    QCOMPARE(FrmMain->lblAnswer->text(), QString("ABCD"));
    // The answer label is at least as wide as the four drawn letters.
    QVERIFY(
        FrmMain->lblAnswer->width() >= FrmMain->lblAnswer->fontMetrics().horizontalAdvance("ABCD"));
    // 设为错题 on a question already in the book leaves the count at 1.
    FrmMain->btnSaveWrong->click();
    QCOMPARE(bookSize(dir.bankPath()), 1);
    // Completed, in the wrong-question book's practice, it leaves the book.
    FrmMain->setModeText("错题练习-顺序练习");
    // The count is "1" because question 3 is the only one in the book.
    FrmMain->LoadQuestionList(" select id from tb_test where easyWrong='Y' ", "1");
    QVERIFY(FrmMain->btnConfirm->isVisibleTo(FrmMain));
    FrmMain->btnD->click();
    FrmMain->btnConfirm->click();
    QCOMPARE(stored(dir.bankPath(), 3), QString("ABCD"));
    QCOMPARE(bookSize(dir.bankPath()), 0);
    // The card's first cell still names id 3 after the question has left the book.
    QCOMPARE(readCell(FrmMain->sg->cellAt(1)).id, QString("3"));
}

void TestPractice::realBankWalk()
{
    BankDir dir;
    if (copyRealBank(dir.path()).isEmpty())
        QSKIP("the real-world bank is not beside the project");
    MessageLog log;
    startProgram();
    // With both ticks on, each answer moves on to the next question whether it is right or wrong.
    FrmMain->cbRightAutoNext->setChecked(true);
    FrmMain->cbWrongAutoNext->setChecked(true);
    // Answer every question right in bank order: each answer moves on.
    for (int id = 1; id <= 902; ++id) {
        QCOMPARE(shownNumber(), QString::number(id));
        const QString answer = FrmMain->lblAnswer->text();
        // answerButton finds the button for the answer's text. That button must be shown for this
        // question's type.
        QPushButton *button = answerButton(FrmMain, answer);
        QVERIFY2(button->isVisibleTo(FrmMain), qPrintable(answer));
        button->click();
    }
    QVERIFY(log.errors.isEmpty());
    // After the 902nd answer, the selection sits on the blank position 903.
    QCOMPARE(currentPosition(FrmMain), 903);
    QCOMPARE(
        bankValue(dir.bankPath(), "select count(*) from tb_test where userAnswer=Answer").toInt(),
        902);
    // The last question's cell carries the right mark.
    QCOMPARE(FrmMain->sg->cell(1, 45), QString("902√"));
}

QTEST_MAIN(TestPractice)
#include "tst_practice.moc"

// The main window on real banks: start-up, showing questions, the answer card
// and banks that cannot be read.
#include "app/application.h"
#include "core/cardtext.h"
#include "files.h"
#include "platform/picturebox.h"
#include "platform/questionlabel.h"
#include "platform/stringgrid.h"
#include "program.h"
#include "testbank.h"
#include "windows/main/MainFrm.h"
#include "windows/main/PracticeCard.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>

namespace {

bool visible(QWidget *w)
{
    // isVisibleTo(FrmMain) asks whether the widget would show once the window does. The checks
    // therefore hold whether or not the window is on screen. A widget hidden by itself, or by any
    // parent between it and FrmMain, counts as not visible.
    return w->isVisibleTo(FrmMain);
}

} // namespace

// Each slot builds its own bank in a BankDir and starts the program on it. Qt Test calls cleanup
// after every slot, so no window carries over into the next one.
class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void startUp();
    void startUpOnRealBank();
    void badBankAtStartUp_data();
    void badBankAtStartUp();
    void lockedBankAtStartUp();
    void oddRows();
    void showQuestion_data();
    void showQuestion();
    void pictures();
    void unknownIdChangesNothing();
    void loadQuestionList();
    void loadQuestionListErrors_data();
    void loadQuestionListErrors();
    void selectCardCellOutsideCard();
    void resizeRefitsCard();
    void questionTextStaysClearOfControls();
};

void TestMainWindow::cleanup()
{
    stopProgram();
}

void TestMainWindow::startUp()
{
    BankDir dir;
    createBank(dir.path(), sampleRows(902));
    // Every question gets a stored answer before start-up. The zero count checked below therefore
    // shows start-up clearing them, not a bank that never had any.
    bankExec(dir.bankPath(), "update tb_test set userAnswer='A'");
    MessageLog log;
    startProgram();

    QVERIFY(log.errors.isEmpty());
    QCOMPARE(FrmMain->objectName(), QString("FrmMain"));
    QCOMPARE(FrmMain->modeText(), QString("顺序练习"));
    // The label begins with the display number, the frequency in brackets and the bank id. For
    // example, position 1 showing id 1 with frequency 2 reads "1.(频率2)第1题".
    QVERIFY(FrmMain->lblQuestion->text().startsWith("1.(频率2)第1题"));
    QCOMPARE(visibleAnswerButtons(FrmMain), QStringList({ "btnA", "btnB", "btnC", "btnD" }));
    QCOMPARE(FrmMain->lblUserAnswer->text(), QString());
    QVERIFY(!visible(FrmMain->lblAnswer));
    QVERIFY(!visible(FrmMain->lblCorrectAnswerCaption));
    // The stored answers are cleared before question 1 is shown.
    QCOMPARE(
        bankValue(dir.bankPath(), "select count(*) from tb_test where userAnswer<>''").toInt(), 0);

    StringGrid *sg = FrmMain->sg;
    // The card has 20 columns and one row per 20 questions, rounded up. So 902 questions need 45
    // full rows plus one row holding 901 and 902: 46 rows. cell takes the column first, then the
    // row, so cell(0, 45) is position 45 × 20 + 1 = 901.
    QCOMPARE(sg->rowCount(), 46);
    QCOMPARE(sg->colCount(), 20);
    QCOMPARE(sg->cell(0, 0), QString("1"));
    QCOMPARE(sg->cell(0, 45), QString("901"));
    QCOMPARE(sg->cell(1, 45), QString("902"));
    // Position 903, the cell after the last question, stays blank.
    QCOMPARE(sg->cell(2, 45), QString());
    QCOMPARE(sg->currentIndex(), sg->model()->index(0, 0));
    QCOMPARE(FrmMain->lblTiku->text(),
        QString("【小车类（科目一）：902题（准驾车型：C1、C2、C3、C4、C5）】"));
}

void TestMainWindow::startUpOnRealBank()
{
    BankDir dir;
    // copyRealBank returns an empty path when there is no bank to copy. The test is then skipped,
    // not failed.
    if (copyRealBank(dir.path()).isEmpty())
        QSKIP("the real-world bank is not beside the project");
    MessageLog log;
    startProgram();
    QVERIFY(log.errors.isEmpty());
    // Whatever id 1's question text is, the label must begin with it, right after the display
    // number and the frequency prefix.
    const QString expected = "1.(频率3)"
        + bankValue(dir.bankPath(), "select question from tb_test where id=1").toString();
    QVERIFY(FrmMain->lblQuestion->text().startsWith(expected));
    QCOMPARE(FrmMain->lblAnswer->text(), QString("C"));
}

void TestMainWindow::badBankAtStartUp_data()
{
    QTest::addColumn<QByteArray>("content"); // "missing": no file at all
    QTest::addColumn<QString>("message");
    // Each row pairs the bytes to put in the bank file with a piece of the engine's error text
    // expected in the single logged error.
    QTest::newRow("missing") << QByteArray("missing") << "unable to open database file";
    QTest::newRow("empty file") << QByteArray() << "no such table: tb_test";
    QTest::newRow("not a database")
        << QByteArray("this is not a bank, just some text\n").repeated(200)
        << "file is not a database";
    // The scratch banks are built, changed and read back while the rows are made. Only their bytes
    // go into the rows, so the directory may vanish when this function returns.
    QTemporaryDir scratch;
    bankExec(
        createBank(scratch.path(), sampleRows(3)), "drop table tb_test; create table other (x)");
    // The bank's bytes are read from drv2013.db, the name the bank takes in the directory given to
    // createBank.
    QTest::newRow("no tb_test") << fileBytes(QDir(scratch.path()).filePath("drv2013.db"))
                                << "no such table: tb_test";
    // The header's write version 3 makes the engine treat the file as read-only.
    QByteArray readOnly = fileBytes(createBank(scratch.path(), sampleRows(3)));
    readOnly[18] = 3;
    QTest::newRow("read-only bank") << readOnly << "attempt to write a readonly database";
}

void TestMainWindow::badBankAtStartUp()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    BankDir dir;
    // For "missing" nothing is written, so no bank file exists when the program starts.
    if (content != "missing") {
        QFile f(dir.bankPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    MessageLog log;
    startProgram();

    // Each failed start-up logs exactly one error, whatever the cause.
    QCOMPARE(log.errors.size(), 1);
    QVERIFY2(log.errors.first().contains(message), qPrintable(log.errors.first()));
    // The bank's path is required only in the missing case. For any other content the second
    // operand makes the check pass.
    QVERIFY2(log.errors.first().contains(dir.bankPath()) || content != "missing",
        qPrintable(log.errors.first()));
    // Start-up must leave the file as it found it. A missing file is not created, and any other
    // file stays byte for byte the same, including the patched read-only header.
    if (content == "missing")
        QVERIFY(!QFile::exists(dir.bankPath()));
    else
        QCOMPARE(fileBytes(dir.bankPath()), content);
    // A missing bank: the engine's text, then one line saying which file was
    // looked for where and how to get one.
    const QStringList lines = log.errors.first().split('\n');
    if (content == "missing") {
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].contains(message));
        QCOMPARE(lines[1],
            QString("在 %1 中没有找到题库文件 drv2013.db。可在该文件夹中运行 makebank "
                    "drv2013.db 生成演示题库，或用 drvbank import 题目文件 -o drv2013.db "
                    "生成题库。")
                .arg(QDir::toNativeSeparators(dir.path())));
    } else {
        // Every other failure logs only the engine's text, on one line.
        QCOMPARE(lines.size(), 1);
    }
    // The window as designed: the whole-bank card, the mode text, the designed
    // question caption, and of the answer buttons, which lie over each other
    // in two sets, only the choice set.
    QCOMPARE(FrmMain->modeText(), QString("顺序练习"));
    QCOMPARE(FrmMain->lblQuestion->text(), QString("题目"));
    QCOMPARE(FrmMain->sg->cell(1, 45), QString("902"));
    QCOMPARE(visibleAnswerButtons(FrmMain), QStringList({ "btnA", "btnB", "btnC", "btnD" }));
    // Every pair of visible push buttons is checked, each pair both ways round. Two shown buttons
    // whose geometries overlap fail with both names.
    const QList<QPushButton *> buttons = FrmMain->findChildren<QPushButton *>();
    for (QPushButton *a : buttons)
        for (QPushButton *b : buttons)
            if (a != b && visible(a) && visible(b))
                QVERIFY2(!a->geometry().intersects(b->geometry()),
                    qPrintable(a->objectName() + " over " + b->objectName()));
    QVERIFY(!FrmMain->imgTest->hasPicture());
    QCOMPARE(FrmMain->lblUserAnswer->text(), QString());
}

void TestMainWindow::lockedBankAtStartUp()
{
    BankDir dir;
    createBank(dir.path(), sampleRows(5));
    // A second connection, outside the program, holds an exclusive transaction through start-up,
    // so the program's access to the bank meets a lock.
    sqlite3 *other = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(dir.bankPath()).constData(), &other), SQLITE_OK);
    QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    MessageLog log;
    startProgram();
    // The lock is released before the checks. A failing check returns at once, and this order
    // keeps it from returning with the transaction still open.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    QCOMPARE(log.errors.size(), 1);
    QVERIFY2(log.errors.first().contains("database is locked"), qPrintable(log.errors.first()));
}

void TestMainWindow::oddRows()
{
    BankDir dir;
    QVector<QuestionRow> rows = sampleRows(3);
    createBank(dir.path(), rows);
    // Question 2: NULL in every column but its id; question 3: bytes that are
    // no code page 936 text.
    bankExec(dir.bankPath(),
        "update tb_test set bigCategory=NULL, testCategory=NULL, testType=NULL, question=NULL,"
        " optionA=NULL, optionB=NULL, optionC=NULL, optionD=NULL, Answer=NULL,"
        " userAnswer=NULL, easyWrong=NULL, frequency=NULL, pic=NULL, picName=NULL where id=2;"
        "update tb_test set question=x'81FF80', Answer=x'FE' where id=3");
    MessageLog log;
    startProgram();
    FrmMain->btnNext->click();
    // With every column NULL, the label still gets its display number and an empty frequency, then
    // a lone carriage return after the empty question.
    QCOMPARE(FrmMain->lblQuestion->text(), QString("2.(频率)\r"));
    // A NULL question type is shown with the true/false buttons.
    QVERIFY(FrmMain->btnCorrect->isVisibleTo(FrmMain));
    QVERIFY(!FrmMain->imgTest->hasPicture());
    FrmMain->btnCorrect->click(); // judged wrong: nothing can equal an empty answer
    QVERIFY(FrmMain->imgWrong->isVisibleTo(FrmMain));
    FrmMain->btnNext->click();
    // Question 3's unreadable bytes still get its prefix; the check stops before the question
    // text.
    QVERIFY(FrmMain->lblQuestion->text().startsWith("3.(频率4)"));
    FrmMain->btnA->click();
    QVERIFY(FrmMain->imgWrong->isVisibleTo(FrmMain));
    // Neither odd row, nor answering them, logs an error.
    QVERIFY(log.errors.isEmpty());
}

void TestMainWindow::showQuestion_data()
{
    // Columns: the question type, its right answer, the answer stored after start-up, the answer
    // buttons expected on screen, and which icon shows.
    QTest::addColumn<int>("testType");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("userAnswer");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("icon"); // "", "tick", "cross"
    const QStringList choice { "btnA", "btnB", "btnC", "btnD" };
    const QStringList trueFalse { "btnCorrect", "btnWrong" };
    QTest::newRow("choice, unanswered") << 1 << "B"
                                        << "" << choice << "";
    QTest::newRow("choice, right") << 1 << "B"
                                   << "B" << choice << "tick";
    QTest::newRow("choice, wrong") << 1 << "B"
                                   << "C" << choice << "cross";
    // Answers compare as exact strings. "B " with its trailing blank does not equal "B", so it
    // shows the cross.
    QTest::newRow("choice, trailing blank") << 1 << "B"
                                            << "B " << choice << "cross";
    QTest::newRow("true/false, right") << 2 << "对"
                                       << "对" << trueFalse << "tick";
    QTest::newRow("true/false, wrong") << 2 << "对"
                                       << "错" << trueFalse << "cross";
    // A type other than 1 and 2, here 7, is shown with the true/false buttons.
    QTest::newRow("other kind is true/false") << 7 << "错"
                                              << "" << trueFalse << "";
}

void TestMainWindow::showQuestion()
{
    QFETCH(int, testType);
    QFETCH(QString, answer);
    QFETCH(QString, userAnswer);
    QFETCH(QStringList, buttons);
    QFETCH(QString, icon);
    BankDir dir;
    QVector<QuestionRow> rows = sampleRows(3);
    rows[1].testType = testType;
    rows[1].optionA = "选项甲2";
    rows[1].optionB = "选项乙2";
    rows[1].optionC = "选项丙2";
    rows[1].optionD = "选项丁2";
    rows[1].answer = answer;
    rows[1].frequency = 3;
    createBank(dir.path(), rows);
    MessageLog log;
    startProgram();
    // Stored after start-up, which clears the answers.
    bankExec(dir.bankPath(), "update tb_test set userAnswer='" + userAnswer + "' where id=2");

    // ShowQuestion takes the display number first and the bank id second. Here "5" is printed and
    // id 2 is read.
    FrmMain->ShowQuestion("5", "2");
    const QString text = FrmMain->lblQuestion->text();
    QVERIFY(text.startsWith("5.(频率3)第2题"));
    if (testType == 1) {
        // A choice question appends its four options, each after a carriage return. Other types
        // end right after the question text with a single carriage return.
        QVERIFY(text.endsWith("\rA. 选项甲2\rB. 选项乙2\rC. 选项丙2\rD. 选项丁2"));
    } else {
        QVERIFY(text.endsWith("？\r"));
        QCOMPARE(text.count('\r'), 1);
    }
    QCOMPARE(visibleAnswerButtons(FrmMain), buttons);
    QCOMPARE(FrmMain->lblAnswer->text(), answer);
    QCOMPARE(FrmMain->lblUserAnswer->text(), userAnswer);
    QCOMPARE(visible(FrmMain->imgCorrect), icon == "tick");
    QCOMPARE(visible(FrmMain->imgWrong), icon == "cross");
    QVERIFY(log.errors.isEmpty());
}

void TestMainWindow::pictures()
{
    BankDir dir;
    QVector<QuestionRow> rows = sampleRows(6);
    rows[2].pic = jpegBytes(QSize(200, 100)); // id 3: a picture
    rows[3].testCategory = 2; // id 4: a picture question without picture data
    rows[3].pic.clear();
    rows[4].testCategory = 2; // id 5: bytes that are no picture
    rows[4].pic = QByteArray("not a picture at all");
    rows[5].pic = pngBytes(QSize(40, 30)); // id 6: PNG bytes are read by content
    createBank(dir.path(), rows);
    MessageLog log;
    startProgram();

    FrmMain->ShowQuestion("3", "3");
    QVERIFY(FrmMain->imgTest->hasPicture());
    QCOMPARE(FrmMain->imgTest->image().size(), QSize(200, 100));
    // The picture keeps its own 200×100 size as the image and is fitted whole into the box.
    QCOMPARE(FrmMain->imgTest->fit(), PictureBox::Fit::Contain);

    FrmMain->ShowQuestion("1", "1"); // a text question clears it
    QVERIFY(!FrmMain->imgTest->hasPicture());

    FrmMain->ShowQuestion("3", "3");
    FrmMain->ShowQuestion("4", "4"); // no data: cleared, not the previous picture
    QVERIFY(!FrmMain->imgTest->hasPicture());

    FrmMain->ShowQuestion("3", "3");
    // Bytes that are no picture make ShowQuestion throw.
    QVERIFY_THROWS_EXCEPTION(std::exception, FrmMain->ShowQuestion("5", "5"));
    // The text is already the new question's; the picture area keeps the old one.
    QVERIFY(FrmMain->lblQuestion->text().startsWith("5.(频率1)第5题"));
    QCOMPARE(FrmMain->imgTest->image().size(), QSize(200, 100));

    // After the failure, a readable picture replaces the one that was kept.
    FrmMain->ShowQuestion("6", "6");
    QCOMPARE(FrmMain->imgTest->image().size(), QSize(40, 30));
}

void TestMainWindow::unknownIdChangesNothing()
{
    BankDir dir;
    createBank(dir.path(), sampleRows(3));
    startProgram();
    // An answer stored on id 1 after start-up's clearing. Showing id 1 again puts it on screen
    // with its cross.
    bankExec(dir.bankPath(), "update tb_test set userAnswer='C' where id=1");
    FrmMain->ShowQuestion("1", "1");
    const QString before = FrmMain->lblQuestion->text();
    // None of these names a row of the three-question bank: an id past the end, an empty id, text
    // that is no plain number, and a negative id. Each call must leave the label, the answer and
    // the icon as they were.
    for (const QString &id : { "903", "", "1 or 1=1", "-1" })
        FrmMain->ShowQuestion("9", id);
    QCOMPARE(FrmMain->lblQuestion->text(), before);
    QCOMPARE(FrmMain->lblUserAnswer->text(), QString("C"));
    QVERIFY(visible(FrmMain->imgWrong));
}

void TestMainWindow::loadQuestionList()
{
    BankDir dir;
    createBank(dir.path(), sampleRows(902));
    startProgram();
    // LoadQuestionList is called as a list mode calls it: the mode text first, then the statement
    // and the expected count as text.
    FrmMain->setModeText("章节练习-顺序练习");
    FrmMain->LoadQuestionList(" select id from tb_test  where bigCategory = 2", "226");
    StringGrid *sg = FrmMain->sg;
    // 226 positions fill 11 rows of 20 and 6 cells of a twelfth, so the card has 12 rows. The last
    // position is 11 × 20 + 5 + 1 = 226, and it holds the last id, 902.
    QCOMPARE(sg->rowCount(), 12);
    // Ids 2, 6, 10, ... in bank order behind display numbers 1, 2, 3, ...
    QCOMPARE(readCell(sg->cell(0, 0)).id, QString("2"));
    QCOMPARE(readCell(sg->cell(2, 0)).number, QString("3"));
    QCOMPARE(readCell(sg->cell(2, 0)).id, QString("10"));
    QCOMPARE(sg->cell(5, 11), listCellText("226", "902"));
    QCOMPARE(sg->cell(6, 11), QString());
    QCOMPARE(sg->currentIndex(), sg->model()->index(0, 0));
    // The first cell is selected and its question shown at once: display number 1, id 2.
    QVERIFY(FrmMain->lblQuestion->text().startsWith("1.(频率3)第2题"));

    // An empty list: one row of blank cells and the question on screen stays.
    const QString before = FrmMain->lblQuestion->text();
    // This statement matches no row, and the count given is "0".
    FrmMain->LoadQuestionList(" select id from tb_test where easyWrong='Y' ", "0");
    QCOMPARE(sg->rowCount(), 1);
    for (int col = 0; col < 20; ++col)
        QVERIFY(sg->cell(col, 0).isEmpty());
    QCOMPARE(FrmMain->lblQuestion->text(), before);
}

void TestMainWindow::loadQuestionListErrors_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("lastCell"); // text of position 10 afterwards
    // Five rows against a count of 10 makes the read run past the last row. Position 10 still
    // reads "10" here and when the statement fails. A count that is no number leaves it empty.
    QTest::newRow("fewer rows than the count") << " select id from tb_test where id<=5"
                                               << "10"
                                               << "Table is at End of File"
                                               << "10";
    QTest::newRow("count is no number") << " select id from tb_test"
                                        << "x"
                                        << "not a valid integer"
                                        << "";
    QTest::newRow("statement fails") << " select id from tb_nothing"
                                     << "10"
                                     << "Error executing SQL"
                                     << "10";
}

void TestMainWindow::loadQuestionListErrors()
{
    QFETCH(QString, statement);
    QFETCH(QString, count);
    QFETCH(QString, message);
    QFETCH(QString, lastCell);
    BankDir dir;
    createBank(dir.path(), sampleRows(20));
    startProgram();
    FrmMain->setModeText("章节练习-顺序练习");
    // LoadQuestionList must throw; reaching QFAIL fails the row.
    try {
        FrmMain->LoadQuestionList(statement, count);
        QFAIL("no error");
    } catch (const std::exception &e) {
        QVERIFY2(QString::fromUtf8(e.what()).contains(message), e.what());
    }
    QCOMPARE(FrmMain->sg->cell(9, 0), lastCell);
    QCOMPARE(FrmMain->sg->cell(0, 1), QString()); // the card was emptied
}

void TestMainWindow::selectCardCellOutsideCard()
{
    BankDir dir;
    createBank(dir.path(), sampleRows(30));
    startProgram();
    FrmMain->setModeText("章节练习-顺序练习");
    FrmMain->LoadQuestionList(" select id from tb_test", "30");
    // Cell 3 is row 0, column 2. "41" maps to row 2, column 0, but 30 questions fill only rows 0
    // and 1. After the throw the column is 0 and the row is still 0.
    FrmMain->SelectCardCell("3");
    try {
        FrmMain->SelectCardCell("41");
        QFAIL("no error");
    } catch (const std::exception &e) {
        QCOMPARE(QString::fromUtf8(e.what()), QString("Grid index out of range"));
    }
    // The column moved first; the missing row was refused.
    QCOMPARE(FrmMain->sg->col(), 0);
    QCOMPARE(FrmMain->sg->row(), 0);
}

void TestMainWindow::resizeRefitsCard()
{
    BankDir dir;
    createBank(dir.path(), sampleRows(20));
    startProgram();
    // The grid follows the window's width one for one: 820 at the designed size, 850 when the
    // window grows by 30.
    QCOMPARE(FrmMain->sg->width(), 820);
    const int designed = FrmMain->sg->columnWidth(0); // 38 and the grid line
    FrmMain->resize(FrmMain->width() + 30, FrmMain->height() + 100);
    QCOMPARE(FrmMain->sg->width(), 850);
    QCOMPARE(FrmMain->sg->height(), 324);
    // The columns widen with the grid, here by 2 each, and go back to the designed width when the
    // window shrinks again.
    QCOMPARE(FrmMain->sg->columnWidth(0), designed + 2); // 40
    FrmMain->resize(FrmMain->width() - 30, FrmMain->height() - 100);
    QCOMPARE(FrmMain->sg->columnWidth(0), designed);
    // Right-anchored controls keep their distance from the right edge.
    QCOMPARE(FrmMain->btnNext->x(), 628);
    QCOMPARE(FrmMain->imgTest->x(), 586);
}

void TestMainWindow::questionTextStaysClearOfControls()
{
    BankDir dir;
    QVector<QuestionRow> rows = sampleRows(3);
    // A long question and a long first option on id 3. That question has a picture, as checked
    // below, so the text has less width.
    rows[2].question
        = QString("在道路上行驶的机动车，遇到前方车辆减速慢行时，应当怎样做才能确保安全？")
              .repeated(4);
    rows[2].testType = 1;
    rows[2].optionA = QString("减速慢行并注意观察前方道路情况，保持安全距离").repeated(2);
    createBank(dir.path(), rows);
    startProgram();
    FrmMain->ShowQuestion("3", "3");
    QVERIFY(FrmMain->imgTest->hasPicture());
    // grab paints the label off screen. The pixel size it settled on is only read after that
    // paint.
    FrmMain->lblQuestion->grab(); // paints
    // The long text had to shrink to stay above the answer row and beside the picture.
    QVERIFY(FrmMain->lblQuestion->usedPixelSize() < 24);
    // Shrinking stops at the label's minimum pixel size.
    QVERIFY(FrmMain->lblQuestion->usedPixelSize() >= QuestionLabel::kMinimumPixelSize);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"

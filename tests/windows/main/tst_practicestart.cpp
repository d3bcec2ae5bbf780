// What a practice starts with on the main window: the first question after a
// switch of banks, the keys after a mode start, the answer row's options as
// the learner left them at the last run, and a right answer's explanation.
#include "app/application.h"
#include "bank/bank.h"
#include "core/banklock.h"
#include "platform/explanationbox.h"
#include "platform/picturebox.h"
#include "platform/questionlabel.h"
#include "platform/stringgrid.h"
#include "program.h"
#include "testbank.h"
#include "windows/bank/QHTKFrm.h"
#include "windows/main/MainFrm.h"
#include "windows/main/PracticeCard.h"
#include "windows/scope/ZJLXFrm.h"
#include "windows/scope/ZXLXFrm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

QString shownNumber()
{
    return FrmMain->lblQuestion->text().section('.', 0, 0);
}

bool visible(QWidget *w)
{
    return w->isVisibleTo(FrmMain);
}

// A click on a card cell, as the learner gives it.
void clickCell(int position)
{
    StringGrid *card = FrmMain->sg;
    const QModelIndex cell = card->model()->index((position - 1) / 20, (position - 1) % 20);
    QTest::mouseClick(card->viewport(), Qt::LeftButton, {}, card->visualRect(cell).center());
}

// Subject four's bank of 60 questions beside drv2013.db, as kemu4.db.
QString addSubjectFour(const QString &dir)
{
    QTemporaryDir other;
    setBankInfo(createBank(other.path(), subjectFourRows(60)), subjectFourInfo());
    const QString four = QDir(dir).filePath("kemu4.db");
    QFile::rename(QDir(other.path()).filePath("drv2013.db"), four);
    return four;
}

// "切换题库" to kemu4.db through the dialog.
void switchToSubjectFour()
{
    whenModal(FrmQHTK, [] {
        for (int i = 0; i < FrmQHTK->lstBank->count(); ++i)
            if (FrmQHTK->lstBank->item(i)->text().contains("kemu4.db"))
                FrmQHTK->lstBank->setCurrentRow(i);
        FrmQHTK->btnOK->click();
    });
    FrmMain->sbtnBank->click();
}

const char *const kOptions[] = { "practice/autoSetWrong", "practice/rightAutoNext",
    "practice/wrongAutoNext", "practice/explainRight", "practice/autoNext" };

} // namespace

class TestPracticeStart : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void switchStartsAtQuestionOne();
    void keysAfterModeStart_data();
    void keysAfterModeStart();
    void optionsRemembered();
    void rightAnswerExplained_data();
    void rightAnswerExplained();
};

void TestPracticeStart::cleanup()
{
    stopProgram();
    // A switch leaves the program on the other bank.
    setBankFile(QString());
    // Each case starts as the first run of all.
    for (const char *key : kOptions)
        QSettings().remove(QLatin1String(key));
}

// On question 4 of the first bank, "切换题库" to kemu4.db: its question 1 on
// screen with its cell current, and "下一题" goes on to question 2.
void TestPracticeStart::switchStartsAtQuestionOne()
{
    BankDir dir;
    createBank(dir.path(), sampleRows(30));
    addSubjectFour(dir.path());
    MessageLog log;
    startProgram();
    FrmMain->btnNext->click();
    FrmMain->btnNext->click();
    FrmMain->btnNext->click();
    QCOMPARE(currentPosition(FrmMain), 4);
    switchToSubjectFour();
    QVERIFY(BankFilePath().endsWith("kemu4.db"));
    QCOMPARE(FrmMain->sg->questionCount(), 60);
    QCOMPARE(currentPosition(FrmMain), 1);
    QCOMPARE(shownNumber(), QString("1"));
    QVERIFY(FrmMain->lblQuestion->text().startsWith("1.(频率3)第1题"));
    FrmMain->btnNext->click();
    QCOMPARE(currentPosition(FrmMain), 2);
    QCOMPARE(shownNumber(), QString("2"));
    QVERIFY(log.errors.isEmpty());
    programBankLock().release(); // before its folder goes
}

// The learner is in the card (a click on a cell), then starts a mode: Page
// Down and Right are "下一题", Page Up and Left "上一题", whatever has the
// focus; once the learner clicks a cell again, Page Down pages the card.
void TestPracticeStart::keysAfterModeStart_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("secondShown"); // the question shown at position 2
    for (const auto &[key, name] : { std::pair { int(Qt::Key_PageDown), "Page Down" },
             std::pair { int(Qt::Key_Right), "Right" } }) {
        QTest::addRow("顺序练习, %s", name) << "side" << key << "2";
        QTest::addRow("专项练习 判断题 顺序练习, %s", name) << "kind" << key << "2";
        QTest::addRow("章节练习 第二章 顺序练习, %s", name) << "chapter" << key << "2";
        QTest::addRow("a list from the search, %s", name) << "list" << key << "2";
        QTest::addRow("切换题库, %s", name) << "switch" << key << "2";
    }
}

void TestPracticeStart::keysAfterModeStart()
{
    QFETCH(QString, start);
    QFETCH(int, key);
    QFETCH(QString, secondShown);
    BankDir dir;
    createBank(dir.path(), sampleRows(902));
    if (start == "switch")
        addSubjectFour(dir.path());
    MessageLog log;
    startProgram();
    FrmMain->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(FrmMain));
    clickCell(45);
    QCOMPARE(currentPosition(FrmMain), 45);
    QVERIFY(FrmMain->sg->hasFocus());

    if (start == "side") {
        FrmMain->sbtnSXLX->click();
    } else if (start == "kind") {
        whenModal(FrmZXLX, [] {
            FrmZXLX->rbtn4->setChecked(true);
            FrmZXLX->sbtnSXLX->click();
        });
        FrmMain->sbtnZXLX->click();
        QCOMPARE(FrmMain->modeText(), QString("专项练习-顺序练习"));
    } else if (start == "chapter") {
        whenModal(FrmZJLX, [] {
            FrmZJLX->rbtn2->setChecked(true);
            FrmZJLX->sbtnSXLX->click();
        });
        FrmMain->sbtnZJLX->click();
        QCOMPARE(FrmMain->modeText(), QString("章节练习-顺序练习"));
    } else if (start == "list") {
        QStringList ids;
        for (int id = 7; id < 67; id += 2)
            ids << QString::number(id);
        FrmMain->practiseList("搜索练习-顺序练习", ids);
    } else {
        switchToSubjectFour();
    }
    QCOMPARE(currentPosition(FrmMain), 1);
    QCOMPARE(shownNumber(), QString("1"));

    // The card kept the window's focus, and the key goes to it.
    QCOMPARE(FrmMain->focusWidget(), FrmMain->sg);
    QTest::keyClick(FrmMain->sg, Qt::Key(key));
    QCOMPARE(currentPosition(FrmMain), 2);
    QCOMPARE(shownNumber(), secondShown);
    QTest::keyClick(FrmMain->sg, key == Qt::Key_Right ? Qt::Key_Left : Qt::Key_PageUp);
    QCOMPARE(currentPosition(FrmMain), 1);

    // Into the card again: its keys are its own.
    clickCell(3);
    QTest::keyClick(FrmMain->sg, Qt::Key(key));
    if (key == Qt::Key_PageDown) {
        const int paged = currentPosition(FrmMain);
        QVERIFY2(paged > 20 && (paged - 3) % 20 == 0, qPrintable(QString::number(paged)));
    } else {
        QCOMPARE(currentPosition(FrmMain), 4);
    }
    // The arrows move the learner into the card too.
    FrmMain->sbtnSXLX->click();
    QTest::keyClick(FrmMain->sg, Qt::Key_Down);
    QCOMPARE(currentPosition(FrmMain), 21);
    QTest::keyClick(FrmMain->sg, Qt::Key_PageDown);
    QVERIFY(currentPosition(FrmMain) > 21);
    QVERIFY2(log.errors.isEmpty(), qPrintable(log.errors.join('\n')));
    programBankLock().release(); // before its folder goes
}

// Unticked at the first run of all; the learner's clicks are kept for the
// next run, what a program sets is not.
void TestPracticeStart::optionsRemembered()
{
    BankDir dir;
    createBank(dir.path(), sampleRows(12));
    MessageLog log;
    startProgram();
    QCheckBox *boxes[] = { FrmMain->cbAutoSetWrong, FrmMain->cbRightAutoNext,
        FrmMain->cbWrongAutoNext, FrmMain->cbExplainRight };
    for (QCheckBox *box : boxes)
        QVERIFY2(!box->isChecked(), qPrintable(box->objectName()));
    QCOMPARE(FrmMain->cbAutoNext->currentIndex(), 0);
    QVERIFY(!FrmMain->tmAutoNext->isActive());

    QTest::mouseClick(FrmMain->cbAutoSetWrong, Qt::LeftButton);
    QTest::mouseClick(FrmMain->cbWrongAutoNext, Qt::LeftButton);
    FrmMain->cbRightAutoNext->setChecked(true); // not the learner's doing
    FrmMain->cbAutoNext->setFocus();
    QTest::keyClick(FrmMain->cbAutoNext, Qt::Key_Down);
    QTest::keyClick(FrmMain->cbAutoNext, Qt::Key_Down);
    QCOMPARE(FrmMain->cbAutoNext->currentIndex(), 2);
    stopProgram();

    startProgram();
    QVERIFY(FrmMain->cbAutoSetWrong->isChecked());
    QVERIFY(FrmMain->cbWrongAutoNext->isChecked());
    QVERIFY(!FrmMain->cbRightAutoNext->isChecked());
    QVERIFY(!FrmMain->cbExplainRight->isChecked());
    QCOMPARE(FrmMain->cbAutoNext->currentIndex(), 2);
    QCOMPARE(FrmMain->cbAutoNext->currentText(), QString("4秒后自动跳转"));
    QVERIFY(FrmMain->lblAutoNext->isVisible());
    QVERIFY(FrmMain->tmAutoNext->isActive());
    // A wrong answer goes into the book at once, as the box says, and on.
    answerButton(FrmMain, wrongAnswerTo(FrmMain->lblAnswer->text()))->click();
    QCOMPARE(bookSize(dir.bankPath()), 1);
    QCOMPARE(currentPosition(FrmMain), 2);

    // Unticked again and back to no delay: so at the next run.
    QTest::mouseClick(FrmMain->cbAutoSetWrong, Qt::LeftButton);
    QTest::mouseClick(FrmMain->cbWrongAutoNext, Qt::LeftButton);
    FrmMain->cbAutoNext->setFocus();
    QTest::keyClick(FrmMain->cbAutoNext, Qt::Key_Home);
    stopProgram();
    startProgram();
    for (QCheckBox *box : { FrmMain->cbAutoSetWrong, FrmMain->cbWrongAutoNext })
        QVERIFY2(!box->isChecked(), qPrintable(box->objectName()));
    QCOMPARE(FrmMain->cbAutoNext->currentIndex(), 0);
    QVERIFY(!FrmMain->tmAutoNext->isActive());
}

// After a right answer the explanation shows on "看解析" or its key E, for
// that question while it is on screen; "答对也显示解析" shows it always. A
// wrong answer shows it as before, and a question not answered keeps it.
void TestPracticeStart::rightAnswerExplained_data()
{
    QTest::addColumn<QString>("how"); // nothing, button, key, setting
    QTest::addColumn<bool>("shown");
    QTest::newRow("nothing asked") << "nothing" << false;
    QTest::newRow("看解析") << "button" << true;
    QTest::newRow("key E") << "key" << true;
    QTest::newRow("答对也显示解析") << "setting" << true;
}

void TestPracticeStart::rightAnswerExplained()
{
    QFETCH(QString, how);
    QFETCH(bool, shown);
    BankDir dir;
    const QString bank = createBank(dir.path(), sampleRows(12));
    addExplanations(bank);
    startProgram();
    FrmMain->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(FrmMain));
    QVERIFY(!visible(FrmMain->btnExplain)); // nothing answered yet
    if (how == "setting")
        QTest::mouseClick(FrmMain->cbExplainRight, Qt::LeftButton);
    QTest::keyClick(FrmMain, Qt::Key_E); // not answered: nothing to see
    QVERIFY(!visible(FrmMain->lblExplain));

    giveAnswer(FrmMain, FrmMain->lblAnswer->text());
    QVERIFY(visible(FrmMain->imgCorrect));
    QCOMPARE(visible(FrmMain->btnExplain), how != "setting");
    if (how == "button")
        FrmMain->btnExplain->click();
    else if (how == "key")
        QTest::keyClick(FrmMain, Qt::Key_E);
    QCOMPARE(visible(FrmMain->lblExplain), shown);
    QCOMPARE(visible(FrmMain->lblAnswer), shown);
    QCOMPARE(visible(FrmMain->btnExplain), !shown);
    if (shown)
        QCOMPARE(
            FrmMain->lblExplain->text(), "解析：" + explanationOf(1) + "\n出处：" + sourceOf(1));

    // The next question, not answered, keeps its explanation to itself.
    FrmMain->btnNext->click();
    QVERIFY(!visible(FrmMain->lblExplain));
    QVERIFY(!visible(FrmMain->btnExplain));
    // A wrong answer shows it, whatever was asked.
    giveAnswer(FrmMain, wrongAnswerTo(FrmMain->lblAnswer->text()));
    QVERIFY(visible(FrmMain->lblExplain));
    QVERIFY(!visible(FrmMain->btnExplain));
    // Back on the right one: asked once, for that showing; the setting, always.
    FrmMain->btnPre->click();
    QCOMPARE(visible(FrmMain->lblExplain), how == "setting");
    QCOMPARE(visible(FrmMain->btnExplain), how != "setting");
}

QTEST_MAIN(TestPracticeStart)
#include "tst_practicestart.moc"

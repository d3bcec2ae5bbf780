// The mock exam: the way in, the exam window and its card, answering and
// moving, the countdown, the confirmation and the score.
#include "app/application.h"
#include "core/cardtext.h"
#include "core/examrules.h"
#include "platform/picturebox.h"
#include "platform/questionlabel.h"
#include "platform/stringgrid.h"
#include "program.h"
#include "testbank.h"
#include "windows/exam/ExamCard.h"
#include "windows/exam/QZMNFrm1.h"
#include "windows/exam/QZMNFrm2.h"
#include "windows/exam/SubmitFrm.h"
#include "windows/main/MainFrm.h"
#include "windows/main/PracticeCard.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

namespace {

// Reads the global FrmQZMN2 at each call instead of keeping a copy, so every use sees the
// pointer's value as it stands when the test asks.
TFrmQZMN2 *exam()
{
    return FrmQZMN2;
}

// Judges visibility against the widget's own top-level window, not the screen, so a control can be
// checked while its window is hidden, as windows() does before any exam has been shown.
bool visible(QWidget *w)
{
    return w->isVisibleTo(w->window());
}

// Starts an exam with the window shown non-modally. The countdown runs, but
// slowly enough that only the tests' own calls of its handler count.
void startExam()
{
    // Showing the exam window is what starts an exam: the startExam test finds the timer running,
    // "45:00" on the clock and the answers cleared right after show().
    exam()->show();
    exam()->activateWindow();
    // Set after show(), which starts the countdown, so the hour between ticks holds for the rest
    // of the test and only the tests' own tmTimeoutTimer() calls move the clock.
    exam()->tmTimeout->setInterval(3600 * 1000);
}

// Maps a position of 1 to kPaperSize onto the card through cardColumn and cardRow; note that
// cell() takes the column first, so position 20 is cell(19, 0), 21 is cell(0, 1) and 100 is
// cell(19, 4).
QString cellAt(int position)
{
    return exam()->sg->cell(cardColumn(position), cardRow(position));
}

// Collects the id of every position in card order; positions with no question give an empty id, so
// with a 30-question bank the last 70 entries are empty strings.
QStringList paperIds()
{
    QStringList ids;
    for (int p = 1; p <= kPaperSize; ++p)
        ids << readCell(cellAt(p)).id;
    return ids;
}

// The raw cell texts, with their marks, for tests that look for marks or hand the whole card to
// examScore.
QStringList allCells()
{
    QStringList cells;
    for (int p = 1; p <= kPaperSize; ++p)
        cells << cellAt(p);
    return cells;
}

// Answers the question on screen with its buttons, right or wrong.
void answer(bool right)
{
    // Takes the right answer from lblAnswer, which holds it even while it is hidden, and clicks
    // the button for it or for wrongAnswerTo's other letter; this needs the answer buttons on
    // screen, so the question must still be open to change.
    const QString correct = exam()->lblAnswer->text();
    answerButton(exam(), right ? correct : wrongAnswerTo(correct))->click();
}

// Hands the paper in through "交卷" and "确认提交".
void submit()
{
    // The handler has to be registered before the click, because the click shows FrmSubmit modally
    // and only returns once that dialog has been closed.
    whenModal(FrmSubmit, [] { FrmSubmit->btnSubmit->click(); });
    exam()->btnSubmit->click();
}

} // namespace

// Each test function builds its own bank in a BankDir and starts the program itself; cleanup()
// stops it again, so no window or answer carries over from one test or data row to the next.
class TestExam : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void windows();
    void creationClearsAnswersQuietly_data();
    void creationClearsAnswersQuietly();
    void cardShowsEveryCell();
    void wayIn();
    void noticeButtonFollowsSize();
    void noticeLayoutWhateverTheOrder_data();
    void noticeLayoutWhateverTheOrder();
    void startExam_data();
    void startExam();
    void showQuestion_data();
    void showQuestion();
    void longQuestionStaysClear();
    void answerMarks_data();
    void answerMarks();
    void answeredThenFixed_data();
    void answeredThenFixed();
    void ends_data();
    void ends();
    void clickOnSelectedCellFixes();
    void scores_data();
    void scores();
    void countdown();
    void countdownByLength_data();
    void countdownByLength();
    void continueKeepsTime();
    void timeOutWithConfirmationOpen();
    void confirmationClosedOtherwise();
    void closeBoxStopsCountdown();
    void twoExamsInARow();
    void smallBank();
    void failedWriteChangesNothing_data();
    void failedWriteChangesNothing();
    void cellWithoutQuestionTakesNoAnswer();
    void keysEqualButtons_data();
    void keysEqualButtons();
    void multipleAnswers_data();
    void multipleAnswers();
    void realBankExam();
};

void TestExam::cleanup()
{
    // Runs after every test function and every data row, even one that failed, so the next test
    // starts from a stopped program.
    stopProgram();
}

void TestExam::windows()
{
    BankDir dir;
    createBank(dir.path(), sampleRows(5));
    startProgram();
    QCOMPARE(exam()->objectName(), QString("FrmQZMN2"));
    QCOMPARE(FrmQZMN1->objectName(), QString("FrmQZMN1"));
    QCOMPARE(FrmSubmit->objectName(), QString("FrmSubmit"));
    QCOMPARE(exam()->windowTitle(), QString("驾驶理论考试系统【小车类 （科目一）】"));
    QCOMPARE(FrmQZMN1->windowTitle(), QString("驾驶理论考试系统"));
    QCOMPARE(FrmSubmit->windowTitle(), QString("考试确认"));
    for (QWidget *w : std::initializer_list<QWidget *> { exam(), FrmQZMN1, FrmSubmit })
        QVERIFY(!w->isVisible());

    // Fixed sizes; the exam has the close box only, the confirmation none.
    QCOMPARE(exam()->size(), QSize(1004, 658));
    // Equal minimum and maximum sizes mean the exam window cannot be resized.
    QCOMPARE(exam()->minimumSize(), exam()->maximumSize());
    QCOMPARE(FrmSubmit->size(), QSize(461, 444));
    QVERIFY(exam()->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(
        !(exam()->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // The confirmation has neither a close box nor a system menu, so "确认提交" and "继续考试" are the
    // ways out that a user can see.
    QVERIFY(!(FrmSubmit->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(FrmSubmit->windowFlags() & Qt::WindowSystemMenuHint));

    // A few controls at their places, by name.
    QCOMPARE(control<QGroupBox>(exam(), "gb")->geometry(), QRect(139, 8, 857, 337));
    QCOMPARE(control<PictureBox>(exam(), "imgTest")->geometry(), QRect(497, 67, 352, 198));
    QCOMPARE(control<QPushButton>(exam(), "btnCorrect")->geometry(), QRect(732, 285, 55, 40));
    QCOMPARE(control<QPushButton>(exam(), "btnWrong")->geometry(), QRect(794, 285, 55, 40));
    QCOMPARE(control<QPushButton>(exam(), "btnSubmit")->geometry(), QRect(907, 362, 80, 45));
    QCOMPARE(control<QLabel>(exam(), "lblTimeout")->text(), QString("45:00"));
    QCOMPARE(control<QLabel>(exam(), "lblTestType")->text(), QString("lblTestType"));
    QCOMPARE(control<QPushButton>(FrmSubmit, "btnSubmit")->geometry(), QRect(96, 352, 120, 48));
    QCOMPARE(control<QPushButton>(FrmSubmit, "btnGOON")->text(), QString("继续考试"));
    // These stay hidden until an answer has been given; visible() is needed here because the
    // window itself is not shown yet.
    for (const char *hidden : { "imgCorrect", "imgWrong", "lblAnswerCaption", "lblAnswer" })
        QVERIFY2(!visible(control<QWidget>(exam(), hidden)), hidden);
    // The pictures are loaded as the windows are created, not only once an exam begins.
    QVERIFY(!control<PictureBox>(exam(), "imgCorrect")->image().isNull());
    QVERIFY(!control<PictureBox>(exam(), "Image1")->image().isNull());
    QVERIFY(!control<PictureBox>(FrmQZMN1, "Image1")->image().isNull());
    QVERIFY(!control<PictureBox>(FrmSubmit, "Image1")->image().isNull());
    for (const char *name : { "btnA", "btnCorrect", "btnWrong", "btnPre", "btnNext" })
        QVERIFY2(!control<QPushButton>(exam(), name)->toolTip().isEmpty(), name);

    // The countdown does not run before the first exam.
    auto *timer = control<QTimer>(exam(), "tmTimeout");
    // Found by its object name, so the timer is a named child of the exam window; it ticks once a
    // second and stays idle until the first exam is shown.
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 1000);
    QVERIFY(!timer->isActive());
    // No "确认提交" has been pressed yet.
    QCOMPARE(FrmSubmit->isSubmit, 0);
}

void TestExam::creationClearsAnswersQuietly_data()
{
    // With no bank, creating the windows must neither report an error nor create a bank file.
    QTest::addColumn<bool>("bankPresent");
    QTest::newRow("bank present: answers cleared") << true;
    QTest::newRow("bank missing: nothing shown, nothing created") << false;
}

void TestExam::creationClearsAnswersQuietly()
{
    QFETCH(bool, bankPresent);
    BankDir dir;
    if (bankPresent) {
        createBank(dir.path(), sampleRows(5));
        // Answers are planted before the windows are created, so the count below shows that
        // creation alone clears them.
        bankExec(dir.bankPath(), "update tb_test set userAnswer='A'");
    }
    MessageLog log;
    createWindows(); // without showing the main window, which clears as well
    QVERIFY(log.errors.isEmpty());
    // A missing bank stays missing: creating the windows does not make an empty bank.
    QCOMPARE(QFile::exists(dir.bankPath()), bankPresent);
    if (bankPresent)
        QCOMPARE(
            bankValue(dir.bankPath(), "select count(*) from tb_test where userAnswer<>''").toInt(),
            0);
}

// The card is a 20 by 5 grid of 46 by 38 pixel cells with no scroll bars, so all 100 positions
// must fit inside the viewport.
void TestExam::cardShowsEveryCell()
{
    BankDir dir;
    createBank(dir.path(), sampleRows(120));
    startProgram();
    StringGrid *sg = exam()->sg;
    QCOMPARE(sg->geometry(), QRect(11, 18, 965, 205));
    QCOMPARE(sg->colCount(), 20);
    QCOMPARE(sg->rowCount(), 5);
    QCOMPARE(sg->columnWidths(), 46);
    QCOMPARE(sg->rowHeights(), 38);
    QCOMPARE(sg->gridLineWidth(), 2);
    QCOMPARE(sg->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(sg->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    ::startExam();
    const QRect area = sg->viewport()->rect();
    // Every cell lies wholly inside the viewport; a clipped cell could not be reached, because
    // both scroll bars are off.
    for (int p = 1; p <= 100; ++p) {
        const QRect cell = sg->visualRect(sg->model()->index(cardRow(p), cardColumn(p)));
        QVERIFY2(area.contains(cell), qPrintable(QString("cell %1").arg(p)));
    }

    // White cells with black numbers; a right answer's green mark under the number.
    answer(true);
    const QImage shot = sg->viewport()->grab().toImage();
    const QRect first = sg->visualRect(sg->model()->index(0, 0));
    const QRect second = sg->visualRect(sg->model()->index(0, 1));
    // Counts the pixels matching a colour test in a horizontal band of a cell, from `top` to
    // `bottom` pixels below the cell's top edge and 3 pixels in from each side, which keeps the
    // grid lines out of the count.
    auto count = [&](const QRect &r, int top, int bottom, auto matches) {
        int n = 0;
        for (int y = r.top() + top; y < r.top() + bottom; ++y)
            for (int x = r.left() + 3; x < r.right() - 3; ++x)
                n += matches(QColor(shot.pixel(x, y)));
        return n;
    };
    auto white = [](const QColor &c) { return c == Qt::white; };
    // A pixel counts as dark at a lightness under 80, and as green when its green part is above 90
    // while red and blue stay under 80.
    auto dark = [](const QColor &c) { return c.lightness() < 80; };
    auto green = [](const QColor &c) { return c.green() > 90 && c.red() < 80 && c.blue() < 80; };
    QVERIFY(count(second, 3, 35, white) > 0);
    // The upper band of a 38-pixel cell, rows 3 to 18, holds the position number; the lower band,
    // rows 19 to 34, holds the mark.
    QVERIFY(count(second, 3, 19, dark) > 0); // "2"
    QCOMPARE(count(second, 19, 35, dark), 0); // no mark, no id in sight
    QVERIFY(count(first, 19, 37, green) > 0); // "√"
}

// Follows the real way in: the main window's button opens the notice, its "确定" opens the exam, and
// each closes back to the one before it.
void TestExam::wayIn()
{
    BankDir dir;
    createBank(dir.path(), sampleRows(120));
    MessageLog log;
    startProgram();
    // Each check inside a modal handler is only recorded there and verified after the outer click
    // has returned, since a failing QVERIFY inside a lambda would only leave the lambda.
    bool maximised = false, examStarted = false, noticeBack = false, examModal = false;
    QPoint buttonPos, expectedPos;
    whenModal(FrmQZMN1, [&] {
        maximised = FrmQZMN1->isMaximized();
        buttonPos = FrmQZMN1->btnOK->pos();
        expectedPos = noticeButtonPos(FrmQZMN1->frameGeometry().size());
        // Registered before btnOK is clicked, because that click opens the exam modally and blocks
        // until the exam closes.
        whenModal(exam(), [&] {
            examModal = exam()->isModal();
            examStarted = exam()->lblTimeout->text() == "45:00" && exam()->tmTimeout->isActive()
                && currentPosition(exam()) == 1 && exam()->lblQuestion->text().startsWith("1. ");
            exam()->close(); // the close box
        });
        FrmQZMN1->btnOK->click();
        // Once the exam is closed, control is back in the notice, which is still maximised and is
        // again the active modal window.
        noticeBack = FrmQZMN1->isVisible() && FrmQZMN1->isMaximized()
            && QApplication::activeModalWidget() == FrmQZMN1;
        FrmQZMN1->close();
    });
    // Blocks until the notice has been closed by the handler above, so every recorded flag has
    // been set by the time the checks below run.
    FrmMain->sbtnQZMN->click();

    QVERIFY(maximised);
    QCOMPARE(buttonPos, expectedPos);
    QVERIFY(examModal);
    QVERIFY(examStarted);
    QVERIFY(noticeBack);
    QVERIFY(!FrmQZMN1->isVisible());
    QVERIFY(!exam()->isVisible());
    // Leaving by the close box stops the countdown and shows no result.
    QVERIFY(!exam()->tmTimeout->isActive());
    QVERIFY(log.errors.isEmpty());
    QVERIFY(log.messages.isEmpty());
}

void TestExam::noticeButtonFollowsSize()
{
    BankDir dir;
    createBank(dir.path(), sampleRows(5));
    startProgram();
    FrmQZMN1->show();
    // At 856 by 657, for example, the picture's box is QRect(24, 16, 806, 614): 24 left and 16
    // top, with 50 pixels of width and 43 of height taken off for the margins.
    for (const QSize size : { QSize(856, 657), QSize(901, 703), QSize(1200, 900) }) {
        FrmQZMN1->resize(size);
        QCOMPARE(FrmQZMN1->btnOK->pos(), noticeButtonPos(FrmQZMN1->frameGeometry().size()));
        // The picture's box keeps its margins; the picture stays centred in it.
        QCOMPARE(
            FrmQZMN1->Image1->geometry(), QRect(24, 16, size.width() - 50, size.height() - 43));
        QCOMPARE(FrmQZMN1->Image1->fit(), PictureBox::Fit::Center);
    }
    QCOMPARE(FrmQZMN1->btnOK->size(), QSize(89, 33));
}

void TestExam::noticeLayoutWhateverTheOrder_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("shown, then resized") << QStringList { "show", "resize 1200x900" };
    QTest::newRow("resized while hidden, then shown") << QStringList { "resize 1200x900", "show" };
    QTest::newRow("resized twice while hidden")
        << QStringList { "resize 1000x700", "resize 1200x900", "show" };
    QTest::newRow("maximised, then shown") << QStringList { "maximise", "show" };
    QTest::newRow("shown, then maximised") << QStringList { "show", "maximise" };
    QTest::newRow("maximised, shown, restored") << QStringList { "maximise", "show", "restore" };
    // What a window manager did to a maximised notice: a resize event that
    // still told the old size, then the new size with the window's move.
    QTest::newRow("a late resize event, the size with the move")
        << QStringList { "show", "resize 1200x900", "late resize event", "move" };
    QTest::newRow("a late resize event, then hidden and shown again")
        << QStringList { "show", "resize 1200x900", "late resize event", "hide", "show" };
    QTest::newRow("a late resize event while hidden")
        << QStringList { "resize 1200x900", "late resize event", "show" };
}

// The notice is laid out for the size it has, whatever the order of the
// events that brought it there: the picture's box keeps its margins, the
// labels lie on their places of the centred picture, and "确定" lies in the
// well the picture leaves for it.
void TestExam::noticeLayoutWhateverTheOrder()
{
    QFETCH(QStringList, steps);
    BankDir dir;
    createBank(dir.path(), sampleRows(5));
    startProgram();
    TFrmQZMN1 *notice = FrmQZMN1;
    // Replays the row's steps in order; "resize 1200x900" is cut after its seventh character to
    // "1200x900" and split at 'x' into width and height.
    for (const QString &step : steps) {
        if (step == "show") {
            notice->show();
        } else if (step == "hide") {
            notice->hide();
        } else if (step.startsWith("resize ")) {
            const QStringList wh = step.mid(7).split('x');
            notice->resize(wh.at(0).toInt(), wh.at(1).toInt());
        } else if (step == "maximise") {
            notice->setWindowState(notice->windowState() | Qt::WindowMaximized);
        } else if (step == "restore") {
            notice->setWindowState(notice->windowState() & ~Qt::WindowMaximized);
        } else if (step == "late resize event") {
            // The event carries the old size of 856 by 657 as its new size while the window keeps
            // its real size, so the notice has to lay itself out for the size it actually has, not
            // for the size the event reports.
            QResizeEvent late(QSize(856, 657), notice->size());
            QApplication::sendEvent(notice, &late);
        } else if (step == "move") {
            notice->move(notice->pos() + QPoint(1, 1));
        }
        // Lets queued show, resize and state-change events be delivered before the next step, so
        // each step sees the effects of the one before.
        QApplication::processEvents();
    }
    QVERIFY(notice->isVisible());
    const QSize size = notice->size();
    QCOMPARE(notice->Image1->geometry(), QRect(24, 16, size.width() - 50, size.height() - 43));
    // The picture's top-left corner in window coordinates: its box's corner plus the offset of the
    // centred picture inside that box; the labels and the button's well are measured from this
    // point.
    const QPoint origin
        = notice->Image1->geometry().topLeft() + notice->Image1->pictureRect().topLeft();
    // The picture keeps its own size whatever the size of its box; only its offset inside the box
    // changes.
    QCOMPARE(notice->Image1->pictureRect().size(), QSize(804, 612));
    QCOMPARE(notice->lblTitle->geometry(), QRect(20, 3, 764, 46).translated(origin));
    QCOMPARE(notice->lblSubject->geometry(), QRect(584, 255, 190, 28).translated(origin));
    QCOMPARE(notice->lblRules->geometry(), QRect(594, 330, 182, 86).translated(origin));
    QCOMPARE(notice->btnOK->pos(), noticeButtonPos(notice->frameGeometry().size()));
    // The button's well in the notice picture (tools/mkassets draws it).
    const QRect well = QRect(460, 334, 120, 68).translated(origin);
    QVERIFY2(well.contains(notice->btnOK->geometry()),
        qPrintable(QString("%1,%2 outside the well at %3,%4")
                       .arg(notice->btnOK->x())
                       .arg(notice->btnOK->y())
                       .arg(well.x())
                       .arg(well.y())));
    // Leaves the notice hidden and unmaximised at the end of the test.
    notice->hide();
    notice->setWindowState(Qt::WindowNoState);
}

void TestExam::startExam_data()
{
    QTest::addColumn<bool>("realBank");
    QTest::newRow("sample bank") << false;
    QTest::newRow("real bank") << true;
}

void TestExam::startExam()
{
    QFETCH(bool, realBank);
    BankDir dir;
    if (realBank) {
        // An empty path means the real bank could not be copied, and that row is skipped rather
        // than failed.
        if (copyRealBank(dir.path()).isEmpty())
            QSKIP("the real-world bank is not beside the project");
    } else {
        createBank(dir.path(), sampleRows(300));
    }
    // Answers are planted before startProgram, where creating the windows clears them, and again
    // after it, so the zero count below shows that showing the exam clears them too.
    bankExec(dir.bankPath(), "update tb_test set userAnswer='A' where id<=300");
    MessageLog log;
    startProgram();
    bankExec(dir.bankPath(), "update tb_test set userAnswer='B' where id<=300");
    exam()->show();
    QCOMPARE(exam()->tmTimeout->interval(), 1000);
    QVERIFY(exam()->tmTimeout->isActive());
    QCOMPARE(exam()->lblTimeout->text(), QString("45:00"));
    QCOMPARE(
        bankValue(dir.bankPath(), "select count(*) from tb_test where userAnswer<>''").toInt(), 0);

    // 100 distinct ids of the bank, numbered 1 to 100 in row order.
    const QStringList ids = paperIds();
    // The paper holds 100 different questions, all with ids the bank has: up to 300 in the sample
    // bank and up to 902 in the real one.
    QCOMPARE(QSet<QString>(ids.begin(), ids.end()).size(), 100);
    for (const QString &id : ids)
        QVERIFY(id.toInt() >= 1 && id.toInt() <= (realBank ? 902 : 300));
    for (int p = 1; p <= 100; ++p)
        QCOMPARE(cellAt(p), examCellText(QString::number(p), ids[p - 1]));
    // The card fills row by row, 20 cells to a row: 20 ends the first row, 21 starts the second
    // and 100 ends the fifth.
    QCOMPARE(exam()->sg->cell(19, 0).left(2), QString("20"));
    QCOMPARE(exam()->sg->cell(0, 1).left(2), QString("21"));
    QCOMPARE(exam()->sg->cell(19, 4).left(3), QString("100"));

    // Cell 1 selected and its question shown, unanswered.
    QCOMPARE(currentPosition(exam()), 1);
    const QString question
        = bankValue(dir.bankPath(), "select question from tb_test where id=" + ids[0]).toString();
    // The question text starts with its number and a dot, then the stored question, then a
    // carriage return before whatever follows.
    QVERIFY(exam()->lblQuestion->text().startsWith("1. " + question + "\r"));
    QCOMPARE(exam()->lblAnswer->text(), stored(dir.bankPath(), ids[0], "Answer"));
    QCOMPARE(exam()->lblUserAnswer->text(), QString());
    QVERIFY(visible(exam()->lblSelect));
    QVERIFY(exam()->lblTestType->text().endsWith("!"));
    QVERIFY(log.errors.isEmpty());
}

void TestExam::showQuestion_data()
{
    // In the sample rows odd ids are choice questions and even ids true/false ones (answerMarks
    // counts the buttons by the same rule); ids 6 and 9 carry a picture.
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<bool>("picture");
    const QStringList choice { "btnA", "btnB", "btnC", "btnD" };
    const QStringList trueFalse { "btnCorrect", "btnWrong" };
    QTest::newRow("choice, text") << 1 << "选择题，请在备选答案中选择您认为正确的答案!" << choice
                                  << false;
    QTest::newRow("true/false, text") << 2 << "判断题，请判断对错!" << trueFalse << false;
    QTest::newRow("true/false, picture") << 6 << "判断题，请判断对错!" << trueFalse << true;
    QTest::newRow("choice, picture")
        << 9 << "选择题，请在备选答案中选择您认为正确的答案!" << choice << true;
}

void TestExam::showQuestion()
{
    QFETCH(int, id);
    QFETCH(QString, prompt);
    QFETCH(QStringList, buttons);
    QFETCH(bool, picture);
    BankDir dir;
    createBank(dir.path(), sampleRows(120));
    startProgram();
    ::startExam();
    // Any id can be shown under any number; here question id N is shown under position 7.
    exam()->ShowExamQuestion("7", QString::number(id));
    const QString text = exam()->lblQuestion->text();
    QVERIFY(text.startsWith(QString("7. 第%1题：").arg(id)));
    if (buttons.size() == 4)
        QVERIFY(
            text.endsWith(QString("\rA. 选项甲%1\rB. 选项乙%1\rC. 选项丙%1\rD. 选项丁%1").arg(id)));
    else
        QVERIFY(text.endsWith("？\r"));
    QCOMPARE(exam()->lblTestType->text(), prompt);
    QCOMPARE(visibleAnswerButtons(exam()), buttons);
    QCOMPARE(exam()->imgTest->hasPicture(), picture);
    if (picture)
        QCOMPARE(exam()->imgTest->fit(), PictureBox::Fit::Contain);
    // The label's box: the window's outer width less 170, and 260 high.
    QCOMPARE(exam()->lblQuestion->size(), QSize(exam()->frameGeometry().width() - 170, 260));
}

// Every one of the 100 rows is a choice question with a picture and a long text, so whichever
// question comes first has to share its space with the picture.
void TestExam::longQuestionStaysClear()
{
    BankDir dir;
    QVector<QuestionRow> rows = sampleRows(100);
    for (QuestionRow &row : rows) {
        row.testType = 1;
        row.testCategory = 2;
        row.pic = jpegBytes(QSize(300, 200));
        row.question
            = QString("在道路上行驶的机动车，遇到前方车辆减速慢行时，应当怎样做才能确保安全？")
                  .repeated(3);
        row.optionA = QString("减速慢行并注意观察前方道路情况，保持安全距离").repeated(2);
    }
    createBank(dir.path(), rows);
    startProgram();
    ::startExam();
    QVERIFY(exam()->imgTest->hasPicture());
    // Grabbing paints the label, and only painting fits the text and records the pixel size it
    // used.
    exam()->lblQuestion->grab(); // paints
    // The text had to shrink to stay beside the picture and above the answer row.
    QVERIFY(exam()->lblQuestion->usedPixelSize() < 24);
    QVERIFY(exam()->lblQuestion->usedPixelSize() >= QuestionLabel::kMinimumPixelSize);
}

void TestExam::answerMarks_data()
{
    QTest::addColumn<QList<bool>>("answers"); // right or wrong, in order, on screen
    QTest::addColumn<QString>("mark");
    QTest::addColumn<bool>("inBook");
    // A question goes into the book once any answer to it is wrong, even when a later right answer
    // replaces that one; the mark on the card and the stored answer follow only the last answer.
    QTest::newRow("right") << QList<bool> { true } << "√" << false;
    QTest::newRow("wrong") << QList<bool> { false } << "×" << true;
    QTest::newRow("wrong, then right") << QList<bool> { false, true } << "√" << true;
    QTest::newRow("right, then wrong") << QList<bool> { true, false } << "×" << true;
    QTest::newRow("right twice") << QList<bool> { true, true } << "√" << false;
}

void TestExam::answerMarks()
{
    QFETCH(QList<bool>, answers);
    QFETCH(QString, mark);
    QFETCH(bool, inBook);
    BankDir dir;
    createBank(dir.path(), sampleRows(120));
    MessageLog log;
    startProgram();
    ::startExam();
    exam()->SelectCardCell("7");
    const CellRef ref = readCell(cellAt(7));
    // While a question stays on screen its buttons remain, so it can be answered again and again.
    for (bool right : answers)
        answer(right);
    const bool lastRight = answers.last();
    const QString given
        = lastRight ? exam()->lblAnswer->text() : wrongAnswerTo(exam()->lblAnswer->text());

    QCOMPARE(cellAt(7), examCellText("7", ref.id, lastRight ? CardMark::Right : CardMark::Wrong));
    QVERIFY(cellAt(7).contains(mark));
    QCOMPARE(stored(dir.bankPath(), ref.id), given);
    QCOMPARE(stored(dir.bankPath(), ref.id, "easyWrong"), inBook ? QString("Y") : QString());
    QCOMPARE(bookSize(dir.bankPath()), inBook ? 1 : 0);
    // Still on screen: changeable, the icon of the last answer, the answer hidden.
    QCOMPARE(exam()->lblUserAnswer->text(), given);
    QCOMPARE(visible(exam()->imgCorrect), lastRight);
    QCOMPARE(visible(exam()->imgWrong), !lastRight);
    QVERIFY(!visible(exam()->lblAnswerCaption));
    QVERIFY(!visible(exam()->lblAnswer));
    QVERIFY(visible(exam()->lblSelect));
    // Odd ids have four choice buttons and even ids have the two true/false buttons, as the sample
    // rows are built.
    QCOMPARE(visibleAnswerButtons(exam()).size(), ref.id.toInt() % 2 == 1 ? 4 : 2);
    QCOMPARE(currentPosition(exam()), 7);

    // Only the last mark counts.
    submit();
    // One question was answered, so the score is 1 if its last answer was right and 0 if not.
    QCOMPARE(log.messages, QStringList { examResultText(lastRight ? 1 : 0) });
    QVERIFY(log.errors.isEmpty());
}

void TestExam::answeredThenFixed_data()
{
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("way"); // how the question comes back on screen
    for (const char *way : { "next and back", "another cell and back" }) {
        // addRow formats the row name, making four rows: right or wrong, each brought back in the
        // two ways.
        QTest::addRow("right, %s", way) << true << way;
        QTest::addRow("wrong, %s", way) << false << way;
    }
}

void TestExam::answeredThenFixed()
{
    QFETCH(bool, right);
    QFETCH(QString, way);
    BankDir dir;
    createBank(dir.path(), sampleRows(120));
    startProgram();
    ::startExam();
    exam()->SelectCardCell("22");
    answer(right);
    const QString given = exam()->lblUserAnswer->text();
    if (way == "next and back") {
        exam()->btnNext->click();
        QCOMPARE(currentPosition(exam()), 23);
        // Position 23 has not been answered, so its buttons are there.
        QCOMPARE(visibleAnswerButtons(exam()).isEmpty(), false);
        exam()->btnPre->click();
    } else {
        exam()->SelectCardCell("50");
        exam()->SelectCardCell("22");
    }
    QCOMPARE(currentPosition(exam()), 22);
    QVERIFY(exam()->lblQuestion->text().startsWith("22. "));
    // Coming back to an answered question fixes it: no buttons and no lblSelect; a wrong answer
    // also shows the caption and the right answer, while a right one shows only its icon.
    QVERIFY(visibleAnswerButtons(exam()).isEmpty());
    QVERIFY(!visible(exam()->lblSelect));
    QCOMPARE(exam()->lblUserAnswer->text(), given);
    QCOMPARE(visible(exam()->imgCorrect), right);
    QCOMPARE(visible(exam()->imgWrong), !right);
    QCOMPARE(visible(exam()->lblAnswerCaption), !right);
    QCOMPARE(visible(exam()->lblAnswer), !right);
}

void TestExam::ends_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("next");
    QTest::addColumn<int>("target");
    QTest::newRow("上一题 on 1 stays") << 1 << false << 1;
    QTest::newRow("下一题 on 100 stays") << 100 << true << 100;
    // Rows 21 to 20 and 20 to 21 cross a card row, while rows 1 and 100 try to move past the ends.
    QTest::newRow("上一题 on 21 goes to 20") << 21 << false << 20;
    QTest::newRow("下一题 on 20 goes to 21") << 20 << true << 21;
}

void TestExam::ends()
{
    QFETCH(int, position);
    QFETCH(bool, next);
    QFETCH(int, target);
    BankDir dir;
    createBank(dir.path(), sampleRows(120));
    startProgram();
    ::startExam();
    exam()->SelectCardCell(QString::number(position));
    // A wrong answer that is still open leaves its buttons and keeps the right answer hidden; the
    // moves below show whether the question gets fixed.
    answer(false);
    QVERIFY(!visibleAnswerButtons(exam()).isEmpty());
    (next ? exam()->btnNext : exam()->btnPre)->click();
    QCOMPARE(currentPosition(exam()), target);
    QVERIFY(exam()->lblQuestion->text().startsWith(QString::number(target) + ". "));
    // Staying at an end shows the question anew, fixed.
    QCOMPARE(visibleAnswerButtons(exam()).isEmpty(), target == position);
    QCOMPARE(visible(exam()->lblAnswer), target == position);
}

void TestExam::clickOnSelectedCellFixes()
{
    BankDir dir;
    createBank(dir.path(), sampleRows(120));
    startProgram();
    ::startExam();
    exam()->SelectCardCell("45");
    answer(true);
    StringGrid *sg = exam()->sg;
    const QRect cell = sg->visualRect(sg->model()->index(cardRow(45), cardColumn(45)));
    // A real mouse click on the cell that is already selected shows that question again, so the
    // question answered just before becomes fixed.
    QTest::mouseClick(sg->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(currentPosition(exam()), 45);
    QVERIFY(visibleAnswerButtons(exam()).isEmpty());
    QVERIFY(visible(exam()->imgCorrect));
    // A click on another cell shows that cell's question.
    const QRect other = sg->visualRect(sg->model()->index(cardRow(3), cardColumn(3)));
    QTest::mouseClick(sg->viewport(), Qt::LeftButton, {}, other.center());
    QCOMPARE(currentPosition(exam()), 3);
    QVERIFY(exam()->lblQuestion->text().startsWith("3. "));
}

void TestExam::scores_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("wrong");
    // The number passed to examResultText is only the count of right answers, so 90 right with 10
    // unanswered gets the same result as 90 right with 10 wrong; no answers at all score 0.
    QTest::newRow("89 right, 11 wrong: fails") << 89 << 11;
    QTest::newRow("90 right, 10 wrong: passes") << 90 << 10;
    QTest::newRow("90 right, 10 unanswered: passes") << 90 << 0;
    QTest::newRow("100 right") << 100 << 0;
    QTest::newRow("nothing answered") << 0 << 0;
}

void TestExam::scores()
{
    QFETCH(int, right);
    QFETCH(int, wrong);
    BankDir dir;
    createBank(dir.path(), sampleRows(120));
    MessageLog log;
    startProgram();
    ::startExam();
    // The wrong answers first, then the right ones, walking with 下一题.
    for (int p = 1; p <= right + wrong; ++p) {
        QCOMPARE(currentPosition(exam()), p);
        answer(p > wrong);
        exam()->btnNext->click();
    }
    // Each wrong answer is given to a different question, so the book holds exactly `wrong`
    // questions.
    QCOMPARE(bookSize(dir.bankPath()), wrong);
    submit();
    QCOMPARE(log.messages, QStringList { examResultText(right) });
    QVERIFY(log.errors.isEmpty());
    QVERIFY(!exam()->isVisible());
    QVERIFY(!exam()->tmTimeout->isActive());
    // The card keeps its marks after scoring.
    QCOMPARE(examScore(allCells()), right);
}

void TestExam::countdown()
{
    BankDir dir;
    createBank(dir.path(), sampleRows(120));
    MessageLog log;
    startProgram();
    ::startExam();
    // One tick takes a second off: 45:00 becomes 44:59.
    exam()->tmTimeoutTimer();
    QCOMPARE(exam()->lblTimeout->text(), QString("44:59"));
    answer(true);
    // The countdown goes on from whatever the label shows, so putting "00:02" there brings the end
    // two ticks away.
    exam()->lblTimeout->setText("00:02");
    exam()->tmTimeoutTimer();
    QCOMPARE(exam()->lblTimeout->text(), QString("00:01"));
    QVERIFY(log.messages.isEmpty());
    QVERIFY(exam()->isVisible());
    exam()->tmTimeoutTimer(); // time is up: scored without confirmation
    QCOMPARE(exam()->lblTimeout->text(), QString("00:00"));
    QCOMPARE(log.messages, QStringList { examResultText(1) });
    QVERIFY(!exam()->isVisible());
    QVERIFY(!exam()->tmTimeout->isActive());
    QVERIFY(log.errors.isEmpty());
}

void TestExam::countdownByLength_data()
{
    // An empty value writes no tb_info row, and the exam falls back to its 45 minutes.
    QTest::addColumn<QString>("minutes"); // examMinutes; empty: no tb_info
    QTest::addColumn<QStringList>("captions"); // the start, and after each of two ticks
    QTest::newRow("the described 45") << QString() << QStringList { "45:00", "44:59", "44:58" };
    QTest::newRow("1 minute") << "1" << QStringList { "01:00", "00:59", "00:58" };
    // Hours appear only while an hour or more is left: 60 minutes start at "1:00:00", and one tick
    // later the clock reads "59:59".
    QTest::newRow("60 minutes") << "60" << QStringList { "1:00:00", "59:59", "59:58" };
    QTest::newRow("120 minutes") << "120" << QStringList { "2:00:00", "1:59:59", "1:59:58" };
}

// An exam of an hour or more counts down with its hours, in a label as wide
// as its first caption and centred in its box; the described exam's label
// is placed and captioned as designed.
void TestExam::countdownByLength()
{
    QFETCH(QString, minutes);
    QFETCH(QStringList, captions);
    BankDir dir;
    createBank(dir.path(), sampleRows(120));
    if (!minutes.isEmpty())
        setBankInfo(dir.bankPath(), { { "examMinutes", minutes } });
    MessageLog log;
    startProgram();
    const QRect designed = exam()->lblTimeout->geometry();
    ::startExam();
    QLabel *clock = exam()->lblTimeout;
    QCOMPARE(clock->text(), captions.at(0));
    // The label must be at least as wide as the first caption, which for exams of an hour or more
    // is the widest caption it shows.
    const int wide = clock->fontMetrics().horizontalAdvance(captions.at(0));
    QVERIFY2(clock->width() >= wide, qPrintable(QString::number(clock->width())));
    QVERIFY(clock->parentWidget()->rect().contains(clock->geometry()));
    // Centred in its parent to within one pixel, allowing for odd widths.
    QVERIFY(qAbs(clock->geometry().center().x() - clock->parentWidget()->width() / 2) <= 1);
    if (minutes.isEmpty())
        QCOMPARE(clock->geometry(), designed);
    for (int tick = 1; tick < captions.size(); ++tick) {
        exam()->tmTimeoutTimer();
        QCOMPARE(clock->text(), captions.at(tick));
    }
    QVERIFY(log.errors.isEmpty());
}

void TestExam::continueKeepsTime()
{
    BankDir dir;
    createBank(dir.path(), sampleRows(120));
    MessageLog log;
    startProgram();
    ::startExam();
    // A time other than the start, to check that going back to the exam keeps the time instead of
    // restarting the clock.
    exam()->lblTimeout->setText("30:00");
    bool ticking = false;
    whenModal(FrmSubmit, [&] {
        // The countdown keeps running while the confirmation is open.
        ticking = exam()->tmTimeout->isActive();
        exam()->tmTimeoutTimer(); // a second spent deciding
        FrmSubmit->btnGOON->click();
    });
    exam()->btnSubmit->click();
    QVERIFY(ticking);
    // "继续考试" leaves isSubmit at 0 and puts the exam back on screen with the second spent deciding
    // taken off: 30:00 becomes 29:59.
    QCOMPARE(FrmSubmit->isSubmit, 0);
    QVERIFY(!FrmSubmit->isVisible());
    QCOMPARE(exam()->lblTimeout->text(), QString("29:59"));
    QVERIFY(exam()->tmTimeout->isActive());
    QVERIFY(exam()->isVisible());
    QVERIFY(log.messages.isEmpty());
}

void TestExam::timeOutWithConfirmationOpen()
{
    BankDir dir;
    createBank(dir.path(), sampleRows(120));
    MessageLog log;
    startProgram();
    ::startExam();
    answer(true);
    exam()->lblTimeout->setText("00:01");
    // A stale 1 must not count as a confirmation of this showing of the dialog.
    FrmSubmit->isSubmit = 1; // left over from an earlier press
    bool confirmationClosed = false;
    whenModal(FrmSubmit, [&] {
        // The last second runs out while the confirmation is still open; the exam has to close the
        // confirmation itself, and it is clicked here only if it stayed open, so the test cannot
        // hang and the flag then fails.
        exam()->tmTimeoutTimer();
        confirmationClosed = !FrmSubmit->isVisible();
        if (!confirmationClosed)
            FrmSubmit->btnSubmit->click(); // what a user would do next
    });
    exam()->btnSubmit->click();
    QVERIFY(confirmationClosed);
    // Scored once, with the single right answer, and ended.
    QCOMPARE(log.messages, QStringList { examResultText(1) });
    QVERIFY(!exam()->isVisible());
    QVERIFY(!exam()->tmTimeout->isActive());
}

void TestExam::confirmationClosedOtherwise()
{
    BankDir dir;
    createBank(dir.path(), sampleRows(120));
    MessageLog log;
    startProgram();
    ::startExam();
    // A "确认提交" of an earlier showing does not count for the next one.
    submit();
    QCOMPARE(log.messages.size(), 1);
    ::startExam();
    // Closing the dialog by reject() must not submit, despite the earlier press: the message count
    // stays at 1 and the exam goes on.
    whenModal(FrmSubmit, [] { FrmSubmit->reject(); }); // Escape or the platform's close key
    exam()->btnSubmit->click();
    QCOMPARE(log.messages.size(), 1);
    QVERIFY(exam()->isVisible());
    QVERIFY(exam()->tmTimeout->isActive());
}

void TestExam::closeBoxStopsCountdown()
{
    BankDir dir;
    createBank(dir.path(), sampleRows(120));
    MessageLog log;
    startProgram();
    ::startExam();
    answer(true);
    // Escape on a control inside the exam does not close the window.
    QTest::keyClick(exam()->btnNext, Qt::Key_Escape); // Escape does not end the exam
    QVERIFY(exam()->isVisible());
    // Closing the window hides it and stops the countdown without scoring.
    exam()->close();
    QVERIFY(!exam()->isVisible());
    QVERIFY(!exam()->tmTimeout->isActive());
    QVERIFY(log.messages.isEmpty());
}

void TestExam::twoExamsInARow()
{
    BankDir dir;
    // With exactly 100 questions both papers hold the whole bank, so the inequality below can only
    // mean a different order.
    createBank(dir.path(), sampleRows(100)); // every question is in both papers
    MessageLog log;
    startProgram();
    ::startExam();
    const QStringList first = paperIds();
    answer(true);
    exam()->SelectCardCell("37");
    answer(false);
    // A changed clock that the next exam must not inherit.
    exam()->lblTimeout->setText("12:34");
    submit();
    QCOMPARE(log.messages, QStringList { examResultText(1) });

    ::startExam();
    const QStringList second = paperIds();
    QVERIFY(first != second);
    QCOMPARE(QSet<QString>(second.begin(), second.end()).size(), 100);
    // The second exam starts with a clean card: no marks, position 1, a fresh 45:00 and a running
    // timer.
    for (const QString &cell : allCells())
        QVERIFY(!cell.contains(kRightMark) && !cell.contains(kWrongMark));
    QCOMPARE(currentPosition(exam()), 1);
    QCOMPARE(exam()->lblTimeout->text(), QString("45:00"));
    QVERIFY(exam()->tmTimeout->isActive());
    // Question 1 is unanswered though it was answered in the first exam.
    QCOMPARE(exam()->lblUserAnswer->text(), QString());
    QVERIFY(!visibleAnswerButtons(exam()).isEmpty());
    QVERIFY(!visible(exam()->imgCorrect) && !visible(exam()->imgWrong));
    // The book keeps the first exam's wrong answer.
    QCOMPARE(bookSize(dir.bankPath()), 1);
}

void TestExam::smallBank()
{
    BankDir dir;
    createBank(dir.path(), sampleRows(30));
    MessageLog log;
    startProgram();
    ::startExam();
    QStringList ids = paperIds();
    // With 30 questions only positions 1 to 30 are filled; the other 70 cells are empty.
    QCOMPARE(ids.mid(30), QStringList(70, QString()));
    ids = ids.mid(0, 30);
    QCOMPARE(QSet<QString>(ids.begin(), ids.end()).size(), 30);
    QCOMPARE(cellAt(31), QString());
    exam()->SelectCardCell("30");
    answer(true);
    // The last filled position counts as an end, so 下一题 stays on 30 and shows it again, fixed.
    exam()->btnNext->click(); // the last question of this paper is an end
    QCOMPARE(currentPosition(exam()), 30);
    QVERIFY(visibleAnswerButtons(exam()).isEmpty());
    submit();
    QCOMPARE(log.messages, QStringList { examResultText(1) });
    QVERIFY(log.errors.isEmpty());
}

void TestExam::failedWriteChangesNothing_data()
{
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("trigger"); // what makes the write fail
    // The right answer's row meets the trigger on the userAnswer update; the wrong answer's row
    // meets it on the easyWrong write that puts the question into the book.
    QTest::newRow("storing the answer fails") << true << "update";
    QTest::newRow("marking a wrong answer fails") << false << "mark";
}

void TestExam::failedWriteChangesNothing()
{
    QFETCH(bool, right);
    QFETCH(QString, trigger);
    BankDir dir;
    createBank(dir.path(), sampleRows(120));
    MessageLog log;
    startProgram();
    ::startExam();
    // A trigger refuses the one write, as a read-only or broken bank would.
    bankExec(dir.bankPath(),
        trigger == "update" ? "create trigger refuse before update of userAnswer on tb_test begin "
                              "select raise(abort, 'refused'); end"
                            : "create trigger refuse before update of easyWrong on tb_test begin "
                              "select raise(abort, 'refused'); end");
    const QString before = cellAt(1);
    answer(right);
    QCOMPARE(log.errors.size(), 1);
    QVERIFY2(log.errors.first().contains("refused"), qPrintable(log.errors.first()));
    // After a failed write the card, lblUserAnswer and the two icons stay as they were before the
    // answer.
    QCOMPARE(cellAt(1), before);
    QCOMPARE(exam()->lblUserAnswer->text(), QString());
    QVERIFY(!visible(exam()->imgCorrect) && !visible(exam()->imgWrong));
}

// A question of the paper taken out of the bank during the exam: its cell
// shows nothing, so the question before it stays on screen and no answer
// may be judged against that one.
void TestExam::cellWithoutQuestionTakesNoAnswer()
{
    BankDir dir;
    createBank(dir.path(), sampleRows(120));
    MessageLog log;
    startProgram();
    ::startExam();
    const QString gone = readCell(cellAt(2)).id;
    // Deleted while the exam runs, after the paper has been drawn.
    bankExec(dir.bankPath(), "delete from tb_test where id=" + gone);
    const QString onScreen = exam()->lblQuestion->text();
    // The selection moves to position 2, but with no question to show, question 1 stays on screen.
    exam()->btnNext->click();
    QCOMPARE(currentPosition(exam()), 2);
    QCOMPARE(exam()->lblQuestion->text(), onScreen);
    // Every answer button is tried, and none may judge or store anything against question 1.
    for (QPushButton *b : { exam()->btnA, exam()->btnB, exam()->btnCorrect, exam()->btnWrong })
        b->click();
    QCOMPARE(log.errors, QStringList());
    // Cell 2 keeps its number and the deleted id, and cell 1 gets no mark.
    QCOMPARE(cellAt(2), examCellText("2", gone));
    QCOMPARE(cellAt(1), examCellText("1", readCell(cellAt(1)).id));
    QCOMPARE(exam()->lblUserAnswer->text(), QString());
    QCOMPARE(bankValue(dir.bankPath(),
                 "select count(*) from tb_test where userAnswer<>'' or easyWrong='Y'")
                 .toInt(),
        0);
}

void TestExam::keysEqualButtons_data()
{
    // The answer is B for choice rows and 错 for true/false ones; the checks below look only at
    // what gets stored, not at whether it is right.
    QTest::addColumn<int>("position"); // choice questions at odd ids; see below
    QTest::addColumn<bool>("choice");
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("onCard");
    QTest::addColumn<QString>("stored"); // "" nothing stored
    QTest::addColumn<int>("target");
    QTest::newRow("A on a choice") << 5 << true << false << int(Qt::Key_A) << false << "A" << 5;
    // Digits pick options by their order: 3 is C on a choice question and 1 is 对 on a true/false
    // one; letters do the same, so B is 错 there and C does nothing.
    QTest::newRow("3 on a choice") << 5 << true << false << int(Qt::Key_3) << false << "C" << 5;
    QTest::newRow("D on a choice, card focused")
        << 5 << true << false << int(Qt::Key_D) << true << "D" << 5;
    QTest::newRow("1 on a true/false")
        << 5 << false << false << int(Qt::Key_1) << false << "对" << 5;
    QTest::newRow("B on a true/false")
        << 5 << false << false << int(Qt::Key_B) << false << "错" << 5;
    QTest::newRow("C on a true/false does nothing")
        << 5 << false << false << int(Qt::Key_C) << false << "" << 5;
    QTest::newRow("A on a fixed question does nothing")
        << 5 << true << true << int(Qt::Key_A) << false << "" << 5;
    QTest::newRow("Page Down") << 5 << true << false << int(Qt::Key_PageDown) << false << "" << 6;
    // The card pages its own selection: its five rows are one page.
    QTest::newRow("Page Down on the card pages the card")
        << 5 << true << false << int(Qt::Key_PageDown) << true << "" << 85;
    QTest::newRow("Page Up on the card pages the card")
        << 45 << true << false << int(Qt::Key_PageUp) << true << "" << 5;
    QTest::newRow("Page Up") << 5 << true << false << int(Qt::Key_PageUp) << false << "" << 4;
    QTest::newRow("Right off the card")
        << 5 << true << false << int(Qt::Key_Right) << false << "" << 6;
    QTest::newRow("Left off the card")
        << 5 << true << false << int(Qt::Key_Left) << false << "" << 4;
    QTest::newRow("Down on the card moves the card")
        << 5 << true << false << int(Qt::Key_Down) << true << "" << 25;
    QTest::newRow("Page Down on 100 stays")
        << 100 << true << false << int(Qt::Key_PageDown) << false << "" << 100;
}

void TestExam::keysEqualButtons()
{
    QFETCH(int, position);
    QFETCH(bool, choice);
    QFETCH(bool, fixed);
    QFETCH(int, key);
    QFETCH(bool, onCard);
    QFETCH(QString, stored);
    QFETCH(int, target);
    BankDir dir;
    QVector<QuestionRow> rows = sampleRows(100);
    for (QuestionRow &row : rows) { // one kind of question throughout
        row.testType = choice ? 1 : 2;
        row.answer = choice ? "B" : "错";
    }
    createBank(dir.path(), rows);
    startProgram();
    ::startExam();
    exam()->SelectCardCell(QString::number(position));
    const QString id = readCell(cellAt(position)).id;
    if (fixed) {
        // The stored answer C, with the question shown again, makes it fixed on screen, so no key
        // may store anything else.
        bankExec(dir.bankPath(), "update tb_test set userAnswer='C' where id=" + id);
        exam()->ShowExamQuestion(QString::number(position), id);
    }
    // Off the card the keys are sent to btnSubmit, which shows that the exam handles them
    // whichever control has the focus.
    QWidget *focus = onCard ? static_cast<QWidget *>(exam()->sg) : exam()->btnSubmit;
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key(key));
    // The fully qualified name is needed because the `stored` column fetched above hides the
    // helper of the same name.
    QCOMPARE(::stored(dir.bankPath(), id), fixed ? QString("C") : stored);
    QCOMPARE(currentPosition(exam()), target);
}

void TestExam::multipleAnswers_data()
{
    // The stored answer comes out in letter order whatever the order of the presses ("BDA!" stores
    // ABD); "AB!D!" first confirms a wrong AB and then a right ABD, which stays in the book.
    QTest::addColumn<QString>("presses"); // letters toggle, "!" confirms; the answer is ABD
    QTest::addColumn<bool>("keys");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("inBook");
    QTest::newRow("right, by mouse") << "BDA!" << false << "ABD" << false;
    QTest::newRow("right, by keys") << "ABD!" << true << "ABD" << false;
    QTest::newRow("partly right") << "AB!" << false << "AB" << true;
    QTest::newRow("one letter too many, by keys") << "ABCD!" << true << "ABCD" << true;
    QTest::newRow("changed from wrong to right") << "AB!D!" << true << "ABD" << true;
    QTest::newRow("nothing pressed") << "!" << true << "" << false;
}

void TestExam::multipleAnswers()
{
    QFETCH(QString, presses);
    QFETCH(bool, keys);
    QFETCH(QString, stored);
    QFETCH(bool, inBook);
    BankDir dir;
    QVector<QuestionRow> rows;
    for (int id = 1; id <= 100; ++id)
        rows << multipleRow(id, "ABD");
    createBank(dir.path(), rows);
    MessageLog log;
    startProgram();
    ::startExam();
    exam()->SelectCardCell("7");
    const QString id = readCell(cellAt(7)).id;
    QCOMPARE(exam()->lblTestType->text(), QString("多选题，请选择全部正确答案后点击确定！"));
    QVERIFY(exam()->lblQuestion->text().startsWith("7. 【多选】第" + id + "题"));
    QCOMPARE(visibleAnswerButtons(exam()), QStringList({ "btnA", "btnB", "btnC", "btnD" }));
    QVERIFY(visible(exam()->btnConfirm));
    // "确定" stands in the answer row over nothing else.
    for (QWidget *other :
        std::initializer_list<QWidget *> { exam()->lblSelect, exam()->btnA, exam()->lblUserAnswer,
            exam()->imgCorrect, exam()->lblAnswerCaption, exam()->lblAnswer, exam()->imgTest })
        QVERIFY2(!exam()->btnConfirm->geometry().intersects(other->geometry()),
            qPrintable(other->objectName()));
    exam()->btnSubmit->setFocus();
    for (const QChar press : presses) {
        if (keys)
            QTest::keyClick(exam()->btnSubmit,
                press == '!' ? Qt::Key_Return : Qt::Key(int(Qt::Key_A) + press.unicode() - 'A'));
        else
            (press == '!' ? exam()->btnConfirm : answerButton(exam(), QString(press)))->click();
    }
    // Pressing "确定" with nothing chosen stores nothing and leaves the question unanswered and out
    // of the book.
    QCOMPARE(::stored(dir.bankPath(), id), stored);
    QCOMPARE(bookSize(dir.bankPath()), inBook ? 1 : 0);
    const bool right = stored == "ABD";
    QCOMPARE(cellAt(7),
        stored.isEmpty() ? examCellText("7", id)
                         : examCellText("7", id, right ? CardMark::Right : CardMark::Wrong));
    QVERIFY(visible(exam()->btnConfirm)); // still on screen: changeable

    // Shown again, the answer is fixed: no buttons, and a wrong one shows
    // the right letters clear of the given ones and their icon.
    exam()->btnNext->click();
    exam()->btnPre->click();
    QCOMPARE(currentPosition(exam()), 7);
    if (!stored.isEmpty()) {
        QVERIFY(visibleAnswerButtons(exam()).isEmpty());
        QVERIFY(!visible(exam()->btnConfirm));
        QCOMPARE(exam()->lblUserAnswer->text(), stored);
        QCOMPARE(visible(exam()->lblAnswer), !right);
        QCOMPARE(exam()->lblAnswer->text(), QString("ABD"));
        QWidget *icon = right ? static_cast<QWidget *>(exam()->imgCorrect) : exam()->imgWrong;
        QVERIFY(visible(icon));
        // The given letters end to the left of their icon, and the icon ends to the left of the
        // right answer's caption.
        QVERIFY(exam()->lblUserAnswer->x()
                + exam()->lblUserAnswer->fontMetrics().horizontalAdvance(stored)
            < icon->x());
        QVERIFY(icon->geometry().right() < exam()->lblAnswerCaption->x());
    } else {
        QVERIFY(visible(exam()->btnConfirm));
    }
    submit();
    // Only ABD scores the single answered question.
    QCOMPARE(log.messages, QStringList { examResultText(right ? 1 : 0) });
    QVERIFY(log.errors.isEmpty());
}

void TestExam::realBankExam()
{
    BankDir dir;
    if (copyRealBank(dir.path()).isEmpty())
        QSKIP("the real-world bank is not beside the project");
    MessageLog log;
    startProgram();
    ::startExam();
    // Every question answered right by its buttons, with a picture now and then.
    int pictures = 0;
    // Every position is answered right except 50, then 下一题 moves on; on 100 it stays.
    for (int p = 1; p <= 100; ++p) {
        QCOMPARE(currentPosition(exam()), p);
        pictures += exam()->imgTest->hasPicture();
        answer(p != 50);
        exam()->btnNext->click();
    }
    // Shows that pictures of the real bank load during the exam.
    QVERIFY(pictures > 0);
    const QString wrongId = readCell(cellAt(50)).id;
    QCOMPARE(stored(dir.bankPath(), wrongId, "easyWrong"), QString("Y"));
    QCOMPARE(bookSize(dir.bankPath()), 1);
    submit();
    // 99 of 100 right.
    QCOMPARE(log.messages, QStringList { examResultText(99) });
    QVERIFY(log.errors.isEmpty());
}

// Builds the application object that the windows need and runs every private slot as a test, with
// its data rows.
QTEST_MAIN(TestExam)
#include "tst_exam.moc"

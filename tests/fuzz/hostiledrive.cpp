/*
 * Drives the program's windows from fuzz bytes over whatever bank is open and reports the errors
 * shown, the answers the bank failed to hold and the windows reached. driveProgram reads up to 64
 * bytes, each byte an action and the next its argument, which only some actions consume; the exam
 * action hands every remaining byte to examActions. Modal windows are worked through zero-delay
 * timers queued before their side button is clicked, so the work runs inside the dialog once it
 * shows. At the end windows, bank lock, bank file and message routine are reset so the next drive
 * starts again.
 */
#include "hostiledrive.h"

#include "app/application.h"
#include "bank/bank.h"
#include "core/cardtext.h"
#include "platform/guard.h"
#include "platform/messages.h"
#include "platform/picturebox.h"
#include "platform/stringgrid.h"
#include "core/banklock.h"
#include "windows/bank/QHTKFrm.h"
#include "windows/exam/ExamCard.h"
#include "windows/exam/QZMNFrm2.h"
#include "windows/exam/SubmitFrm.h"
#include "windows/history/HistoryFrm.h"
#include "windows/import/ImportPicFrm.h"
#include "windows/main/MainFrm.h"
#include "windows/main/PracticeCard.h"
#include "windows/scope/CTLXFrm.h"
#include "windows/scope/ZJLXFrm.h"
#include "windows/scope/ZXLXFrm.h"
#include "windows/search/SearchFrm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

namespace {

void paint()
{
    // Runs the pending events, so repaints and zero-delay timers happen before the next action.
    QCoreApplication::processEvents();
}

// A left click on a cell of a card, as the mouse gives it.
void clickCell(StringGrid *grid, int position)
{
    // The position wraps over the cells: 3 columns by 2 rows give 6 cells, position 8 gives cell
    // 2, row 0, column 2.
    const int cells = grid->colCount() * grid->rowCount();
    // An empty card gets no click, which also keeps the modulo below from dividing by zero.
    if (cells <= 0)
        return;
    const int n = position % cells;
    const QModelIndex index = grid->cells()->index(n / grid->colCount(), n % grid->colCount());
    // Brings the cell into view so its rectangle lies inside the viewport the press is sent to.
    grid->scrollTo(index);
    const QPointF at = QRectF(grid->visualRect(index)).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, grid->viewport()->mapToGlobal(at),
        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &press);
}

void clickPicture(PictureBox *box)
{
    // Only a release is sent, at a point just inside the box.
    const QPointF at(2, 2);
    QMouseEvent release(QEvent::MouseButtonRelease, at, box->mapToGlobal(at), Qt::LeftButton,
        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(box, &release);
}

void pressKey(QWidget *window, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(window, &press);
}

// A scope dialog: a radio button by number, then one of its two buttons,
// pressed once the dialog runs.
void practiseScope(QToolButton *sideButton, ScopeDialog *dialog, uint8_t choice)
{
    // The radio is chosen by the choice modulo their count: 3 radios and choice 133 check the
    // second.
    const QList<QRadioButton *> radios = dialog->findChildren<QRadioButton *>();
    if (!radios.isEmpty())
        radios.at(choice % radios.size())->setChecked(true);
    // The high bit of the choice picks sbtnSJLX, otherwise sbtnSXLX.
    QToolButton *button = choice & 0x80 ? dialog->sbtnSJLX : dialog->sbtnSXLX;
    // Queued with the dialog as context before the side button opens it, so the click happens once
    // the dialog runs.
    QTimer::singleShot(0, dialog, [button] { button->click(); });
    sideButton->click();
}

QPushButton *answerButton(uint8_t which, QPushButton *a, QPushButton *b, QPushButton *c,
    QPushButton *d, QPushButton *right, QPushButton *wrong)
{
    // The order matches the answer texts in answer(), so the same byte picks the button and the
    // answer expected for it.
    QPushButton *buttons[] = { a, b, c, d, right, wrong };
    return buttons[which % 6];
}

// Clicks an answer button and holds the card to the bank: when the click
// marked the cell that was current, the bank must hold that answer for the
// cell's question.
void answer(StringGrid *card, uint8_t which, QPushButton *button, QStringList &unstored)
{
    static const char *const answers[] = { "A", "B", "C", "D", "对", "错" };
    const QString given = QString::fromUtf8(answers[which % 6]);
    const int col = card->col();
    const int row = card->row();
    const QString before = card->cell(col, row);
    button->click();
    const QString after = card->cell(col, row);
    // No check when the click left the cell as it was or the cell carries no mark.
    if (after == before || withoutMark(after) == after)
        return;
    // The marked cell's text gives the id of the question to look up.
    const CellRef marked = readCell(after);
    QString held = QStringLiteral("<not readable>");
    // A failed query leaves "<not readable>" and a row count other than one gives "<n rows>"; both
    // differ from any answer and so are reported.
    try {
        const ResultTable found = QueryBank(
            QStringLiteral("select userAnswer from tb_test where id=?"), { idParam(marked.id) });
        held = found.rowCount() == 1 ? found.text(QStringLiteral("userAnswer"))
                                     : QStringLiteral("<%1 rows>").arg(found.rowCount());
    } catch (const std::exception &) { }
    if (held != given)
        unstored << QStringLiteral("question %1 marked for the answer %2, the bank holds %3")
                        .arg(marked.id, given, held);
}

// A modal window opened by its side button; once it runs, work(choice) acts
// in it and it closes (accepted or not), should the work have left it open.
template<typename Work>
void inModal(QToolButton *sideButton, QDialog *dialog, QStringList &reached, Work work)
{
    // A timer with the dialog as context is dropped if the dialog is destroyed first.
    QTimer::singleShot(0, dialog, [dialog, work, &reached] {
        // A dialog that did not open is left alone and adds nothing to reached.
        if (!dialog->isVisible())
            return;
        reached << dialog->objectName();
        work();
        // Rejecting a dialog the work left open ends its run, so the side button's click returns.
        if (dialog->isVisible())
            dialog->reject();
    });
    sideButton->click();
}

// "学习记录": an exam of the list under review, and its wrong questions
// practised or the window closed.
void showHistory(uint8_t choice, QStringList &reached)
{
    inModal(FrmMain->sbtnHistory, FrmHistory, reached, [choice] {
        QTableWidget *exams = FrmHistory->sgExams;
        // The exam row is the choice modulo the row count, 7 of 5 rows giving row 2; with no rows
        // Review is pressed on no selection.
        if (exams->rowCount() > 0)
            exams->setCurrentCell(choice % exams->rowCount(), 0);
        FrmHistory->btnReview->click();
        paint();
        // The high bit practises the wrong questions, otherwise the window is closed.
        if (choice & 0x80)
            FrmHistory->btnPractiseWrong->click();
        else
            FrmHistory->btnClose->click();
    });
}

// "搜索题目": words typed (from the bytes, or words of the sound rows), then
// the matches practised or the window closed.
void search(const QByteArray &typed, bool practise, QStringList &reached)
{
    inModal(FrmMain->sbtnSearch, FrmSearch, reached, [typed, practise] {
        static const char *words[] = { "机动车", "行驶 应当", "？", "A", "，" };
        // A single byte picks one of the five words; any other length is typed as its UTF-8 text.
        const QString text = typed.size() == 1 ? QString::fromUtf8(words[uint8_t(typed.at(0)) % 5])
                                               : QString::fromUtf8(typed);
        FrmSearch->edtSearch->setText(text);
        paint();
        if (practise)
            FrmSearch->btnPractise->click();
        else
            FrmSearch->btnClose->click();
    });
}

// "切换题库": a bank of the list chosen (the open one, a copy, a file that is
// no bank) and switched to, or the window closed.
void switchBank(uint8_t choice, QStringList &reached)
{
    // Only a change of the bank file after the window closes adds the new file's name to reached.
    const QString before = BankFilePath();
    inModal(FrmMain->sbtnBank, FrmQHTK, reached, [choice] {
        QListWidget *banks = FrmQHTK->lstBank;
        if (banks->count() > 0)
            banks->setCurrentRow(choice % banks->count());
        // The high bit cancels, otherwise the chosen bank is confirmed.
        if (choice & 0x80)
            FrmQHTK->btnCancel->click();
        else
            FrmQHTK->btnOK->click();
    });
    if (BankFilePath() != before)
        reached << QFileInfo(BankFilePath()).fileName();
}

void examActions(const uint8_t *&at, const uint8_t *end, QStringList &unstored)
{
    // Every remaining byte is an exam action, modulo 8; at is shared with driveProgram, so the
    // bytes consumed here are not read again there. Hand-in and timeout return with the window
    // still shown; running out of bytes hides it.
    FrmQZMN2->show();
    paint();
    while (at < end) {
        const uint8_t action = *at++;
        const uint8_t arg = at < end ? *at : 0;
        switch (action % 8) {
        case 0:
            FrmQZMN2->btnNext->click();
            break;
        case 1:
            FrmQZMN2->btnPre->click();
            break;
        case 2:
            answer(FrmQZMN2->sg, arg,
                answerButton(arg, FrmQZMN2->btnA, FrmQZMN2->btnB, FrmQZMN2->btnC, FrmQZMN2->btnD,
                    FrmQZMN2->btnCorrect, FrmQZMN2->btnWrong),
                unstored);
            ++at;
            break;
        case 3:
            clickCell(FrmQZMN2->sg, arg);
            ++at;
            break;
        case 4:
            clickPicture(FrmQZMN2->imgTest);
            break;
        case 5: // handed in after the confirmation
            // Queued before the hand-in click, so the confirmation's own submit is pressed once
            // that window runs.
            QTimer::singleShot(0, FrmSubmit, [] { FrmSubmit->btnSubmit->click(); });
            FrmQZMN2->btnSubmit->click();
            return;
        case 6: // the time runs out
            // The countdown label is set to its last second and the timer handler runs once
            // through the guard, as its connection would run it.
            FrmQZMN2->lblTimeout->setText(QStringLiteral("00:01"));
            guarded([] { FrmQZMN2->tmTimeoutTimer(); });
            return;
        default:
            paint();
            break;
        }
    }
    FrmQZMN2->hide();
}

} // namespace

bool isClearError(const QString &text)
{
    // Blank text and the generic "Unknown error" do not count as a clear error.
    return !text.trimmed().isEmpty() && text != QLatin1String("Unknown error");
}

DriveReport driveProgram(const uint8_t *actions, size_t size)
{
    DriveReport report;
    // Only error messages are kept; other kinds are dropped.
    setMessageRoutine([&report](MessageKind kind, const QString &text) {
        if (kind == MessageKind::Error)
            report.errors.append(text);
    });
    createWindows();
    FrmMain->show();
    paint();

    const uint8_t *at = actions;
    // At most 64 bytes drive the program; the rest are ignored.
    const uint8_t *end = actions + std::min<size_t>(size, 64);
    while (at < end) {
        const uint8_t action = *at++;
        const uint8_t arg = at < end ? *at : 0;
        // Values 0 to 15 have their own case; 16 falls to the default and its side-button windows.
        switch (action % 17) {
        case 0:
            FrmMain->btnNext->click();
            break;
        case 1:
            FrmMain->btnPre->click();
            break;
        case 2:
            answer(FrmMain->sg, arg,
                answerButton(arg, FrmMain->btnA, FrmMain->btnB, FrmMain->btnC, FrmMain->btnD,
                    FrmMain->btnCorrect, FrmMain->btnWrong),
                report.unstored);
            ++at;
            break;
        case 3:
            FrmMain->btnSaveWrong->click();
            break;
        case 4:
            FrmMain->btnShowCorrectAnswer->click();
            break;
        case 5:
            FrmMain->sbtnSXLX->click();
            break;
        case 6:
            FrmMain->sbtnSJLX->click();
            break;
        case 7:
            practiseScope(FrmMain->sbtnZJLX, FrmZJLX, arg);
            ++at;
            break;
        case 8:
            practiseScope(FrmMain->sbtnZXLX, FrmZXLX, arg);
            ++at;
            break;
        case 9:
            practiseScope(FrmMain->sbtnCTLX, FrmCTLX, arg);
            ++at;
            break;
        case 10:
            // The action's high nibble lifts the position above 255: action 27 (0x1B) with
            // argument 5 gives 256 | 5 = 261.
            clickCell(FrmMain->sg, arg | (action & 0xF0) << 4);
            ++at;
            break;
        case 11: {
            static const int keys[] = { Qt::Key_A, Qt::Key_2, Qt::Key_D, Qt::Key_PageDown,
                Qt::Key_PageUp, Qt::Key_Right, Qt::Key_Left, Qt::Key_End };
            // The key is the argument modulo 8 of the listed keys.
            pressKey(FrmMain, keys[arg % 8]);
            ++at;
            break;
        }
        case 12: // the timed advance, three ticks from its shortest delay
            // Bits 0, 1 and 2 of the argument set the three auto-advance boxes.
            FrmMain->cbRightAutoNext->setChecked(arg & 1);
            FrmMain->cbWrongAutoNext->setChecked(arg & 2);
            FrmMain->cbAutoSetWrong->setChecked(arg & 4);
            FrmMain->cbAutoNext->setCurrentIndex(1);
            // The timer's handler, run through the guard as its connection runs it.
            for (int tick = 0; tick < 3; ++tick)
                guarded([] { FrmMain->tmAutoNextTimer(); });
            // Index 0 is restored after the three ticks.
            FrmMain->cbAutoNext->setCurrentIndex(0);
            ++at;
            break;
        case 13:
            clickPicture(FrmMain->imgTest);
            break;
        case 14:
            examActions(at, end, report.unstored);
            break;
        case 15:
            FrmImportPic->btnImport->click();
            break;
        default: // the windows of the side buttons beyond practice
            switch (arg % 5) {
            case 0:
                paint();
                break;
            case 1:
                showHistory(arg, report.reached);
                break;
            case 2: {
                // The high nibble of the argument is the length, capped at the bytes after the
                // argument: 0x38 with 9 bytes after gives 3 bytes typed.
                const size_t length = std::min<size_t>(size_t(arg >> 4), size_t(end - at - 1));
                search(QByteArray(reinterpret_cast<const char *>(at + 1), qsizetype(length)),
                    arg & 0x08, report.reached);
                // Steps past the typed bytes; the ++at below then steps past the argument.
                at += length;
                break;
            }
            default:
                switchBank(arg, report.reached);
                break;
            }
            ++at;
            break;
        }
    }
    paint();
    destroyWindows();
    // A switch leaves the program on another bank; the next drive starts on
    // the current directory's again.
    programBankLock().release();
    // An empty path takes the program off the bank a switch may have left open.
    setBankFile(QString());
    setMessageRoutine({});
    return report;
}

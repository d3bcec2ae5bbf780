// Draws every window of the program offscreen into PNG files, for looking at
// the layout without a display: screenshot OUTDIR BANK [SUBJECT_FOUR_BANK].
// With the second bank, also the bank switch and that bank's windows: its
// multiple-answer questions in practice and exam, its notice and its kinds.
// The answer cards are drawn once more in grey (*-grey.png), as a
// colour-blind eye or a grey print sees them; QT_SCALE_FACTOR draws them for
// screens of higher resolution.
#include "app/application.h"
#include "core/examrules.h"
#include "platform/messages.h"
#include "platform/picturebox.h"
#include "platform/speaker.h"
#include "platform/textsize.h"
#include "windows/about/AboutFrm.h"
#include "windows/bank/QHTKFrm.h"
#include "windows/exam/ExamCard.h"
#include "windows/exam/QZMNFrm1.h"
#include "windows/exam/QZMNFrm2.h"
#include "windows/exam/SubmitFrm.h"
#include "windows/history/HistoryFrm.h"
#include "windows/import/ImportPicFrm.h"
#include "windows/main/MainFrm.h"
#include "windows/scope/CTLXFrm.h"
#include "windows/scope/ZJLXFrm.h"
#include "windows/scope/ZXLXFrm.h"
#include "windows/search/SearchFrm.h"
#include "windows/viewer/BigImgFrm.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>

namespace {

// A voice that is there but silent: the read-aloud controls look as they do
// on a machine with speech.
class SilentVoice : public Speaker
{
public:
    bool isAvailable() const override { return true; }
    QString unavailableReason() const override { return {}; }
    bool isSpeaking() const override { return false; }
    void say(const QString &) override { }
    void stop() override { }
};

bool saveImage(const QImage &image, const QString &dir, const QString &name)
{
    const QString path = QDir(dir).filePath(name + QStringLiteral(".png"));
    if (!image.save(path)) {
        std::fprintf(stderr, "screenshot: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

bool save(QWidget *window, const QString &dir, const QString &name)
{
    QApplication::processEvents();
    return saveImage(window->grab().toImage(), dir, name);
}

// The window in colour and in grey.
bool saveWithGrey(QWidget *window, const QString &dir, const QString &name)
{
    QApplication::processEvents();
    const QImage image = window->grab().toImage();
    return saveImage(image, dir, name)
        && saveImage(
            image.convertToFormat(QImage::Format_Grayscale8), dir, name + QStringLiteral("-grey"));
}

// The answer to give: the correct one, or another of the same kind.
QString answerToGive(const QString &correct, bool right)
{
    if (right)
        return correct;
    return correct == QStringLiteral("对") ? QStringLiteral("错")
        : correct == QStringLiteral("错")  ? QStringLiteral("对")
        : correct == QStringLiteral("A")   ? QStringLiteral("B")
                                           : QStringLiteral("A");
}

// Answers the practice question on screen right or wrong with its buttons.
void answerPracticeQuestion(bool right)
{
    const QString given = answerToGive(FrmMain->lblAnswer->text(), right);
    for (QPushButton *b : { FrmMain->btnA, FrmMain->btnB, FrmMain->btnC, FrmMain->btnD,
             FrmMain->btnCorrect, FrmMain->btnWrong })
        if (b->isVisible() && b->text() == given)
            b->click();
}

// The largest text size after a wrong answer to a choice question with a
// picture and an explanation: in the window maximised on a 1366x768 screen,
// and at the window's least size.
bool saveLargestText(const QString &outDir)
{
    stepTextSize(TextSize::kMaxLevel - textSizeLevel());
    FrmMain->resize(1366, 738);
    int n = 4;
    for (; n <= 200; ++n) {
        FrmMain->SelectCardCell(QString::number(n));
        if (FrmMain->btnA->isVisible() && FrmMain->imgTest->hasPicture()
            && !FrmMain->lblExplain->text().isEmpty())
            break;
    }
    answerPracticeQuestion(false);
    bool ok = save(FrmMain, outDir, QStringLiteral("main-largest-text-maximised"));
    FrmMain->resize(939, 668);
    FrmMain->ShowQuestion(QString::number(n), QString::number(n)); // its box follows the window
    ok = save(FrmMain, outDir, QStringLiteral("main-largest-text")) && ok;
    resetTextSize();
    return ok;
}

// The main window over a folder without a bank, with the box that says so.
bool saveWithoutBank(const QString &outDir)
{
    QTemporaryDir empty;
    QDir::setCurrent(empty.path());
    QString error;
    setMessageRoutine([&](MessageKind, const QString &text) { error = text; });
    createWindows();
    FrmMain->show();
    bool ok = save(FrmMain, outDir, QStringLiteral("main-nobank"));
    setMessageRoutine({});
    QMessageBox box(QMessageBox::Critical, currentBoxTitle(), error);
    box.show();
    ok = save(&box, outDir, QStringLiteral("main-nobank-box")) && ok;
    destroyWindows();
    return ok;
}

// Answers the exam question on screen with its buttons, right or wrong.
void answerExamQuestion(bool right)
{
    const QString given = answerToGive(FrmQZMN2->lblAnswer->text(), right);
    QPushButton *button = given == QStringLiteral("对") ? FrmQZMN2->btnCorrect
        : given == QStringLiteral("错")                 ? FrmQZMN2->btnWrong
        : given == QStringLiteral("A")                  ? FrmQZMN2->btnA
        : given == QStringLiteral("B")                  ? FrmQZMN2->btnB
        : given == QStringLiteral("C")                  ? FrmQZMN2->btnC
                                                        : FrmQZMN2->btnD;
    button->click();
}

// The notice, the exam window and the confirmation, shown without their
// modal loops.
bool saveExamWindows(const QString &outDir)
{
    FrmQZMN1->resize(856, 657);
    FrmQZMN1->show();
    bool ok = save(FrmQZMN1, outDir, QStringLiteral("exam-notice"));
    FrmQZMN1->resize(1280, 860);
    ok = save(FrmQZMN1, outDir, QStringLiteral("exam-notice-large")) && ok;

    FrmQZMN2->show();
    answerExamQuestion(true);
    FrmQZMN2->btnNextClick();
    answerExamQuestion(false);
    FrmQZMN2->btnNextClick();
    answerExamQuestion(true);
    FrmQZMN2->btnNextClick();
    FrmQZMN2->SelectCardCell(QStringLiteral("2")); // the wrong one, fixed, its answer shown
    ok = saveWithGrey(FrmQZMN2, outDir, QStringLiteral("exam")) && ok;
    for (int n = 4; n <= 100 && !FrmQZMN2->imgTest->hasPicture(); ++n)
        FrmQZMN2->SelectCardCell(QString::number(n));
    ok = save(FrmQZMN2, outDir, QStringLiteral("exam-picture")) && ok;
    FrmQZMN2->imgTestClick();
    ok = save(FrmBigImg, outDir, QStringLiteral("viewer")) && ok;
    FrmBigImg->zoomBy(2);
    ok = save(FrmBigImg, outDir, QStringLiteral("viewer-zoomed")) && ok;
    FrmBigImg->hide();

    FrmSubmit->lblUnanswered->setText(unansweredText(FrmQZMN2->sg->unansweredPositions()));
    FrmSubmit->show();
    ok = save(FrmSubmit, outDir, QStringLiteral("exam-submit")) && ok;
    FrmSubmit->hide();
    FrmQZMN2->hide();
    FrmQZMN1->hide();
    return ok;
}

// Two exams handed in, one with every second answer wrong, one all right:
// the progress window on its three tabs, and the search for "安全带".
bool saveProgressAndSearch(const QString &outDir)
{
    setMessageRoutine([](MessageKind, const QString &) {});
    for (bool allRight : { false, true }) {
        FrmQZMN2->show();
        for (int n = 1; n <= FrmQZMN2->sg->paperSize(); ++n) {
            FrmQZMN2->SelectCardCell(QString::number(n));
            if (n <= 90)
                answerExamQuestion(allRight || n % 2 == 1);
        }
        FrmQZMN2->lblTimeout->setText(allRight ? QStringLiteral("12:34") : QStringLiteral("03:10"));
        FrmQZMN2->ScoreExam();
    }
    setMessageRoutine({});
    FrmHistory->show();
    bool ok = save(FrmHistory, outDir, QStringLiteral("history"));
    FrmHistory->tabHistory->setCurrentIndex(1);
    ok = save(FrmHistory, outDir, QStringLiteral("history-groups")) && ok;
    FrmHistory->reviewExam(FrmHistory->exams().first().id);
    FrmHistory->tabHistory->setCurrentIndex(2);
    ok = save(FrmHistory, outDir, QStringLiteral("history-review")) && ok;
    FrmHistory->hide();

    FrmSearch->show();
    FrmSearch->edtSearch->setText(QStringLiteral("安全带"));
    ok = save(FrmSearch, outDir, QStringLiteral("search")) && ok;
    FrmSearch->hide();
    return ok;
}

// Shows the first multiple-answer question of a screen from position 1 on,
// moving with "下一题"; false when there is none.
template <class Screen> bool toMultiple(Screen *screen, int positions)
{
    for (int n = 0; n < positions && !screen->btnConfirm->isVisibleTo(screen); ++n)
        screen->btnNext->click();
    return screen->btnConfirm->isVisibleTo(screen);
}

// Subject four's bank, switched to as a user would: the switch, the main
// window with a multiple-answer question answered partly right, its kind
// dialog, its notice and an exam question of several answers.
bool saveSubjectFour(const QString &outDir, const QString &bank)
{
    FrmQHTK->show();
    bool ok = save(FrmQHTK, outDir, QStringLiteral("qhtk"));
    FrmQHTK->hide();
    FrmMain->switchBank(bank);
    FrmMain->resize(939, 668);
    if (!toMultiple(FrmMain, 200)) {
        std::fprintf(stderr, "screenshot: %s has no multiple-answer question\n", qPrintable(bank));
        return false;
    }
    FrmMain->btnA->click();
    FrmMain->btnB->click();
    FrmMain->btnC->click();
    FrmMain->btnD->click();
    FrmMain->btnConfirm->click();
    FrmMain->btnShowCorrectAnswer->click();
    ok = save(FrmMain, outDir, QStringLiteral("main-kemu4")) && ok;
    FrmMain->btnShowCorrectAnswer->click();
    FrmZXLX->show();
    ok = save(FrmZXLX, outDir, QStringLiteral("zxlx-kemu4")) && ok;
    FrmZXLX->hide();

    FrmQZMN1->resize(856, 657);
    FrmQZMN1->show();
    ok = save(FrmQZMN1, outDir, QStringLiteral("exam-notice-kemu4")) && ok;
    FrmQZMN2->show();
    FrmQZMN2->SelectCardCell(QStringLiteral("41")); // the multiple-answer part of the paper
    FrmQZMN2->btnA->click();
    FrmQZMN2->btnC->click();
    ok = save(FrmQZMN2, outDir, QStringLiteral("exam-kemu4")) && ok;
    FrmQZMN2->btnB->click();
    FrmQZMN2->btnConfirm->click();
    FrmQZMN2->btnNextClick();
    FrmQZMN2->btnPreClick(); // shown again: fixed, with the right letters if wrong
    ok = save(FrmQZMN2, outDir, QStringLiteral("exam-kemu4-fixed")) && ok;
    FrmQZMN2->hide();
    FrmQZMN1->hide();
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // What the windows remember (the text size) stays in a folder of its own.
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    QApplication app(argc, argv);
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: screenshot OUTDIR BANK [SUBJECT_FOUR_BANK]\n");
        return 2;
    }
    const QString outDir = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QString bank = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
    QDir().mkpath(outDir);

    // The program works on a copy of the bank in a folder of its own.
    QTemporaryDir work;
    QFile::copy(bank, QDir(work.path()).filePath(QStringLiteral("drv2013.db")));
    const QString four = QDir(work.path()).filePath(QStringLiteral("kemu4.db"));
    if (argc == 4)
        QFile::copy(QFileInfo(QString::fromLocal8Bit(argv[3])).absoluteFilePath(), four);
    QDir::setCurrent(work.path());

    applySkin();
    SilentVoice voice;
    installSpeaker(&voice);
    createWindows();
    FrmMain->show();
    bool ok = save(FrmMain, outDir, QStringLiteral("main"));
    FrmMain->ShowQuestion(QStringLiteral("2"), QStringLiteral("2"));
    ok = save(FrmMain, outDir, QStringLiteral("main-question2")) && ok;
    // Question 1 right, 2 wrong, 3 right, back on 2: the marks and the frame.
    FrmMain->SelectCardCell(QStringLiteral("1"));
    for (int n = 1; n <= 3; ++n) {
        FrmMain->SelectCardCell(QString::number(n));
        answerPracticeQuestion(n != 2);
    }
    FrmMain->SelectCardCell(QStringLiteral("2"));
    ok = saveWithGrey(FrmMain, outDir, QStringLiteral("main-marks")) && ok;
    // The timed advance's count beside the delay list, at its widest.
    FrmMain->cbAutoNext->setCurrentIndex(23);
    ok = save(FrmMain, outDir, QStringLiteral("main-autonext")) && ok;
    FrmMain->cbAutoNext->setCurrentIndex(0);
    FrmMain->resize(1280, 860);
    ok = save(FrmMain, outDir, QStringLiteral("main-large")) && ok;
    ok = saveLargestText(outDir) && ok;
    // The dialogs, shown without their modal loop for the picture.
    const std::pair<QWidget *, const char *> dialogs[] = { { FrmZJLX, "zjlx" }, { FrmZXLX, "zxlx" },
        { FrmCTLX, "ctlx" }, { FrmAbout, "about" }, { FrmImportPic, "importpic" } };
    for (const auto &[dialog, name] : dialogs) {
        dialog->show();
        ok = save(dialog, outDir, QLatin1String(name)) && ok;
        dialog->hide();
    }
    ok = saveExamWindows(outDir) && ok;
    ok = saveProgressAndSearch(outDir) && ok;
    if (argc == 4)
        ok = saveSubjectFour(outDir, four) && ok;
    destroyWindows();
    ok = saveWithoutBank(outDir) && ok;
    installSpeaker(nullptr);
    return ok ? 0 : 1;
}

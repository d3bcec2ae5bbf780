// The practice session whose memory the benchmark reports: run in a child
// process of its own, on the real windows, with the real message boxes.
#include "children.h"
#include "clicks.h"

#include "app/application.h"
#include "windows/exam/QZMNFrm2.h"
#include "windows/exam/SubmitFrm.h"
#include "windows/main/MainFrm.h"
#include "windows/scope/ZJLXFrm.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <cstdio>
#include <malloc.h>
#include <random>

namespace {

// From this process image's status: VmHWM is its peak resident set
// (getrusage's figure would include the benchmark's own, inherited through
// fork and exec).
long statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// The peak; the file-backed pages among the resident ones now (fonts and
// libraries mapped from disk, shared and clean); the heap memory in use.
void reportMemory(const char *when)
{
    const struct mallinfo2 heap = mallinfo2();
    std::printf(
        "%s %ld %ld %zu\n", when, statusKb("VmHWM"), statusKb("RssFile"), heap.uordblks / 1024);
    std::fflush(stdout);
}

// Answers whatever modal window comes up as a user would: the chapter dialog
// with "顺序练习", the submit confirmation with "确认提交", a message box
// with OK. Error boxes are counted.
class ModalAnswerer : public QObject
{
public:
    ModalAnswerer()
    {
        connect(&m_timer, &QTimer::timeout, this, &ModalAnswerer::answer);
        m_timer.start(0);
    }
    int errors = 0;

private:
    void answer()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (modal == FrmZJLX) {
            click(FrmZJLX->sbtnSXLX);
        } else if (modal == FrmSubmit) {
            click(FrmSubmit->btnSubmit);
        } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            if (box->icon() == QMessageBox::Critical)
                ++errors;
            box->accept();
        }
    }
    QTimer m_timer;
};

QPushButton *answerButton(QPushButton *choice, QPushButton *trueFalse)
{
    return choice->isVisibleTo(choice->window()) ? choice : trueFalse;
}

void paint()
{
    QCoreApplication::processEvents();
}

// 10,000 moves in five practice modes with an answer after every tenth, then
// 10 exams, every question answered and handed in after the confirmation.
// Returns whether every move and answer was made.
bool practiceSession(std::mt19937 &rng)
{
    int moves = 0;
    int answers = 0;
    auto practise = [&](int count, auto move) {
        for (int i = 0; i < count; ++i) {
            move();
            ++moves;
            if (moves % 10 == 0) {
                click(answerButton(FrmMain->btnA, FrmMain->btnCorrect));
                ++answers;
            }
            paint();
        }
    };
    click(FrmMain->sbtnSXLX);
    practise(4000, [] { click(FrmMain->btnNext); });
    practise(1000, [] { click(FrmMain->btnPre); });
    click(FrmMain->sbtnSJLX);
    practise(2000, [] { click(FrmMain->btnNext); });
    click(FrmMain->sbtnZJLX);
    practise(2000, [] { click(FrmMain->btnNext); });
    click(FrmMain->sbtnSXLX);
    practise(1000, [&] {
        FrmMain->SelectCardCell(QString::number(std::uniform_int_distribution(1, 902)(rng)));
    });

    for (int exam = 0; exam < 10; ++exam) {
        FrmQZMN2->show();
        paint();
        for (int q = 0; q < 100; ++q) {
            click(answerButton(FrmQZMN2->btnB, FrmQZMN2->btnWrong));
            click(FrmQZMN2->btnNext);
            paint();
        }
        click(FrmQZMN2->btnSubmit);
        paint();
    }
    return moves == 10000 && answers == 1000;
}

} // namespace

int sessionChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    applySkin();
    createWindows();
    FrmMain->show();
    paint();
    reportMemory("startup");

    ModalAnswerer answerer;
    std::mt19937 rng(42);
    // The same session once more: what it adds is what a session costs once
    // every window, font and picture size has been met.
    const bool complete = practiceSession(rng);
    reportMemory("session");
    const bool again = practiceSession(rng);
    reportMemory("again");
    std::printf("errors %d\n", answerer.errors);
    std::fflush(stdout);
    destroyWindows();
    return complete && again ? 0 : 1;
}

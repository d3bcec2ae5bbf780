// The practice session whose memory the benchmark reports: run in a child
// process of its own, on the real windows, with the real message boxes.
#include "children.h"
#include "clicks.h"

#include "app/MainFrm.h"
#include "app/application.h"
#include "exam/QZMNFrm2.h"
#include "exam/SubmitFrm.h"
#include "scope/ZJLXFrm.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <cstdio>
#include <random>

namespace {

// The peak resident set of this process image. (getrusage's figure would
// include the benchmark's own, inherited through fork and exec.)
long peakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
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

} // namespace

int sessionChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    applySkin();
    createWindows();
    FrmMain->show();
    paint();
    std::printf("startup %ld\n", peakResidentKb());
    std::fflush(stdout);

    ModalAnswerer answerer;
    std::mt19937 rng(42);
    int moves = 0;
    int answers = 0;
    // 10,000 moves in five practice modes, an answer after every tenth.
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

    // 10 exams, every question answered, handed in after the confirmation.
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

    std::printf("session %ld\n", peakResidentKb());
    std::printf("errors %d\n", answerer.errors);
    std::fflush(stdout);
    destroyWindows();
    return moves == 10000 && answers == 1000 ? 0 : 1;
}

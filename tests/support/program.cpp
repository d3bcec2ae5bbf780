/*
 * Drives the program's windows for the suites: it starts and ends them, reads the current cell of
 * an answer card and answers questions on the practice (main) or exam window. The skin is applied
 * only on the first start in a process, while the windows are created on each start and destroyed
 * on each stop.
 */
#include "program.h"

#include "app/application.h"
#include "platform/stringgrid.h"
#include "windows/exam/ExamCard.h"
#include "windows/exam/QZMNFrm2.h"
#include "windows/main/MainFrm.h"
#include "windows/main/PracticeCard.h"

#include <QLabel>
#include <QApplication>
#include <QTimer>

void startProgram()
{
    static bool skinned = false;
    if (!skinned) {
        applySkin();
        skinned = true;
    }
    createWindows();
    FrmMain->show();
}

void whenModal(QWidget *window, std::function<void()> body)
{
    // A zero-interval timer owned by window checks on every event-loop pass, so body runs inside
    // window's exec() once it is the active modal widget; after one run the timer stops and
    // deletes itself.
    auto *poll = new QTimer(window);
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout, window, [=] {
        if (QApplication::activeModalWidget() != window)
            return;
        poll->stop();
        poll->deleteLater();
        body();
    });
    poll->start();
}

void stopProgram()
{
    destroyWindows();
}

QString currentCardText(QWidget *window)
{
    auto *grid = window->findChild<StringGrid *>(QStringLiteral("sg"));
    return grid ? grid->currentText() : QString();
}

int currentPosition(QWidget *window)
{
    auto *grid = window->findChild<StringGrid *>(QStringLiteral("sg"));
    // Cells count from 1 along rows: row() 2 and col() 3 on a card of 10 columns give 2 × 10 + 3 +
    // 1 = 24; the result is 0 when the window has no card.
    return grid ? grid->row() * grid->colCount() + grid->col() + 1 : 0;
}

QString wrongAnswerTo(const QString &right)
{
    if (right.size() > 1 && right.at(0).isLetter() && right.at(0).unicode() < 128)
        return right.chopped(1);
    if (right == QStringLiteral("对"))
        return QStringLiteral("错");
    if (right == QStringLiteral("错"))
        return QStringLiteral("对");
    return right == QLatin1String("A") ? QStringLiteral("B") : QStringLiteral("A");
}

QuestionScreen questionScreen(const QString &name)
{
    if (name == QLatin1String("exam")) {
        FrmQZMN2->show();
        return { FrmQZMN2, FrmQZMN2->sg, FrmQZMN2->imgTest, FrmQZMN2->lblAnswer, FrmQZMN2->btnNext,
            FrmQZMN2->btnSpeak, FrmQZMN2->cbAutoSpeak };
    }
    return { FrmMain, FrmMain->sg, FrmMain->imgTest, FrmMain->lblAnswer, FrmMain->btnNext,
        FrmMain->btnSpeak, FrmMain->cbAutoSpeak };
}

void answerOn(const QuestionScreen &screen, bool right)
{
    const QString correct = screen.correctAnswer->text();
    const QString given = right ? correct : wrongAnswerTo(correct);
    if (screen.window == FrmQZMN2)
        answerButton(FrmQZMN2, given)->click();
    else
        answerButton(FrmMain, given)->click();
}

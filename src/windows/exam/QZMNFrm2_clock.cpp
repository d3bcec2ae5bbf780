// The end of an exam: the countdown, handing in after the confirmation and
// the score.
#include "windows/exam/QZMNFrm2.h"

#include "core/examrules.h"
#include "platform/messages.h"
#include "windows/exam/ExamCard.h"
#include "windows/exam/SubmitFrm.h"
#include "windows/forms.h"

#include <QLabel>
#include <QTimer>

void TFrmQZMN2::tmTimeoutTimer()
{
    lblTimeout->setText(countdownStep(lblTimeout->text()));
    if (lblTimeout->text() != QLatin1String(kTimeUp))
        return;
    tmTimeout->stop();
    // Time is up while the confirmation is open: it closes as if the exam
    // were to go on, and the paper is scored here, once.
    FrmSubmit->withdraw();
    ScoreExam();
}

void TFrmQZMN2::btnSubmitClick()
{
    if (FrmSubmit->ask() == 1)
        ScoreExam();
}

void TFrmQZMN2::ScoreExam()
{
    tmTimeout->stop();
    const int score = sg->score();
    showMessage(examResultText(score, examPassed(score, sg->passMark(), sg->paperSize())));
    close();
}

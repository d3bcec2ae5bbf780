// The end of an exam: the countdown, handing in after the confirmation and
// the score.
#include "exam/QZMNFrm2.h"

#include "app/application.h"
#include "exam/SubmitFrm.h"
#include "exam/examrules.h"
#include "platform/guard.h"
#include "platform/messages.h"
#include "platform/stringgrid.h"

#include <QLabel>
#include <QTimer>

void TFrmQZMN2::tmTimeoutTimer()
{
    guarded([this] {
        lblTimeout->setText(countdownStep(lblTimeout->text()));
        if (lblTimeout->text() != QLatin1String(kTimeUp))
            return;
        tmTimeout->stop();
        // Time is up while the confirmation is open: it closes as if the exam
        // were to go on, and the paper is scored here, once.
        FrmSubmit->withdraw();
        ScoreExam();
    });
}

void TFrmQZMN2::btnSubmitClick()
{
    guarded([this] {
        if (FrmSubmit->ask() == 1)
            ScoreExam();
    });
}

void TFrmQZMN2::ScoreExam()
{
    tmTimeout->stop();
    QStringList cells;
    for (int col = 0; col < sg->colCount(); ++col)
        for (int row = 0; row < sg->rowCount(); ++row)
            cells << sg->cell(col, row);
    showMessage(examResultText(examScore(cells)));
    close();
}

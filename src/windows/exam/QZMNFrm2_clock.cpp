// The end of an exam: the countdown, handing in after the confirmation and
// the score.
#include "windows/exam/QZMNFrm2.h"

#include "bank/recordstore.h"
#include "core/examrules.h"
#include "core/recordtrust.h"
#include "platform/messages.h"
#include "windows/exam/ExamCard.h"
#include "windows/exam/SubmitFrm.h"
#include "windows/forms.h"
#include "windows/history/recordnotice.h"

#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <exception>
#include <utility>

void TFrmQZMN2::tmTimeoutTimer()
{
    lblTimeout->setText(countdownStep(lblTimeout->text()));
    if (lblTimeout->text() != QLatin1String(kTimeUp))
        return;
    tmTimeout->stop();
    // Time is up while the confirmation or the close box's question is
    // open: it closes as if the exam were to go on, and the paper is scored
    // here, once.
    FrmSubmit->withdraw();
    withdrawQuestion();
    ScoreExam();
}

void TFrmQZMN2::btnSubmitClick()
{
    if (FrmSubmit->ask(unansweredText(sg->unansweredPositions())) == 1)
        ScoreExam();
}

void TFrmQZMN2::ScoreExam()
{
    tmTimeout->stop();
    // Only the paper of an exam that started is recorded, and once.
    const bool started = std::exchange(m_underWay, false);
    const int score = sg->score();
    const bool passed = examPassed(score, sg->passMark(), sg->paperSize());
    // The exam is in the record before its result shows. A record the bank
    // refuses is reported after the result, and the exam ends all the same.
    std::exception_ptr failure;
    try {
        if (started) {
            tellRecordRefusal();
            storeExam(examResult(score, passed));
        }
    } catch (...) {
        failure = std::current_exception();
    }
    showMessage(examResultText(score, passed));
    close();
    if (failure)
        std::rethrow_exception(failure);
}

ExamResult TFrmQZMN2::examResult(int score, bool passed) const
{
    ExamResult result;
    result.startedAt = m_startedAt;
    const int left = std::max(0, countdownSeconds(lblTimeout->text()));
    result.secondsUsed = std::max(0, m_minutes * 60 - left);
    result.score = score;
    result.passMark = sg->passMark();
    result.passed = passed;
    result.minutes = m_minutes;
    result.paper = sg->paperQuestions();
    for (const ExamResult::Question &q : result.paper)
        result.points += q.points;
    return result;
}

// The exam's keys, the same as in practice: each stands for a button of the
// window and does what a click on it does, as long as that button is shown.
#include "windows/exam/QZMNFrm2.h"

#include "platform/answerkeyfilter.h"
#include "windows/exam/ExamCard.h"

#include <QKeyEvent>
#include <QPushButton>

void TFrmQZMN2::connectKeys()
{
    new AnswerKeyFilter(
        this, sg, { btnA, btnB, btnC, btnD, btnCorrect, btnWrong, btnNext, btnPre, btnConfirm });
}

void TFrmQZMN2::keyPressEvent(QKeyEvent *event)
{
    // Escape would close the window and end the exam without a score; only
    // the close box does that.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

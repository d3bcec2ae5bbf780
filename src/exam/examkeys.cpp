// The exam's keys: each stands for a button of the window and does what a
// click on it does, as long as that button is shown.
#include "exam/QZMNFrm2.h"

#include "exam/examrules.h"
#include "platform/stringgrid.h"

#include <QKeyEvent>
#include <QPushButton>

bool TFrmQZMN2::handleExamKey(QKeyEvent *event, QObject *receiver)
{
    const bool cardHasFocus = receiver == sg || sg->hasFocus();
    QList<QPushButton *> candidates;
    switch (examKeyCommand(event->key(), event->modifiers(), cardHasFocus)) {
    case ExamKey::None:
        return false;
    case ExamKey::Answer1:
        candidates = { btnA, btnCorrect };
        break;
    case ExamKey::Answer2:
        candidates = { btnB, btnWrong };
        break;
    case ExamKey::Answer3:
        candidates = { btnC };
        break;
    case ExamKey::Answer4:
        candidates = { btnD };
        break;
    case ExamKey::Previous:
        candidates = { btnPre };
        break;
    case ExamKey::Next:
        candidates = { btnNext };
        break;
    }
    // A fixed question has its answer buttons hidden: its keys do nothing.
    for (QPushButton *button : candidates) {
        if (button->isVisibleTo(this) && button->isEnabled()) {
            button->click();
            break;
        }
    }
    return true;
}

bool TFrmQZMN2::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress
        && handleExamKey(static_cast<QKeyEvent *>(event), watched))
        return true;
    return QDialog::eventFilter(watched, event);
}

void TFrmQZMN2::keyPressEvent(QKeyEvent *event)
{
    if (handleExamKey(event, this))
        return;
    // Escape would close the window and end the exam without a score; only
    // the close box does that.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

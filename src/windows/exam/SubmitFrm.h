#pragma once

#include <QDialog>

class PictureBox;
class QLabel;
class QPushButton;

// The confirmation of "交卷": "确认提交" hands the paper in, "继续考试" goes
// back to the exam, whose countdown runs on meanwhile. There is no close
// box: the two buttons are the way out.
class TFrmSubmit : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmSubmit(QWidget *parent = nullptr);

    PictureBox *Image1 = nullptr;
    QPushButton *btnSubmit = nullptr;
    QPushButton *btnGOON = nullptr;
    // Under the buttons: the questions not yet answered (unansweredText).
    QLabel *lblUnanswered = nullptr;

    // 1 after "确认提交", 0 after "继续考试" or any other way out.
    int isSubmit = 0;

    // Shows the confirmation modally, centred on the screen, with isSubmit
    // reset to 0 first and unanswered under the buttons (its whole text also
    // as the tool tip, should it not fit two lines); returns isSubmit once it
    // has closed.
    int ask(const QString &unanswered = QString());
    // Closes an open confirmation as "继续考试" would (the time is up).
    void withdraw();

    void btnSubmitClick();
    void btnGOONClick();
};

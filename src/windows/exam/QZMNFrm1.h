#pragma once

#include <QDialog>

class PictureBox;
class QLabel;
class QPushButton;

// The exam notice: the rules of the examination hall in one picture, and
// "确定", which starts an exam in the exam window on top of the notice.
// It opens maximised; the picture's box keeps its distances from the sides,
// and the button keeps its place over the picture's right-hand panel, 70
// right of and 35 below the window's centre. What
// follows the bank lies on the picture in labels, filled at every showing:
// the subject in the banner (lblTitle) and in the examinee's facts
// (lblSubject), and the exam's time, questions and pass mark (lblRules).
class TFrmQZMN1 : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmQZMN1(QWidget *parent = nullptr);

    PictureBox *Image1 = nullptr;
    QLabel *lblTitle = nullptr;
    QLabel *lblSubject = nullptr;
    QLabel *lblRules = nullptr;
    QPushButton *btnOK = nullptr;

    // Shows the notice modally and maximised; returns when it is closed.
    void execMaximised();
    // The labels for the open bank: its subject, its rules and the paper
    // they give on its questions. A bank that cannot be counted keeps the
    // described texts (the exam's start reports it).
    void showRules();

    void FormResize();
    void btnOKClick();

protected:
    // Every event that may come with a new size or frame lays the window
    // out again: under a window manager the size of a newly maximised window
    // can arrive with its move, after a resize event that still told the
    // old size.
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Places everything for the window's size and frame as they are now,
    // whatever sizes earlier events told: the picture's box, the labels on
    // the centred picture, and btnOK (FormResize).
    void layOut();
    // The labels at their places on the centred picture.
    void placeLabels();
};

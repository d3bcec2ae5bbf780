#pragma once

#include <QDialog>

class AnchorLayout;
class PictureBox;
class QPushButton;

// The exam notice: the rules of the examination hall in one picture, and
// "确定", which starts an exam in the exam window on top of the notice.
// It opens maximised; the button keeps its place over the picture's
// right-hand panel, 70 right of and 35 below the window's centre.
class TFrmQZMN1 : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmQZMN1(QWidget *parent = nullptr);
    ~TFrmQZMN1() override;

    PictureBox *Image1 = nullptr;
    QPushButton *btnOK = nullptr;

    // Shows the notice modally and maximised; returns when it is closed.
    void execMaximised();

    void FormResize();
    void btnOKClick();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    AnchorLayout *m_anchors = nullptr;
};

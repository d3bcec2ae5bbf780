#pragma once

#include "platform/answerkeys.h"

#include <QObject>
#include <functional>

class QAbstractButton;
class QWidget;

// Lets the keyboard press a window's answer and navigation buttons. It sees
// key presses before the focused control does, while its window is the one
// the user works in, and clicks the button that a key stands for when that
// button is visible: a key does exactly what its button does.
class AnswerKeyFilter : public QObject
{
    Q_OBJECT
public:
    using ButtonFor = std::function<QAbstractButton *(KeyCommand)>;

    // A window's answer and navigation buttons. A choice or multiple-answer
    // question shows A-D; otherwise the true/false pair stands first and
    // second. Enter presses "确定" while it is shown.
    struct Buttons
    {
        QAbstractButton *a, *b, *c, *d;
        QAbstractButton *correct, *wrong;
        QAbstractButton *next, *previous;
        QAbstractButton *confirm;
    };

    AnswerKeyFilter(QWidget *window, QWidget *card, ButtonFor buttonFor);
    AnswerKeyFilter(QWidget *window, QWidget *card, const Buttons &buttons);
    ~AnswerKeyFilter() override;

    // Whether the card, while it has the focus, keeps the keys it moves with
    // (Page Up / Page Down, Left / Right) for itself; by default it always
    // does. Otherwise they are the window's "上一题" / "下一题".
    void setCardKeepsKeys(std::function<bool()> keeps) { m_cardKeepsKeys = std::move(keeps); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    QWidget *m_card;
    ButtonFor m_buttonFor;
    std::function<bool()> m_cardKeepsKeys;
};

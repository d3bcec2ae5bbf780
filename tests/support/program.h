#pragma once

#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class PictureBox;
class QCheckBox;
class QLabel;
class StringGrid;
class TFrmMain;

// Starts the program as main() does (skin, every window, the main window
// shown) in the current directory, and ends it again.
void startProgram();
void stopProgram();

// Runs body once window is the modal window on top, i.e. inside its exec().
void whenModal(QWidget *window, std::function<void()> body);

// A control of a window by its objectName; fails the test when absent.
template <class T> T *control(QWidget *window, const char *name)
{
    return window->findChild<T *>(QLatin1String(name));
}

// The text of the current cell of a window's answer card.
QString currentCardText(QWidget *window);

// The position of the current cell of a window's answer card.
int currentPosition(QWidget *window);

// The answer button of a practice or exam screen that gives this answer.
template <class Screen> QPushButton *answerButton(Screen *screen, const QString &answer)
{
    if (answer == QLatin1String("A"))
        return screen->btnA;
    if (answer == QLatin1String("B"))
        return screen->btnB;
    if (answer == QLatin1String("C"))
        return screen->btnC;
    if (answer == QLatin1String("D"))
        return screen->btnD;
    return answer == QStringLiteral("对") ? screen->btnCorrect : screen->btnWrong;
}

// The names of the answer buttons a screen shows.
template <class Screen> QStringList visibleAnswerButtons(Screen *screen)
{
    QStringList names;
    for (QPushButton *b : { screen->btnA, screen->btnB, screen->btnC, screen->btnD,
             screen->btnCorrect, screen->btnWrong })
        if (b->isVisibleTo(screen))
            names << b->objectName();
    return names;
}

// The two screens that show questions, by name: "practice" (the main window)
// or "exam" (the exam window, shown without its modal loop: an exam starts).
struct QuestionScreen
{
    QWidget *window;
    StringGrid *card;
    PictureBox *picture;
    QLabel *correctAnswer;
    QPushButton *next;
    QPushButton *speak;
    QCheckBox *autoSpeak;
};
QuestionScreen questionScreen(const QString &name);
// Answers the question on a screen with its buttons, right or wrong.
void answerOn(const QuestionScreen &screen, bool right);

// Another answer of the same kind: "B" for "A", "A" for the other letters,
// "错" for "对" and "对" for "错"; for several letters, all but the last (a
// partly right answer: "AB" for "ABD").
QString wrongAnswerTo(const QString &right);

// Gives an answer with a screen's buttons, as a user would: for a
// multiple-answer question (its "确定" shown) by pressing or releasing each
// letter's toggle until the letters of answer are pressed, then "确定";
// otherwise by the one button of the answer.
template <class Screen> void giveAnswer(Screen *screen, const QString &answer)
{
    if (!screen->btnConfirm->isVisibleTo(screen)) {
        answerButton(screen, answer)->click();
        return;
    }
    for (const QString letter : { "A", "B", "C", "D" }) {
        QPushButton *toggle = answerButton(screen, letter);
        if (toggle->isChecked() != answer.contains(letter))
            toggle->click();
    }
    screen->btnConfirm->click();
}

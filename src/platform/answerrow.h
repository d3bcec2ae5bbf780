#pragma once

#include <QList>
#include <QString>

class QAbstractButton;
class QLabel;
class QWidget;

// What the answer rows of the practice and the exam screen share: the set of
// answer buttons that fits a question's kind, the toggles of a
// multiple-answer question, and room for a long answer beside its icons.
struct AnswerButtons
{
    QAbstractButton *a, *b, *c, *d;
    QAbstractButton *correct, *wrong;
    QAbstractButton *confirm; // "确定", for multiple-answer questions only

    enum class Kind { Choice, TrueFalse, Multiple };

    // Shows the buttons of a kind and hides the others. For a multiple-answer
    // question A-D become toggles, pressed as the letters of the stored
    // answer, and "确定" shows, usable once a letter is pressed; for the other
    // kinds they are plain buttons again.
    // A choice question with fewer than four options (options: 2 or 3)
    // shows only its letters; the others stay hidden, and so do their keys.
    void show(Kind kind, const QString &storedAnswer, int options = 4) const;
    // Hides every answer button, "确定" included.
    void hideAll() const;
    // Whether A-D are toggles now (a multiple-answer question is shown).
    bool toggling() const;
    // The letters of the pressed toggles, in ascending order ("ABD").
    QString pressedLetters() const;
    // Once per window: a pressed toggle looks pressed beyond doubt (white on
    // the highlight colour), and "确定" is usable exactly while one is.
    void prepare(QWidget *context) const;

private:
    QList<QAbstractButton *> letters() const { return { a, b, c, d }; }
};

// Sizes an answer label to its text, never narrower than designed, and
// keeps the icons beside it: an answer that ends short of the icons (a
// letter, 对, 错) leaves label and icons as designed; a longer one ("ABCD")
// widens the label and moves the icons just right of it.
void fitAnswerLabel(QLabel *label, int designedWidth, const QList<QWidget *> &icons, int iconX);

/*
 * Drives the shared answer buttons: show() picks the visible set and toggle mode for a kind,
 * pressedLetters() reads the toggles back as letters, prepare() keeps "确定" in step with them, and
 * fitAnswerLabel() makes room for long answers.
 */
#include "platform/answerrow.h"

#include <QAbstractButton>
#include <QLabel>

void AnswerButtons::show(Kind kind, const QString &storedAnswer, int options) const
{
    // True for Choice and Multiple; only a true/false question uses the pair instead of A-D.
    const bool letters4 = kind != Kind::TrueFalse;
    const bool multiple = kind == Kind::Multiple;
    static const QString kLetters = QStringLiteral("ABCD");
    const QList<QAbstractButton *> buttons = letters();
    for (int i = 0; i < buttons.size(); ++i) {
        QAbstractButton *button = buttons.at(i);
        // Released first: a button that stops being a toggle keeps no state.
        button->setChecked(false);
        button->setCheckable(multiple);
        if (multiple)
            button->setChecked(storedAnswer.contains(kLetters.at(i)));
        // Example: a Choice with options 3 shows A-C and hides D; Multiple always shows all four;
        // TrueFalse none.
        button->setVisible(letters4 && (kind != Kind::Choice || i < options));
    }
    correct->setVisible(!letters4);
    wrong->setVisible(!letters4);
    confirm->setVisible(multiple);
    // For a kind that is not Multiple no letter is checkable, so pressedLetters() is empty and
    // "确定" ends up disabled.
    confirm->setEnabled(!pressedLetters().isEmpty());
}

void AnswerButtons::hideAll() const
{
    for (QAbstractButton *button : { a, b, c, d, correct, wrong, confirm })
        button->hide();
}

bool AnswerButtons::toggling() const
{
    // Only a is read: show() gives all four letters the same checkability.
    return a->isCheckable();
}

QString AnswerButtons::pressedLetters() const
{
    static const QString kLetters = QStringLiteral("ABCD");
    QString pressed;
    const QList<QAbstractButton *> buttons = letters();
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons.at(i)->isCheckable() && buttons.at(i)->isChecked())
            pressed += kLetters.at(i);
    return pressed;
}

void AnswerButtons::prepare(QWidget *context) const
{
    // The lambdas hold a copy of the pointers, not this struct; the connections end when context
    // is destroyed.
    const AnswerButtons self = *this;
    for (QAbstractButton *button : letters()) {
        // Only the pressed state is restyled; otherwise the button keeps the
        // window's style.
        button->setStyleSheet(QStringLiteral(
            "QPushButton:checked { color: white; background-color: palette(highlight);"
            " border: 1px solid palette(dark); border-radius: 3px; }"));
        QObject::connect(button, &QAbstractButton::toggled, context,
            [self] { self.confirm->setEnabled(!self.pressedLetters().isEmpty()); });
    }
}

void fitAnswerLabel(QLabel *label, int designedWidth, const QList<QWidget *> &icons, int iconX)
{
    // An answer that ends short of the icons changes nothing of the design.
    const int textWidth = label->fontMetrics().horizontalAdvance(label->text());
    // Example: label at x 10, iconX 60, designed 40; a 30-pixel text fits; an 80-pixel text widens
    // the label to 82 and moves the icons to 94.
    const bool fits = label->x() + textWidth < iconX && textWidth <= designedWidth;
    label->resize(fits ? designedWidth : std::max(designedWidth, textWidth + 2), label->height());
    const int x = fits ? iconX : std::max(iconX, label->x() + textWidth + 4);
    for (QWidget *icon : icons)
        icon->move(x, icon->y());
}

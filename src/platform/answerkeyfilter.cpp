#include "platform/answerkeyfilter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>

AnswerKeyFilter::AnswerKeyFilter(QWidget *window, QWidget *card, ButtonFor buttonFor)
    : QObject(window)
    , m_window(window)
    , m_card(card)
    , m_buttonFor(std::move(buttonFor))
{
    qApp->installEventFilter(this);
}

AnswerKeyFilter::AnswerKeyFilter(QWidget *window, QWidget *card, const Buttons &buttons)
    : AnswerKeyFilter(window, card, [window, buttons](KeyCommand command) -> QAbstractButton * {
        const bool choice = buttons.a->isVisibleTo(window);
        switch (command) {
        case KeyCommand::Answer1:
            return choice ? buttons.a : buttons.correct;
        case KeyCommand::Answer2:
            return choice ? buttons.b : buttons.wrong;
        case KeyCommand::Answer3:
            return choice ? buttons.c : nullptr;
        case KeyCommand::Answer4:
            return choice ? buttons.d : nullptr;
        case KeyCommand::Confirm:
            return buttons.confirm;
        case KeyCommand::Next:
            return buttons.next;
        case KeyCommand::Previous:
            return buttons.previous;
        case KeyCommand::None:
            break;
        }
        return nullptr;
    })
{ }

AnswerKeyFilter::~AnswerKeyFilter()
{
    qApp->removeEventFilter(this);
}

bool AnswerKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto *target = static_cast<QWidget *>(watched);
    if (target->window() != m_window || !m_window->isVisible())
        return false;
    // While a modal window is open over this one, its keys are its own.
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal != m_window)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // A key goes to the control that has the focus: the card's keys are the
    // ones sent to the card.
    const bool onCard = (target == m_card || m_card->isAncestorOf(target))
        && (!m_cardKeepsKeys || m_cardKeepsKeys());
    const KeyCommand command = keyCommand(key->key(), key->modifiers(), onCard);
    if (command == KeyCommand::None)
        return false;
    QAbstractButton *button = m_buttonFor(command);
    if (!button || !button->isVisibleTo(m_window))
        return false;
    // A shown button that cannot be pressed yet ("确定" before a letter is
    // chosen) keeps its key, which then does nothing, as a click would.
    if (button->isEnabled())
        button->click();
    return true;
}

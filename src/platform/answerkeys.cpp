/*
 * Maps a key and its modifiers to the command it stands for on an answer screen: letters and
 * digits name the same answer, and the navigation keys give nothing while the answer card has the
 * focus.
 */
#include "platform/answerkeys.h"

KeyCommand keyCommand(int key, Qt::KeyboardModifiers modifiers, bool cardHasFocus)
{
    // Shortcuts with Ctrl or Alt belong to someone else.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return KeyCommand::None;
    // Shift is not in the mask, so Shift+A still gives Answer1, and keypad digits still count.
    switch (key) {
    case Qt::Key_A:
    case Qt::Key_1:
        return KeyCommand::Answer1;
    case Qt::Key_B:
    case Qt::Key_2:
        return KeyCommand::Answer2;
    case Qt::Key_C:
    case Qt::Key_3:
        return KeyCommand::Answer3;
    case Qt::Key_D:
    case Qt::Key_4:
        return KeyCommand::Answer4;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KeyCommand::Confirm;
    case Qt::Key_PageDown:
    case Qt::Key_Right:
        // Example: Right with the card focused gives None, so the key stays the card's; without
        // the focus it gives Next.
        return cardHasFocus ? KeyCommand::None : KeyCommand::Next;
    case Qt::Key_PageUp:
    case Qt::Key_Left:
        return cardHasFocus ? KeyCommand::None : KeyCommand::Previous;
    default:
        return KeyCommand::None;
    }
}

#pragma once

#include <Qt>

// What a key does on a screen with answer buttons: the first to fourth
// answer button (A-D or 1-4; a true/false question's two buttons are the
// first and second), "确定" of a multiple-answer question (Enter), or the
// next or previous question (Page Down / Page Up and Right / Left, unless the
// answer card has the focus: it moves its own selection with them).
enum class KeyCommand { None, Answer1, Answer2, Answer3, Answer4, Confirm, Next, Previous };

KeyCommand keyCommand(int key, Qt::KeyboardModifiers modifiers, bool cardHasFocus);

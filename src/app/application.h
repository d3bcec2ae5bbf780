#pragma once

#include "windows/forms.h"

// The program: its windows, each created once, hidden, by createWindows() in
// a fixed order and reached through the program-wide references of
// windows/forms.h. main() is: QApplication, createWindows(), show FrmMain,
// exec().

// Creates every window once, hidden: the main window first, then the exam,
// picture import, picture viewer, the three scope dialogs, the exam notice,
// the submit confirmation, the About window and the bank switch.
void createWindows();

// Destroys them again (tests create a fresh set for each case).
void destroyWindows();

// Application-wide look: style, palette, fonts. Called once by main() and by
// tests before createWindows().
void applySkin();

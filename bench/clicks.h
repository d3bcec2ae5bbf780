#pragma once

class QAbstractButton;

// A left click on a button as the window system delivers it: press and
// release sent through the application to the button, which emits clicked().
void click(QAbstractButton *button);

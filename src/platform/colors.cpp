#include "platform/colors.h"

#include <QPalette>
#include <QWidget>

// Sets the three roles that labels, buttons and entries draw text in, on a copy of the widget's
// palette.
void setTextColor(QWidget *widget, const QColor &color)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::ButtonText, color);
    p.setColor(QPalette::Text, color);
    widget->setPalette(p);
}

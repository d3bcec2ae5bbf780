#pragma once

#include <QLabel>

// A label that reports a click, for the labels that are links. It looks
// like any other label: no underline, no pointer change.
class ClickLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

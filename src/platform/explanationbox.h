#pragma once

#include <QScrollArea>

class QLabel;

// The explanation of a question's answer: plain text on a pale ground,
// wrapped to the box's width. A box lower than its text scrolls (wheel or
// scroll bar), so the whole text stays within reach; it takes no focus, so
// the keys stay the window's.
class ExplanationBox : public QScrollArea
{
    Q_OBJECT
public:
    explicit ExplanationBox(QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);

    // The height that shows the whole text at this width, frame included.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    // The least height worth giving it: three lines of its text (or the
    // whole text, when that is shorter).
    int leastHeight(int width) const;
    // Whether every line of the text can be brought into view: the text is
    // laid out whole and the scroll bar reaches its end.
    bool wholeTextReachable() const;

private:
    QLabel *m_text;
};

#pragma once

#include <QObject>
#include <QString>

class QAbstractButton;
class QCheckBox;

// The read-aloud controls of a screen that shows questions, alike on the
// practice and the exam screen: the button "朗读" (key R) reads the question
// on screen, the box "自动朗读" reads each new question as it comes. The box
// is one setting for both screens, remembered between runs ("speech/autoRead").
// While the speaker has no voice both are disabled, their tool tip saying why.
class ReadAloud : public QObject
{
    Q_OBJECT
public:
    // Takes the window's two controls; lives as long as the button.
    ReadAloud(QAbstractButton *speak, QCheckBox *autoRead);

    // A question has come on screen: what was being read stops, and with
    // "自动朗读" ticked the new question is read.
    void questionShown(const QString &readingText);
    // Reads the question on screen ("朗读").
    void speak();
    // Ticks or unticks "自动朗读" for both screens.
    void setAutoRead(bool on);
    // Stops reading (the screen goes away).
    void stop();

private:
    void showAvailability();
    void showAutoRead();

    QAbstractButton *m_speak;
    QCheckBox *m_autoRead;
    QString m_text;
};

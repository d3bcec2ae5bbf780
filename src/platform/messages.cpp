#include "platform/messages.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>

namespace {

MessageRoutine &routine()
{
    static MessageRoutine current;
    return current;
}

// Wide enough that a window manager shows the whole title: the title in a
// bold face somewhat larger than the program's, and room for the title
// bar's icon and buttons.
int widthForTitle(const QString &title)
{
    constexpr int kTitleBarRoom = 160;
    QFont font = QApplication::font();
    font.setBold(true);
    if (font.pixelSize() > 0)
        font.setPixelSize(font.pixelSize() * 5 / 4);
    else
        font.setPointSizeF(font.pointSizeF() * 1.25);
    return QFontMetrics(font).horizontalAdvance(title) + kTitleBarRoom;
}

QuestionRoutine &questionRoutine()
{
    static QuestionRoutine current;
    return current;
}

// The question box on screen, if any.
QPointer<QMessageBox> &openQuestion()
{
    static QPointer<QMessageBox> box;
    return box;
}

// The boxes carry the program's name, which names the bank's subject.
QString &boxTitle()
{
    static QString title = QStringLiteral("驾校科目一理论模拟考试系统");
    return title;
}

// Boxes belong to the window the user is working in.
QWidget *boxParent()
{
    QWidget *parent = QApplication::activeModalWidget();
    return parent ? parent : QApplication::activeWindow();
}

void makeRoomForTitle(QMessageBox &box)
{
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout())) {
        grid->addItem(
            new QSpacerItem(widthForTitle(boxTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
            grid->rowCount(), 0, 1, grid->columnCount());
    }
}

void showBox(MessageKind kind, const QString &text)
{
    // The program's texts break lines with carriage returns.
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // The program's own messages (a score, a count) are plain boxes with an
    // OK button; an error carries the error sign.
    QMessageBox box(kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
        boxTitle(), shown, QMessageBox::Ok, boxParent());
    // No picture on the button either: the style would give OK a tick.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    makeRoomForTitle(box);
    box.exec();
}

void show(MessageKind kind, const QString &text)
{
    if (routine())
        routine()(kind, text);
    else
        showBox(kind, text);
}

} // namespace

void showErrorBox(const QString &text)
{
    show(MessageKind::Error, text);
}

void showMessage(const QString &text)
{
    show(MessageKind::Information, text);
}

void setBoxTitle(const QString &title)
{
    boxTitle() = title;
}

QString currentBoxTitle()
{
    return boxTitle();
}

void setMessageRoutine(MessageRoutine newRoutine)
{
    routine() = std::move(newRoutine);
}

bool askQuestion(const QString &text, const QString &yes, const QString &no)
{
    if (questionRoutine())
        return questionRoutine()(text);
    QMessageBox box(QMessageBox::Question, boxTitle(), text, QMessageBox::NoButton, boxParent());
    QPushButton *yesButton = box.addButton(yes, QMessageBox::AcceptRole);
    QPushButton *noButton = box.addButton(no, QMessageBox::RejectRole);
    box.setDefaultButton(noButton);
    box.setEscapeButton(noButton);
    makeRoomForTitle(box);
    openQuestion() = &box;
    box.exec();
    openQuestion() = nullptr;
    return box.clickedButton() == yesButton;
}

void withdrawQuestion()
{
    if (openQuestion())
        openQuestion()->reject();
}

void setQuestionRoutine(QuestionRoutine newRoutine)
{
    questionRoutine() = std::move(newRoutine);
}

#include "platform/messages.h"

#include <QApplication>
#include <QMessageBox>

namespace {

MessageRoutine &routine()
{
    static MessageRoutine current;
    return current;
}

void showBox(MessageKind kind, const QString &text)
{
    // Boxes belong to the window the user is working in.
    QWidget *parent = QApplication::activeModalWidget();
    if (!parent)
        parent = QApplication::activeWindow();
    // The boxes carry the program's name; window titles stay as designed.
    const QString title = QStringLiteral("驾校科目一理论模拟考试系统");
    // The program's texts break lines with carriage returns.
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (kind == MessageKind::Error)
        QMessageBox::critical(parent, title, shown);
    else
        QMessageBox::information(parent, title, shown);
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

void setMessageRoutine(MessageRoutine newRoutine)
{
    routine() = std::move(newRoutine);
}

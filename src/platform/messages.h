#pragma once

#include <QString>
#include <functional>

class QWidget;

// Where the program's boxes go. The program shows them as modal QMessageBoxes;
// a test may swap the routine to record them instead.
enum class MessageKind { Error, Information };

using MessageRoutine = std::function<void(MessageKind, const QString &text)>;

void showErrorBox(const QString &text);
void showMessage(const QString &text);

// The title every box carries: the program's name for the bank in use,
// "驾校科目一理论模拟考试系统" until a bank names another subject.
void setBoxTitle(const QString &title);
QString currentBoxTitle();

// Replaces the routine; an empty function restores the QMessageBox one.
void setMessageRoutine(MessageRoutine routine);

// A question with two answers, as a modal box: true when the user chose yes.
// no is the default button and Escape's; a box closed otherwise, or
// withdrawn, answers no as well.
bool askQuestion(const QString &text, const QString &yes, const QString &no);
// Closes a question box that is open, as no would (the exam's time is up).
void withdrawQuestion();

// Where questions go; a test may answer them itself. An empty function
// restores the QMessageBox one.
using QuestionRoutine = std::function<bool(const QString &text)>;
void setQuestionRoutine(QuestionRoutine routine);

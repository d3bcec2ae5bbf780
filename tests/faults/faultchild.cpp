// faultchild: the program's windows driven from the command line, so that the
// fault tests can kill them, starve their writes or run two at once. It
// starts as main() does in the current directory (the bank's folder), prints
// "ready", waits for "go" on its input, acts, and reports on its output:
//
//   faultchild answer <first> <step> <count> [paced|human]
//       practice answers to questions first, first+step, ... with
//       "答错自动设为错题" ticked, every third one wrong and every fifth
//       question also put in the book with "设为错题". Before each click
//       "clicking <id>" (paced: then waits for "click"; human: pauses 20 ms
//       first, as the quickest of users), after the handler has returned
//       "done <id> <answer> right|wrong", and "marked <id>" after "设为错题".
//   faultchild write <answer|mark|mode|exam-answer|import> [fsize]
//       one write of the program; with fsize, files may not grow past 4 KB
//       from "go" on (a full disk). Prints the card cell afterwards.
//   faultchild import
//       started as with --import-pictures, presses "开始导入" on "go".
//   faultchild placeholder
//       on "go" answers whatever the main window shows with "B", as it
//       stands after start-up, and prints the card cell and the answer label.
//   faultchild browse
//       on "go" presses "下一题", prints "question " and the first line of
//       the question label, answers "A" and prints the card cell.
//
// With --as-nobody as the last argument, a child started by root runs as the
// user nobody, for whom folder permissions hold. With --hold-bank before it,
// the child takes the bank's lock as main() does, and ends at once ("held
// elsewhere", status 1) when another program holds it.
//
// Every box the program shows is printed as "box error|message|question
// <text>", with line breaks as "\n"; a question is answered no.
#include "program.h"

#include "app/application.h"
#include "app/holdbank.h"
#include "platform/guard.h"
#include "platform/messages.h"
#include "platform/questionlabel.h"
#include "platform/stringgrid.h"
#include "windows/exam/ExamCard.h"
#include "windows/exam/QZMNFrm2.h"
#include "windows/import/ImportPicFrm.h"
#include "windows/main/MainFrm.h"
#include "windows/main/PracticeCard.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <QToolButton>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <grp.h>
#include <iostream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {

void say(const QString &line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

// Line breaks (the program's are carriage returns) as "\n": one report, one line.
QString oneLine(const QString &text)
{
    QString line = text;
    return line.replace(QLatin1String("\r\n"), QLatin1String("\\n"))
        .replace(QLatin1Char('\r'), QLatin1String("\\n"))
        .replace(QLatin1Char('\n'), QLatin1String("\\n"));
}

void printBoxes()
{
    setMessageRoutine([](MessageKind kind, const QString &text) {
        say(QStringLiteral("box ") + (kind == MessageKind::Error ? "error " : "message ")
            + oneLine(text));
    });
    // A question is printed and answered no.
    setQuestionRoutine([](const QString &text) {
        say(QStringLiteral("box question ") + oneLine(text));
        return false;
    });
}

void waitFor(const std::string &word)
{
    std::string line;
    while (std::getline(std::cin, line) && line != word) { }
}

void waitForGo()
{
    say(QStringLiteral("ready"));
    waitFor("go");
}

enum class Pace { Free, Paced, Human };

int answerMode(int first, int step, int count, Pace pace)
{
    FrmMain->cbAutoSetWrong->setChecked(true);
    waitForGo();
    for (int i = 0; i < count; ++i) {
        const int id = first + i * step;
        guarded([id] { FrmMain->SelectCardCell(QString::number(id)); });
        const QString right = FrmMain->lblAnswer->text();
        const QString answer = i % 3 == 2 ? wrongAnswerTo(right) : right;
        if (pace == Pace::Human)
            QThread::msleep(20);
        say(QStringLiteral("clicking %1").arg(id));
        if (pace == Pace::Paced)
            waitFor("click");
        answerButton(FrmMain, answer)->click();
        const QString cell = FrmMain->sg->currentText();
        if (FrmMain->lblUserAnswer->text() == answer)
            say(QStringLiteral("done %1 %2 %3")
                    .arg(id)
                    .arg(answer, cell.contains(QChar(0x221A)) ? "right" : "wrong"));
        if (i % 5 == 4) {
            FrmMain->btnSaveWrong->click();
            say(QStringLiteral("marked %1").arg(id));
        }
    }
    return 0;
}

void limitFileSize()
{
    // A write past the limit then fails with EFBIG instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit { 4096, 4096 };
    setrlimit(RLIMIT_FSIZE, &limit);
}

int writeMode(const QString &what, bool fullDisk)
{
    // Something to clear for "mode": question 1 answered before the fault.
    FrmMain->btnA->click();
    if (what == QLatin1String("exam-answer"))
        FrmQZMN2->show();
    waitForGo();
    if (fullDisk)
        limitFileSize();
    if (what == QLatin1String("answer")) {
        FrmMain->btnNext->click();
        FrmMain->btnA->click();
        say(QStringLiteral("cell ") + oneLine(FrmMain->sg->currentText()));
    } else if (what == QLatin1String("mark")) {
        FrmMain->btnSaveWrong->click();
    } else if (what == QLatin1String("mode")) {
        FrmMain->sbtnSXLX->click();
    } else if (what == QLatin1String("import")) {
        FrmImportPic->btnImport->click();
    } else if (what == QLatin1String("exam-answer")) {
        const bool choice = FrmQZMN2->btnA->isVisibleTo(FrmQZMN2);
        (choice ? FrmQZMN2->btnA : FrmQZMN2->btnCorrect)->click();
        say(QStringLiteral("cell ") + oneLine(FrmQZMN2->sg->currentText()));
    } else {
        return 2;
    }
    return 0;
}

int placeholderMode()
{
    waitForGo();
    FrmMain->btnB->click();
    say(QStringLiteral("cell ") + oneLine(FrmMain->sg->currentText()));
    say(QStringLiteral("label ") + FrmMain->lblUserAnswer->text());
    return 0;
}

int browseMode()
{
    waitForGo();
    FrmMain->btnNext->click();
    say(QStringLiteral("question ")
        + FrmMain->lblQuestion->text().section(QLatin1Char('\r'), 0, 0));
    FrmMain->btnA->click();
    say(QStringLiteral("cell ") + oneLine(FrmMain->sg->currentText()));
    return 0;
}

int importMode()
{
    FrmImportPic->show();
    QCoreApplication::processEvents();
    waitForGo();
    FrmImportPic->btnImport->click();
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[argc - 1], "--as-nobody") == 0) {
        --argc;
        constexpr uid_t kNobody = 65534;
        if (getuid() == 0
            && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
            std::perror("faultchild: cannot become nobody");
            return 3;
        }
    }
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    printBoxes();
    if (args.removeAll(QStringLiteral("--hold-bank")) && !holdBank()) {
        say(QStringLiteral("held elsewhere"));
        return 1;
    }
    applySkin();
    createWindows();
    // The import window stands in for the main window, as main() does it.
    if (args.value(0) != QLatin1String("import")) {
        FrmMain->show();
        QCoreApplication::processEvents();
    }

    int status = 2;
    if (args.value(0) == QLatin1String("import"))
        status = importMode();
    else if (args.value(0) == QLatin1String("answer") && args.size() >= 4)
        status = answerMode(args[1].toInt(), args[2].toInt(), args[3].toInt(),
            args.value(4) == QLatin1String("paced")       ? Pace::Paced
                : args.value(4) == QLatin1String("human") ? Pace::Human
                                                          : Pace::Free);
    else if (args.value(0) == QLatin1String("browse"))
        status = browseMode();
    else if (args.value(0) == QLatin1String("placeholder"))
        status = placeholderMode();
    else if (args.value(0) == QLatin1String("write") && args.size() >= 2)
        status = writeMode(args[1], args.value(2) == QLatin1String("fsize"));
    else
        std::fprintf(stderr, "faultchild: unknown command\n");

    destroyWindows();
    return status;
}

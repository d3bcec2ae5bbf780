// The scope dialogs driven from the main window's side buttons, on a small
// bank and on the real-world bank.
#include "app/application.h"
#include "core/cardtext.h"
#include "platform/questionlabel.h"
#include "platform/stringgrid.h"
#include "program.h"
#include "testbank.h"
#include "windows/main/MainFrm.h"
#include "windows/main/PracticeCard.h"
#include "windows/scope/CTLXFrm.h"
#include "windows/scope/ZJLXFrm.h"
#include "windows/scope/ZXLXFrm.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <functional>

namespace {

// Pairs a scope dialog with the main window's side button that opens it.
struct Scope
{
    ScopeDialog *dialog = nullptr;
    QToolButton *sideButton = nullptr;
};

// Reads the program's global windows, so it is only valid after startProgram; any name other than
// ZJLX or ZXLX, CTLX included, gives the wrong-question dialog.
Scope scope(const QString &name)
{
    if (name == "ZJLX")
        return { FrmZJLX, FrmMain->sbtnZJLX };
    if (name == "ZXLX")
        return { FrmZXLX, FrmMain->sbtnZXLX };
    return { FrmCTLX, FrmMain->sbtnCTLX };
}

// Clicks the side button; inDialog runs while the dialog is shown modally.
// A dialog still open afterwards is closed, so that a failed check inside
// cannot leave the test waiting.
void withDialog(const Scope &s, const std::function<void()> &inDialog)
{
    // Set by the timer callback, and read only after click() returns, so the check sees what held
    // while the dialog was up.
    bool shown = false;
    // A zero-delay timer cannot fire before the side button's click starts the dialog's modal
    // loop, so the callback runs inside that loop; s.dialog as context object drops the call if
    // the dialog is destroyed first.
    QTimer::singleShot(0, s.dialog, [&] {
        // The guard runs even when a failed QVERIFY inside inDialog returns early from the lambda,
        // so the modal loop always ends and click() returns.
        const auto close = qScopeGuard([&] {
            if (s.dialog->isVisible())
                s.dialog->reject();
        });
        shown = s.dialog->isVisible() && QApplication::activeModalWidget() == s.dialog;
        inDialog();
    });
    // Blocks until the dialog is accepted or rejected.
    s.sideButton->click();
    QVERIFY2(shown, "the dialog was not shown modally");
    // Whichever button inDialog pressed, or the guard's reject, the dialog must be hidden by now.
    QVERIFY(!s.dialog->isVisible());
}

// Picks a radio button (0: none) and presses a dialog button.
void choose(const Scope &s, int radio, bool shuffled)
{
    // With radio 0 the dialog's preselected button stays as it is, which is how CTLX, a dialog
    // without radio buttons, is driven.
    withDialog(s, [&] {
        if (radio > 0) {
            auto *r = control<QRadioButton>(s.dialog, qPrintable(QString("rbtn%1").arg(radio)));
            QVERIFY(r);
            r->click();
        }
        // sbtnSJLX starts the shuffled practice and sbtnSXLX the in-order one.
        control<QToolButton>(s.dialog, shuffled ? "sbtnSJLX" : "sbtnSXLX")->click();
    });
}

// Two parallel lists: numbers[i] and ids[i] come from the same cell.
struct Card
{
    QStringList numbers;
    QStringList ids;
};

// The numbered cells of the practice card, in row order.
Card card()
{
    Card c;
    StringGrid *sg = FrmMain->sg;
    // StringGrid::cell takes the column first; cells are read row by row, left to right, so the
    // lists follow the card's reading order.
    for (int row = 0; row < sg->rowCount(); ++row)
        for (int col = 0; col < sg->colCount(); ++col) {
            const QString text = sg->cell(col, row);
            // Blank padding cells after the last question are skipped, so the count equals the
            // scope's size.
            if (isBlankCell(text))
                continue;
            const CellRef ref = readCell(text);
            c.numbers << ref.number;
            c.ids << ref.id;
        }
    return c;
}

// Every cell, blanks included, so whole cards can be compared before and after a dialog.
QStringList allCells()
{
    QStringList cells;
    StringGrid *sg = FrmMain->sg;
    for (int row = 0; row < sg->rowCount(); ++row)
        for (int col = 0; col < sg->colCount(); ++col)
            cells << sg->cell(col, row);
    return cells;
}

// For example 3 gives "1", "2", "3"; zero gives an empty list.
QStringList numbersUpTo(int n)
{
    QStringList numbers;
    for (int i = 1; i <= n; ++i)
        numbers << QString::number(i);
    return numbers;
}

// The ids an id statement selects, ascending.
QStringList bankIds(const QString &bank, const QString &idStatement)
{
    // The statement is wrapped as a subquery ordered by id, and SQLite's group_concat joins the
    // ids with commas.
    const QString joined
        = bankValue(bank, "select group_concat(id) from (" + idStatement + " order by id)")
              .toString();
    // No rows gives an empty string, mapped to an empty list rather than a list holding one empty
    // entry.
    return joined.isEmpty() ? QStringList() : joined.split(',');
}

int storedAnswers(const QString &bank)
{
    // ifnull and trim make NULL and blank-only answers count as not answered.
    return bankValue(bank, "select count(*) from tb_test where trim(ifnull(userAnswer,''))<>''")
        .toInt();
}

// A bank in dir: the small one, or a copy of the real one; both with a
// wrong-question book and some stored answers. Empty when the real bank is absent.
QString prepareBank(const BankDir &dir, const QString &which, bool withBook = true)
{
    // On the small bank of 80 rows the book gets ids 3, 10, 17, … 73, that is 11 questions, and
    // ids 1 to 5 start with answer B, so five answers are stored before any scope is chosen.
    QString bank;
    if (which == "real")
        bank = copyRealBank(dir.path());
    else
        bank = createBank(dir.path(), sampleRows(80));
    // Returned before the updates, so callers can skip on an empty path.
    if (bank.isEmpty())
        return bank;
    if (withBook)
        bankExec(bank, "update tb_test set easyWrong='Y' where id % 7 = 3");
    bankExec(bank, "update tb_test set userAnswer='B' where id <= 5");
    return bank;
}

QAbstractButton *visibleAnswerButton()
{
    // Choice questions show btnA, true/false questions show btnCorrect; isVisibleTo answers
    // relative to the window even while it is not on screen, and the cast gives both arms one
    // type.
    return FrmMain->btnA->isVisibleTo(FrmMain) ? static_cast<QAbstractButton *>(FrmMain->btnA)
                                               : FrmMain->btnCorrect;
}

} // namespace

class TestScopeDialogs : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void dialogLook_data();
    void dialogLook();
    void chooseScope_data();
    void chooseScope();
    void reopeningKeepsTheChoice_data();
    void reopeningKeepsTheChoice();
    void emptyWrongBook_data();
    void emptyWrongBook();
    void practiceLeftAsItWas_data();
    void practiceLeftAsItWas();
};

// Each case starts its own program, so the previous one is stopped after every case.
void TestScopeDialogs::cleanup()
{
    stopProgram();
}

void TestScopeDialogs::dialogLook_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");
    // Each entry is split at its first '=', the rest being the expected caption.
    QTest::addColumn<QStringList>("captions"); // objectName=caption

    // The same size as minimum and maximum means the dialog cannot be resized.
    QTest::newRow("chapter") << "ZJLX"
                             << "章节练习" << QSize(321, 237)
                             << QStringList { "rbtn1=一、道路交通安全法律、法规和规章(337题)",
                                    "rbtn2=二、交通信号(269题)",
                                    "rbtn3=三、安全行车、文明驾驶基础知识(187题)",
                                    "rbtn4=四、机动车驾驶操作相关基础知识(109题)" };
    QTest::newRow("special kind") << "ZXLX"
                                  << "专项练习" << QSize(331, 198)
                                  << QStringList { "rbtn1=一、文字题(450题)",
                                         "rbtn2=二、图片题(452题)", "rbtn3=三、选择题(547题)",
                                         "rbtn4=四、判断题(355题)" };
    QTest::newRow("wrong questions")
        << "CTLX"
        << "错题练习" << QSize(306, 249)
        << QStringList { "Label5=答对的试题从将会从错题练习中自动去除！", "Label1=错练习试题组成：",
               "Label2=1、练习中手工设为错题的试题。",
               "Label3=2、软件自动记录练习过程中答错的试题。",
               "Label4=3、软件自动记录模拟考试中答错的试题。" };
}

void TestScopeDialogs::dialogLook()
{
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QSize, size);
    QFETCH(QStringList, captions);
    BankDir dir;
    createBank(dir.path(), sampleRows(20));
    startProgram();
    ScopeDialog *dialog = scope(name).dialog;

    QCOMPARE(dialog->objectName(), "Frm" + name);
    QCOMPARE(dialog->windowTitle(), title);
    QVERIFY(dialog->isHidden());
    QCOMPARE(dialog->minimumSize(), size);
    QCOMPARE(dialog->maximumSize(), size);
    QVERIFY(!(dialog->windowFlags() & Qt::WindowCloseButtonHint));
    for (const QString &entry : captions) {
        const QString control = entry.section('=', 0, 0);
        auto *widget = dialog->findChild<QWidget *>(control);
        QVERIFY2(widget, qPrintable(control));
        const QString text = qobject_cast<QLabel *>(widget)
            ? qobject_cast<QLabel *>(widget)->text()
            : qobject_cast<QAbstractButton *>(widget)->text();
        QCOMPARE(text, entry.section('=', 1));
        QVERIFY2(dialog->rect().contains(widget->geometry()), qPrintable(control));
    }
    // Only the chapter and kind dialogs have rbtn1; for CTLX this check is skipped.
    if (auto *first = dialog->findChild<QRadioButton *>("rbtn1"))
        QVERIFY(first->isChecked());
    // These fields stay empty until a practice has been chosen from the dialog.
    QCOMPARE(dialog->TestType, QString());
    QCOMPARE(dialog->SQL, QString());
    QCOMPARE(dialog->rowCount, QString());
    for (const char *button : { "sbtnSXLX", "sbtnSJLX" })
        QCOMPARE(control<QToolButton>(dialog, button)->size(), QSize(95, 32));
    QCOMPARE(dialog->sbtnSXLX->text(), QString("顺序练习"));
    QCOMPARE(dialog->sbtnSJLX->text(), QString("随机练习"));
    QVERIFY(dialog->sbtnSXLX->x() < dialog->sbtnSJLX->x());
}

void TestScopeDialogs::chooseScope_data()
{
    QTest::addColumn<QString>("bank");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("radio");
    QTest::addColumn<bool>("shuffled");
    // Compared character for character with the dialog's SQL, so the spaces in these statements
    // matter.
    QTest::addColumn<QString>("idStatement"); // the bank-order form
    QTest::addColumn<QString>("mode");

    struct Choice
    {
        const char *label;
        const char *name;
        int radio;
        const char *idStatement;
    };
    const Choice choices[] = {
        { "chapter 1", "ZJLX", 1, " select id from tb_test  where bigCategory = 1" },
        { "chapter 2", "ZJLX", 2, " select id from tb_test  where bigCategory = 2" },
        { "chapter 3", "ZJLX", 3, " select id from tb_test  where bigCategory = 3" },
        { "chapter 4", "ZJLX", 4, " select id from tb_test  where bigCategory = 4" },
        { "text questions", "ZXLX", 1, " select id from tb_test  where testCategory = 1 " },
        { "picture questions", "ZXLX", 2, " select id from tb_test  where testCategory = 2 " },
        { "choice questions", "ZXLX", 3, " select id from tb_test  where testType = 1 " },
        { "true/false questions", "ZXLX", 4, " select id from tb_test  where testType = 2 " },
        { "wrong-question book", "CTLX", 0, " select id from tb_test where easyWrong='Y' " },
    };
    const QMap<QString, QString> prefix { { "ZJLX", "章节练习-" }, { "ZXLX", "专项练习-" },
        { "CTLX", "错题练习-" } };
    // 2 banks × 9 choices × 2 orders gives 36 rows.
    for (const char *bank : { "small", "real" })
        for (const Choice &c : choices)
            for (bool shuffled : { false, true })
                QTest::addRow("%s bank, %s, %s", bank, c.label, shuffled ? "shuffled" : "in order")
                    << bank << c.name << c.radio << shuffled << c.idStatement
                    << prefix[c.name] + (shuffled ? "随机练习" : "顺序练习");
}

void TestScopeDialogs::chooseScope()
{
    QFETCH(QString, bank);
    QFETCH(QString, name);
    QFETCH(int, radio);
    QFETCH(bool, shuffled);
    QFETCH(QString, idStatement);
    QFETCH(QString, mode);
    BankDir dir;
    const QString path = prepareBank(dir, bank);
    if (path.isEmpty())
        QSKIP("the real-world bank is not beside the project");
    // The expected ids come from the bank itself, so the real bank's counts need not be written
    // here.
    const QStringList expected = bankIds(path, idStatement);
    QVERIFY(!expected.isEmpty());
    MessageLog log;
    startProgram();
    const Scope s = scope(name);

    choose(s, radio, shuffled);

    QVERIFY(log.errors.isEmpty());
    QCOMPARE(s.dialog->result(), int(QDialog::Accepted));
    QCOMPARE(FrmMain->modeText(), mode);
    const QString count = QString::number(expected.size());
    QCOMPARE(s.dialog->rowCount, count);
    // For 11 book questions shuffled, the SQL expected is the statement plus " order by random()
    // limit 11".
    QCOMPARE(
        s.dialog->SQL, shuffled ? idStatement + " order by random() limit " + count : idStatement);

    // One numbered cell for each question of the scope.
    const Card c = card();
    QCOMPARE(FrmMain->sg->rowCount(), cardRowsFor(expected.size()));
    QCOMPARE(c.numbers, numbersUpTo(expected.size()));
    // A shuffled card must hold the same ids; with 10 or more ids an unchanged order has a chance
    // of 1 in 10! or less, so that check is kept to those sizes.
    if (shuffled) {
        QStringList sorted = c.ids;
        std::sort(sorted.begin(), sorted.end(),
            [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
        QCOMPARE(sorted, expected);
        if (expected.size() >= 10)
            QVERIFY(c.ids != expected);
    } else {
        QCOMPARE(c.ids, expected);
    }

    // The recorded answers are gone and the list's first question is shown.
    QCOMPARE(storedAnswers(path), 0);
    QCOMPARE(FrmMain->sg->currentIndex(), FrmMain->sg->model()->index(0, 0));
    const QString question
        = bankValue(path, "select question from tb_test where id=" + c.ids.first()).toString();
    // The label starts with number 1 and the prefix that precedes the question text.
    QVERIFY(FrmMain->lblQuestion->text().startsWith("1.(频率"));
    QVERIFY(FrmMain->lblQuestion->text().contains(question));
}

void TestScopeDialogs::reopeningKeepsTheChoice_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("condition");
    // The conditions match chooseScope's statements for radio 3, trailing space included.
    QTest::newRow("chapter") << "ZJLX"
                             << "where bigCategory = 3";
    QTest::newRow("special kind") << "ZXLX"
                                  << "where testType = 1 ";
}

void TestScopeDialogs::reopeningKeepsTheChoice()
{
    QFETCH(QString, name);
    QFETCH(QString, condition);
    BankDir dir;
    prepareBank(dir, "small");
    startProgram();
    const Scope s = scope(name);
    // A first, in-order choice of radio 3 sets what the reopened dialog must show.
    choose(s, 3, false);

    QStringList checked;
    withDialog(s, [&] {
        for (QRadioButton *r : s.dialog->findChildren<QRadioButton *>())
            if (r->isChecked())
                checked << r->objectName();
        s.dialog->sbtnSJLX->click();
    });

    QCOMPARE(checked, QStringList { "rbtn3" });
    // The shuffled statement is built from the kept radio button.
    QVERIFY2(s.dialog->SQL.contains(condition + " order by random()"), qPrintable(s.dialog->SQL));
}

void TestScopeDialogs::emptyWrongBook_data()
{
    QTest::addColumn<bool>("shuffled");
    QTest::addColumn<QString>("mode");
    QTest::newRow("in order") << false << "错题练习-顺序练习";
    QTest::newRow("shuffled") << true << "错题练习-随机练习";
}

void TestScopeDialogs::emptyWrongBook()
{
    QFETCH(bool, shuffled);
    QFETCH(QString, mode);
    BankDir dir;
    // No book is marked, so the wrong-question scope is empty.
    const QString path = prepareBank(dir, "small", false);
    MessageLog log;
    startProgram();
    // Selecting cell 5 puts a known question on screen to compare after the empty choice.
    FrmMain->SelectCardCell("5");
    const QString question = FrmMain->lblQuestion->text();

    choose(scope("CTLX"), 0, shuffled);

    QVERIFY(log.errors.isEmpty());
    QVERIFY(log.messages.isEmpty());
    // An empty scope is accepted without a message: the card shrinks to one row of 20 blank cells,
    // the question text stays, and stored answers are still cleared.
    QCOMPARE(FrmCTLX->rowCount, QString("0"));
    QCOMPARE(FrmMain->modeText(), mode);
    QCOMPARE(FrmMain->sg->rowCount(), 1);
    QCOMPARE(allCells(), QStringList(20, QString()));
    QCOMPARE(FrmMain->lblQuestion->text(), question);
    QCOMPARE(storedAnswers(path), 0);
}

void TestScopeDialogs::practiceLeftAsItWas_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("how");
    // 3 dialogs × 3 ways out gives 9 rows.
    for (const char *name : { "ZJLX", "ZXLX", "CTLX" })
        for (const char *how : { "Escape", "window close", "failing count" })
            QTest::addRow("%s, %s", name, how) << name << how;
}

// After a first choice the dialog's fields hold that scope: leaving the
// dialog without a button, or a count that fails, must not start it again.
void TestScopeDialogs::practiceLeftAsItWas()
{
    QFETCH(QString, name);
    QFETCH(QString, how);
    BankDir dir;
    const QString path = prepareBank(dir, "small");
    MessageLog log;
    startProgram();
    const Scope s = scope(name);
    // CTLX has no radio buttons; the others choose rbtn2.
    choose(s, name == "CTLX" ? 0 : 2, false);
    FrmMain->SelectCardCell("3");
    // The first choice cleared earlier answers, so this click leaves exactly one stored answer.
    visibleAnswerButton()->click();
    QCOMPARE(storedAnswers(path), 1);
    const QString mode = FrmMain->modeText();
    const QStringList cells = allCells();
    const QString current = FrmMain->sg->currentText();
    const QString question = FrmMain->lblQuestion->text();
    const QString rowCount = s.dialog->rowCount;

    // Renaming the table makes the dialog's count query fail; it is renamed back before the checks
    // below read tb_test.
    if (how == "failing count")
        bankExec(path, "alter table tb_test rename to tb_saved");
    withDialog(s, [&] {
        if (how == "Escape")
            QTest::keyClick(s.dialog, Qt::Key_Escape);
        else if (how == "window close")
            s.dialog->close();
        else
            s.dialog->sbtnSJLX->click();
    });
    if (how == "failing count")
        bankExec(path, "alter table tb_saved rename to tb_test");

    // Escape, the close event and a failed count all end in Rejected.
    QCOMPARE(s.dialog->result(), int(QDialog::Rejected));
    // Only the failed count logs an error, exactly one.
    QCOMPARE(log.errors.size(), how == "failing count" ? 1 : 0);
    QCOMPARE(FrmMain->modeText(), mode);
    QCOMPARE(allCells(), cells);
    QCOMPARE(FrmMain->sg->currentText(), current);
    QCOMPARE(FrmMain->lblQuestion->text(), question);
    QCOMPARE(storedAnswers(path), 1);
    // The dialog keeps the first choice's count instead of a new one.
    QCOMPARE(s.dialog->rowCount, rowCount);
}

QTEST_MAIN(TestScopeDialogs)
#include "tst_scopedialogs.moc"

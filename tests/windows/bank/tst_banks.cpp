// Banks of every shape through the program: empty, one question, 30, 99, the
// designed 902, 932, ids with gaps and a subject-four bank with its own rules.
// The whole-bank modes reach every question and nothing else, the captions
// count the bank, and the exam's paper, countdown and pass mark follow it.
#include "app/application.h"
#include "bank/bank.h"
#include "core/banklist.h"
#include "core/banklock.h"
#include "core/cardtext.h"
#include "core/examrules.h"
#include "core/randomdraw.h"
#include "files.h"
#include "platform/messages.h"
#include "platform/questionlabel.h"
#include "platform/stringgrid.h"
#include "program.h"
#include "testbank.h"
#include "windows/about/AboutFrm.h"
#include "windows/bank/QHTKFrm.h"
#include "windows/exam/ExamCard.h"
#include "windows/exam/QZMNFrm1.h"
#include "windows/exam/QZMNFrm2.h"
#include "windows/exam/SubmitFrm.h"
#include "windows/main/MainFrm.h"
#include "windows/main/PracticeCard.h"
#include "windows/scope/ZJLXFrm.h"
#include "windows/scope/ZXLXFrm.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// Writes the bank of a case into dir; returns the ids in bank order.
QStringList makeBank(const QString &bank, const QString &dir)
{
    QVector<QuestionRow> rows;
    if (bank == "one")
        rows = sampleRows(1);
    else if (bank == "30")
        rows = sampleRows(30);
    else if (bank == "99")
        rows = sampleRows(99);
    else if (bank == "902 as designed")
        rows = designedRows();
    else if (bank == "932")
        rows = sampleRows(932);
    else if (bank == "ids with gaps") {
        // 46 questions: ids 1 to 20, then 25 to 49, then 60.
        rows = sampleRows(46);
        for (int i = 20; i < rows.size(); ++i)
            rows[i].id = i < 45 ? i + 5 : 60;
        for (QuestionRow &row : rows)
            row.question = QString("第%1题：机动车在道路上行驶应当怎样？").arg(row.id);
    } else if (bank == "subject four")
        rows = subjectFourRows(60);
    const QString path = createBank(dir, rows);
    if (bank == "subject four")
        setBankInfo(path, subjectFourInfo());
    QStringList ids;
    for (const QuestionRow &row : rows)
        ids << QString::number(row.id);
    return ids;
}

// A case of the table: its bank made in a folder that is the current
// directory, and the program started on it with its messages recorded.
struct StartedOn
{
    explicit StartedOn(const QString &bank)
        : ids(makeBank(bank, dir.path()))
    {
        startProgram();
    }
    int questions() const { return int(ids.size()); }

    BankDir dir;
    MessageLog log;
    QStringList ids; // in bank order
};

void bankCases()
{
    QTest::addColumn<QString>("bank");
    for (const char *bank :
        { "empty", "one", "30", "99", "902 as designed", "932", "ids with gaps", "subject four" })
        QTest::newRow(bank) << QString(bank);
}

// The question on the practice screen: its display number and the number in
// its text ("第7题").
QString shownNumber()
{
    return FrmMain->lblQuestion->text().section('.', 0, 0);
}

QString shownId()
{
    const QString text = FrmMain->lblQuestion->text();
    const int at = int(text.indexOf(QStringLiteral("第")));
    return at < 0 ? QString() : text.mid(at + 1).section(QStringLiteral("题"), 0, 0);
}

// Clicks a side button whose dialog is then shown modally; runs inDialog
// inside and closes the dialog without a choice.
void inDialog(QToolButton *side, QDialog *dialog, const std::function<void()> &body)
{
    whenModal(dialog, [&] {
        body();
        dialog->reject();
    });
    side->click();
}

QString radioText(QWidget *dialog, const char *name)
{
    return control<QRadioButton>(dialog, name)->text();
}

int bankCount(const QString &condition)
{
    return bankValue(QStringLiteral("drv2013.db"), "select count(*) from tb_test " + condition)
        .toInt();
}

QString examCell(int position)
{
    return FrmQZMN2->sg->cellAt(position);
}

} // namespace

class TestBanks : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void wholeBankModes_data();
    void wholeBankModes();
    void randomReachesEveryQuestion_data();
    void randomReachesEveryQuestion();
    void captions_data();
    void captions();
    void exam_data();
    void exam();
    void subjectTexts_data();
    void subjectTexts();
    void switchBanks();
    void switchToNoBank();
    void switchToAHeldBank();
    void switchToABankLockedElsewhere();
    void controlCharactersStayOffScreen();
};

void TestBanks::cleanup()
{
    stopProgram();
    setBankFile(QString());
}

void TestBanks::wholeBankModes_data()
{
    bankCases();
}

void TestBanks::wholeBankModes()
{
    QFETCH(QString, bank);
    const StartedOn started(bank);
    const QStringList &ids = started.ids;
    const int n = started.questions();

    // One cell a question, the k-th cell the k-th question; plain numbers
    // where the ids are the positions.
    const PracticeCard *sg = FrmMain->sg;
    QCOMPARE(sg->rowCount(), cardRowsFor(n));
    QCOMPARE(sg->questionCount(), n);
    const bool plain = bank != "ids with gaps";
    for (int k = 1; k <= n; ++k) {
        const QString text = sg->cellAt(k);
        QCOMPARE(readCell(text).number, QString::number(k));
        QCOMPARE(readCell(text).id, ids.at(k - 1));
        QCOMPARE(text.contains(','), !plain);
    }
    QVERIFY(isBlankCell(sg->cellAt(n + 1)));

    // Sequential practice walks every question in bank order, then the
    // blank cell after the last (or, for a full last row, question 1 again).
    for (int k = 1; k <= n; ++k) {
        QCOMPARE(currentPosition(FrmMain), k);
        QCOMPARE(shownNumber(), QString::number(k));
        QCOMPARE(shownId(), ids.at(k - 1));
        FrmMain->btnNext->click();
    }
    const bool blankAfter = n % 20 != 0;
    QCOMPARE(currentPosition(FrmMain), blankAfter ? n + 1 : 1);
    if (blankAfter && n > 0) {
        QCOMPARE(shownNumber(), QString::number(n)); // the last question stays
        FrmMain->btnA->click(); // and answers nothing
        QCOMPARE(bankCount("where userAnswer<>''"), 0);
        FrmMain->btnNext->click();
        QCOMPARE(currentPosition(FrmMain), 1);
    }
    if (n > 0) {
        QCOMPARE(shownId(), ids.first());
        // An answer marks the cell in its own form and finds its question.
        FrmMain->SelectCardCell(QString::number(n));
        giveAnswer(FrmMain, FrmMain->lblAnswer->text());
        QCOMPARE(stored(started.dir.bankPath(), ids.last()), FrmMain->lblAnswer->text());
        QCOMPARE(readCell(sg->cellAt(n)).id, ids.last());
        QVERIFY(sg->cellAt(n).contains(kRightMark));
    } else {
        QCOMPARE(FrmMain->lblQuestion->text(), QString("题目"));
    }
    QVERIFY2(started.log.errors.isEmpty(), qPrintable(started.log.errors.join('\n')));
}

void TestBanks::randomReachesEveryQuestion_data()
{
    bankCases();
}

void TestBanks::randomReachesEveryQuestion()
{
    QFETCH(QString, bank);
    const StartedOn started(bank);
    const QStringList &ids = started.ids;
    const int n = started.questions();
    seedQuestionDraws(11);
    FrmMain->sbtnSJLX->click();
    QSet<int> reached;
    // Enough draws for every question of a small bank to come up.
    const int draws = n <= 100 ? 60 * n + 20 : 3 * n;
    for (int i = 0; i < draws && (n > 100 || reached.size() < std::max(n, 1)); ++i) {
        const int position = currentPosition(FrmMain);
        if (n > 0) {
            QVERIFY(position >= 1 && position <= n);
            QCOMPARE(shownNumber(), QString::number(position));
            QCOMPARE(shownId(), ids.at(position - 1));
        }
        reached.insert(position);
        (i % 2 ? FrmMain->btnPre : FrmMain->btnNext)->click();
    }
    if (n == 0)
        QCOMPARE(reached, QSet<int> { 1 });
    // Every question of a small bank comes up; of a large one, those past 902 too.
    else if (n <= 100)
        QCOMPARE(reached.size(), n);
    else
        QVERIFY(
            std::any_of(reached.begin(), reached.end(), [](int p) { return p > 902; }) || n <= 902);
    QVERIFY(started.log.errors.isEmpty());
}

void TestBanks::captions_data()
{
    bankCases();
}

void TestBanks::captions()
{
    QFETCH(QString, bank);
    const StartedOn started(bank);
    const int n = started.questions();
    const bool four = bank == "subject four";
    QCOMPARE(FrmMain->lblTiku->text(),
        four ? QString("【小车类（科目四）：60题（准驾车型：C1、C2、C3）】")
             : QString("【小车类（科目一）：%1题（准驾车型：C1、C2、C3、C4、C5）】").arg(n));
    QCOMPARE(FrmMain->windowTitle(),
        four ? QString("驾校科目四理论模拟考试系统 - Vestrel软件 - 题库：科目四")
             : QString("2013最新驾校科目一理论模拟考试系统 - Vestrel软件 - 题库：drv2013.db"));
    QVERIFY(FrmMain->lblTestType->x() > FrmMain->lblTiku->geometry().right());

    QStringList chapters;
    inDialog(FrmMain->sbtnZJLX, FrmZJLX, [&] {
        for (const char *name : { "rbtn1", "rbtn2", "rbtn3", "rbtn4" })
            chapters << radioText(FrmZJLX, name);
    });
    QStringList kinds;
    bool multipleOffered = false;
    inDialog(FrmMain->sbtnZXLX, FrmZXLX, [&] {
        for (const char *name : { "rbtn1", "rbtn2", "rbtn3", "rbtn4", "rbtn5" })
            kinds << radioText(FrmZXLX, name);
        multipleOffered = FrmZXLX->rbtn5->isVisibleTo(FrmZXLX);
        if (multipleOffered) {
            QVERIFY(FrmZXLX->rect().contains(FrmZXLX->rbtn5->geometry()));
            QVERIFY(FrmZXLX->rbtn5->geometry().bottom() < FrmZXLX->sbtnSXLX->y());
        }
    });
    if (bank == "902 as designed") {
        // Character for character the designed captions.
        QCOMPARE(chapters,
            QStringList({ "一、道路交通安全法律、法规和规章(337题)", "二、交通信号(269题)",
                "三、安全行车、文明驾驶基础知识(187题)",
                "四、机动车驾驶操作相关基础知识(109题)" }));
        QCOMPARE(kinds.mid(0, 4),
            QStringList({ "一、文字题(450题)", "二、图片题(452题)", "三、选择题(547题)",
                "四、判断题(355题)" }));
        QCOMPARE(FrmZXLX->size(), QSize(331, 198));
    }
    for (int c = 1; c <= 4; ++c)
        QVERIFY2(chapters.at(c - 1).endsWith(
                     QString("(%1题)").arg(bankCount(QString("where bigCategory=%1").arg(c)))),
            qPrintable(chapters.at(c - 1)));
    if (four)
        QCOMPARE(chapters.first(), QString("一、安全行车、文明驾驶常识(15题)"));
    const QStringList conditions { "where testCategory=1", "where testCategory=2",
        "where testType=1", "where testType=2", "where testType=3" };
    for (int k = 0; k < 5; ++k)
        QVERIFY2(kinds.at(k).endsWith(QString("(%1题)").arg(bankCount(conditions.at(k)))),
            qPrintable(kinds.at(k)));
    QCOMPARE(multipleOffered, four);
    QVERIFY(started.log.errors.isEmpty());
}

void TestBanks::exam_data()
{
    QTest::addColumn<QString>("bank");
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("passMark");
    QTest::addColumn<int>("points"); // a question's
    QTest::addColumn<QString>("rules"); // the notice's text
    const QString described = "考试时间：45分钟\n试题数量：100题\n合格标准：90分";
    auto shortened = [](int n, int mark) {
        return QString("考试时间：45分钟\n试题数量：%1题\n合格标准：%2分\n（题库不足，按90%计）")
            .arg(n)
            .arg(mark);
    };
    QTest::newRow("empty") << "empty" << 0 << 0 << 1 << shortened(0, 0);
    QTest::newRow("one") << "one" << 1 << 1 << 1 << shortened(1, 1);
    QTest::newRow("30") << "30" << 30 << 27 << 1 << shortened(30, 27);
    QTest::newRow("99") << "99" << 99 << 90 << 1 << shortened(99, 90);
    QTest::newRow("902 as designed") << "902 as designed" << 100 << 90 << 1 << described;
    QTest::newRow("932") << "932" << 100 << 90 << 1 << described;
    QTest::newRow("ids with gaps") << "ids with gaps" << 46 << 42 << 1 << shortened(46, 42);
    QTest::newRow("subject four: 90 passes, 88 fails")
        << "subject four" << 50 << 90 << 2
        << "考试时间：30分钟\n试题数量：50题，每题2分\n合格标准：90分";
}

// Two exams: the pass mark's worth of right answers passes, one question
// fewer fails.
void TestBanks::exam()
{
    QFETCH(QString, bank);
    QFETCH(int, paper);
    QFETCH(int, passMark);
    QFETCH(int, points);
    QFETCH(QString, rules);
    StartedOn started(bank);
    const QStringList &ids = started.ids;
    MessageLog &log = started.log;
    const bool four = bank == "subject four";

    FrmQZMN1->show();
    QCOMPARE(FrmQZMN1->lblRules->text(), rules);
    QCOMPARE(FrmQZMN1->lblSubject->text(), four ? QString("科目四") : QString("科目一"));
    FrmQZMN1->hide();

    const int needed = (passMark + points - 1) / points; // questions right
    for (const int right : { needed, needed - 1 }) {
        if (right < 0)
            continue;
        FrmQZMN2->show();
        FrmQZMN2->tmTimeout->setInterval(3600 * 1000);
        QCOMPARE(FrmQZMN2->lblTimeout->text(), four ? QString("30:00") : QString("45:00"));
        QCOMPARE(FrmQZMN2->windowTitle(),
            QString("驾驶理论考试系统【小车类 （%1）】").arg(four ? "科目四" : "科目一"));
        QCOMPARE(FrmQZMN2->sg->rowCount(), cardRowsFor(paper));
        QSet<QString> paperIds;
        for (int p = 1; p <= paper; ++p)
            paperIds.insert(readCell(examCell(p)).id);
        QCOMPARE(paperIds.size(), paper);
        QVERIFY(QSet<QString>(ids.begin(), ids.end()).contains(paperIds));
        QVERIFY(readCell(examCell(paper + 1)).isEmpty());
        if (four) {
            // The real mix: 20 true/false, 20 choice, then 10 multiple-answer questions.
            QCOMPARE(FrmQZMN2->sg->paperSize(), 50);
            for (int p = 1; p <= 50; ++p) {
                const QString testType
                    = stored(started.dir.bankPath(), readCell(examCell(p)).id, "testType");
                QCOMPARE(testType, QString(p <= 20 ? "2" : p <= 40 ? "1" : "3"));
            }
        }
        for (int p = 1; p <= right; ++p) {
            FrmQZMN2->SelectCardCell(QString::number(p));
            giveAnswer(FrmQZMN2, FrmQZMN2->lblAnswer->text());
        }
        log.clear();
        whenModal(FrmSubmit, [] { FrmSubmit->btnSubmit->click(); });
        FrmQZMN2->btnSubmit->click();
        const int score = right * points;
        const bool passed = paper > 0 && right == needed;
        QCOMPARE(log.messages, QStringList { examResultText(score, passed) });
        QVERIFY(log.errors.isEmpty());
    }
}

// The folder holds subject one's 30 questions (drv2013.db), subject four's 60
// (kemu4.db) and a file that is no bank; the list shows all three, the
// switch opens subject four and keeps the choice.
void TestBanks::subjectTexts_data()
{
    QTest::addColumn<QString>("bank");
    QTest::addColumn<QString>("switchTo"); // a bank case the program switches to, or none
    QTest::newRow("the designed bank") << "902 as designed"
                                       << "";
    QTest::newRow("subject four") << "subject four"
                                  << "";
    QTest::newRow("subject four, then the designed bank") << "subject four"
                                                          << "902 as designed";
    QTest::newRow("the designed bank, then subject four") << "902 as designed"
                                                          << "subject four";
}

// Every text that names the subject names the bank's: the main window's
// title and header, the exam notice and the exam window, the boxes (the
// exam's result, shown for real) and the About window. On the designed bank
// each is the designed text, character for character.
void TestBanks::subjectTexts()
{
    QFETCH(QString, bank);
    QFETCH(QString, switchTo);
    StartedOn started(bank);
    QString shownBank = bank;
    if (!switchTo.isEmpty()) {
        QTemporaryDir other;
        makeBank(switchTo, other.path());
        const QString path = QDir(started.dir.path()).filePath("other.db");
        QVERIFY(QFile::rename(QDir(other.path()).filePath("drv2013.db"), path));
        FrmMain->switchBank(path);
        QCOMPARE(BankFilePath(), path);
        shownBank = switchTo;
    }
    const bool four = shownBank == "subject four";
    const QString subject = four ? "科目四" : "科目一";
    const QString program
        = four ? "驾校科目四理论模拟考试系统" : "2013最新驾校科目一理论模拟考试系统";

    FrmQZMN1->show();
    const QString notice = FrmQZMN1->lblTitle->text();
    FrmQZMN1->hide();
    // An exam scored at once: its result box as the learner sees it.
    QString resultTitle, resultText;
    setMessageRoutine({});
    auto *poll = new QTimer(FrmQZMN2);
    connect(poll, &QTimer::timeout, FrmQZMN2, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        poll->stop();
        resultTitle = box->windowTitle();
        resultText = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    poll->start(0);
    FrmQZMN2->show();
    const QString examTitle = FrmQZMN2->windowTitle();
    FrmQZMN2->ScoreExam();
    delete poll;
    QString about;
    whenModal(FrmAbout, [&] {
        about = FrmAbout->lblProduct->text();
        FrmAbout->close();
    });
    FrmMain->sbtnAbout->click();

    QCOMPARE(FrmMain->Label2->text(), program);
    QVERIFY(FrmMain->windowTitle().startsWith(program + " - Vestrel软件 - 题库："));
    QCOMPARE(notice, "机动车驾驶人" + subject + "理论考试");
    QCOMPARE(examTitle, "驾驶理论考试系统【小车类 （" + subject + "）】");
    QVERIFY(resultText.contains("您本次考试得分:0"));
    QCOMPARE(resultTitle, "驾校" + subject + "理论模拟考试系统");
    QCOMPARE(currentBoxTitle(), resultTitle);
    QCOMPARE(about, program);
    QVERIFY(started.log.errors.isEmpty());
}

void TestBanks::switchBanks()
{
    BankDir dir;
    createBank(dir.path(), sampleRows(30));
    QTemporaryDir other;
    makeBank("subject four", other.path());
    const QString four = QDir(dir.path()).filePath("kemu4.db");
    QVERIFY(QFile::rename(QDir(other.path()).filePath("drv2013.db"), four));
    writeFile(QDir(dir.path()).filePath("notes.db"), "no bank here");
    MessageLog log;
    startProgram();
    FrmMain->btnA->click(); // an answer in the first bank

    QCOMPARE(FrmMain->sbtnBank->geometry(), QRect(0, 544, 110, 40));
    QCOMPARE(FrmMain->sbtnBank->text(), QString("切换题库"));
    QStringList items;
    QString current;
    bool noBankChosen = true;
    whenModal(FrmQHTK, [&] {
        for (int i = 0; i < FrmQHTK->lstBank->count(); ++i)
            items << FrmQHTK->lstBank->item(i)->text();
        current = FrmQHTK->lstBank->currentItem()->text();
        // The file that is no bank cannot be chosen.
        FrmQHTK->lstBank->setCurrentRow(2);
        FrmQHTK->btnOK->click();
        noBankChosen = FrmQHTK->isVisible();
        FrmQHTK->lstBank->setCurrentRow(1);
        FrmQHTK->btnOK->click();
    });
    FrmMain->sbtnBank->click();
    QCOMPARE(items,
        QStringList({ "科目一（30题）  drv2013.db（当前）", "科目四（60题）  kemu4.db",
            "notes.db（无法打开：file is not a database）" }));
    QCOMPARE(current, items.first());
    QVERIFY(noBankChosen);

    QCOMPARE(BankFilePath(), four);
    QCOMPARE(
        FrmMain->lblTiku->text(), QString("【小车类（科目四）：60题（准驾车型：C1、C2、C3）】"));
    QCOMPARE(
        FrmMain->windowTitle(), QString("驾校科目四理论模拟考试系统 - Vestrel软件 - 题库：科目四"));
    QCOMPARE(FrmMain->modeText(), QString("顺序练习"));
    QCOMPARE(FrmMain->sg->questionCount(), 60);
    QCOMPARE(currentPosition(FrmMain), 1);
    QVERIFY(FrmMain->lblQuestion->text().startsWith("1.(频率3)第1题"));
    // Practice, the dialogs and the exam work on the new bank.
    giveAnswer(FrmMain, FrmMain->lblAnswer->text());
    QCOMPARE(stored(four, 1), FrmMain->lblAnswer->text());
    FrmQZMN2->show();
    QCOMPARE(FrmQZMN2->lblTimeout->text(), QString("30:00"));
    QCOMPARE(FrmQZMN2->sg->paperSize(), 50);
    FrmQZMN2->hide();
    // The choice is kept for the next start in this folder.
    QCOMPARE(rememberedBank(dir.path()), four);
    QCOMPARE(QSettings().value("bank").toString(), four);
    QVERIFY(log.errors.isEmpty());
    // The switch took the new bank's lock, one program per bank.
    QCOMPARE(programBankLock().bank(), four);
    programBankLock().release();
}

void TestBanks::switchToNoBank()
{
    BankDir dir;
    createBank(dir.path(), sampleRows(30));
    writeFile(QDir(dir.path()).filePath("notes.db"), "no bank here");
    startProgram();
    const QString before = FrmMain->lblQuestion->text();
    for (const QString &file : { "notes.db", "absent.db" }) {
        QVERIFY_THROWS_EXCEPTION(std::exception, FrmMain->switchBank(file));
        QCOMPARE(BankFilePath(), dir.bankPath());
        QCOMPARE(FrmMain->lblQuestion->text(), before);
    }
    QVERIFY(!QFile::exists(QDir(dir.path()).filePath("absent.db")));
}

// Another program works on subject four's bank: the switch says so, and the
// program stays on its bank, whose lock it keeps.
void TestBanks::switchToAHeldBank()
{
    BankDir dir;
    createBank(dir.path(), sampleRows(30));
    QTemporaryDir other;
    makeBank("subject four", other.path());
    const QString four = QDir(dir.path()).filePath("kemu4.db");
    QVERIFY(QFile::rename(QDir(other.path()).filePath("drv2013.db"), four));
    BankLock otherProgram;
    QCOMPARE(otherProgram.take(four), BankLock::Result::Taken);
    startProgram();
    QCOMPARE(programBankLock().take(dir.bankPath()), BankLock::Result::Taken);
    const QString before = FrmMain->lblQuestion->text();
    try {
        FrmMain->switchBank(four);
        QFAIL("switched to a bank another program holds");
    } catch (const std::exception &error) {
        QVERIFY2(QString::fromUtf8(error.what()).contains("正在被另一个运行中的本程序使用"),
            error.what());
        // The program runs on: it is not to be started again.
        QVERIFY2(!QString::fromUtf8(error.what()).contains("启动"), error.what());
        QVERIFY2(QString::fromUtf8(error.what()).contains("选择另一个题库"), error.what());
    }
    QCOMPARE(BankFilePath(), dir.bankPath());
    QCOMPARE(programBankLock().bank(), dir.bankPath());
    QCOMPARE(FrmMain->lblQuestion->text(), before);
    programBankLock().release();
}

// The bank to switch to carries a lock from another machine: the user is
// asked, and stays on the bank unless they take it over.
void TestBanks::switchToABankLockedElsewhere()
{
    BankDir dir;
    createBank(dir.path(), sampleRows(30));
    const QString other = QDir(dir.path()).filePath("other.db");
    QVERIFY(QFile::copy(dir.bankPath(), other));
    writeFile(other + ".lock",
        QByteArray::number(QCoreApplication::applicationPid()) + "\ndrvtrainer\nanother-machine\n");
    startProgram();
    QCOMPARE(programBankLock().take(dir.bankPath()), BankLock::Result::Taken);
    QStringList asked;
    for (const bool takeOver : { false, true }) {
        setQuestionRoutine([&](const QString &text) {
            asked << text;
            return takeOver;
        });
        FrmMain->switchBank(other);
        setQuestionRoutine({});
        QCOMPARE(BankFilePath(), takeOver ? other : dir.bankPath());
        QCOMPARE(programBankLock().bank(), takeOver ? other : dir.bankPath());
    }
    QCOMPARE(asked.size(), 2);
    QVERIFY2(asked.first().contains("另一台电脑"), qPrintable(asked.first()));
    programBankLock().release();
}

// A file name with a line break is one line of the bank list, and a title
// with a control character is no title: the list, the title line and the
// window title show the designed subject words.
void TestBanks::controlCharactersStayOffScreen()
{
    BankDir dir;
    createBank(dir.path(), sampleRows(30));
    setBankInfo(dir.bankPath(), { { "title", QString("科目\n二") }, { "classes", QString("C1\x01") } });
    QVERIFY(QFile::copy(dir.bankPath(), QDir(dir.path()).filePath("two\nlines.db")));
    startProgram();
    QStringList items;
    whenModal(FrmQHTK, [&] {
        for (int i = 0; i < FrmQHTK->lstBank->count(); ++i)
            items << FrmQHTK->lstBank->item(i)->text();
        FrmQHTK->btnCancel->click();
    });
    FrmMain->sbtnBank->click();
    QCOMPARE(items,
        QStringList({ "科目一（30题）  drv2013.db（当前）", QString("科目一（30题）  two\uFFFDlines.db") }));
    for (const QString &shown : { FrmMain->windowTitle(), FrmMain->lblTiku->text() }) {
        QVERIFY2(!shown.contains("二") && !shown.contains(QChar(1)), qPrintable(shown));
        QVERIFY2(shown.contains("科目一"), qPrintable(shown));
    }
    QVERIFY(FrmMain->lblTiku->text().contains("C1、C2、C3、C4、C5"));
}

QTEST_MAIN(TestBanks)
#include "tst_banks.moc"

// The learner's record is kept only in tables as the program makes them. A
// bank whose record tables carry a trigger, are a view or have other columns
// gets no record: one box names the bank, practice and exams go on, nothing
// is shown as stored that is not, and nothing of the record the bank holds is
// written or wiped; drvbank check calls every such bank unsound. An exam
// never starts on answers that could not be cleared.
#include "app/application.h"
#include "bank/bank.h"
#include "bank/schema.h"
#include "bankcheck.h"
#include "core/cardtext.h"
#include "files.h"
#include "platform/messages.h"
#include "platform/questionlabel.h"
#include "program.h"
#include "testbank.h"
#include "translation.h"
#include "windows/exam/ExamCard.h"
#include "windows/exam/QZMNFrm1.h"
#include "windows/exam/QZMNFrm2.h"
#include "windows/history/HistoryFrm.h"
#include "windows/main/MainFrm.h"
#include "windows/main/PracticeCard.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

constexpr int kExamQuestions = 5;

// The record's three tables as the program makes them, before the hostile part.
QString programTables()
{
    return QString::fromLatin1(kAnswerRecordSchema) + ";" + QString::fromLatin1(kExamRecordSchema)
        + ";" + QString::fromLatin1(kExamQuestionRecordSchema) + ";";
}

// An exam the learner had scored before, which nothing may wipe.
const char *const kEarlierExam = "insert into tb_exam values (1, '2026-01-02 08:00:00', 600, 95, "
                                 "100, 90, 1, 100, 45);";

// What the record's tables hold: their rows counted, name by name.
QString recordCounts(const QString &bank)
{
    QStringList counts;
    for (const char *table : { "tb_answer", "tb_exam", "tb_examquestion" }) {
        const bool there
            = bankValue(bank,
                  QStringLiteral("select count(*) from sqlite_master where name = '%1'")
                      .arg(QLatin1String(table)))
                  .toInt()
            > 0;
        counts << QLatin1String(table) + QLatin1Char('=')
                + (there ? bankValue(
                       bank, QStringLiteral("select count(*) from %1").arg(QLatin1String(table)))
                               .toString()
                         : QStringLiteral("-"));
    }
    return counts.join(QLatin1Char(' '));
}

// Exams of a few questions that can be passed.
void shortExams(const QString &bank)
{
    setBankInfo(
        bank, { { "examQuestions", QString::number(kExamQuestions) }, { "passScore", "4" } });
}

// Whether a card cell shows an answer's mark.
bool marked(const QString &cell)
{
    return withoutMark(cell) != cell;
}

} // namespace

class TestRecordTables : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void hostileTables_data();
    void hostileTables();
    void soundTablesRecord();
    void failedClearingOpensNoExam_data();
    void failedClearingOpensNoExam();
};

void TestRecordTables::initTestCase()
{
    // drvbank check's findings asserted below are the English ones.
    useLanguageOf(QLocale(QLocale::English));
}

void TestRecordTables::cleanup()
{
    stopProgram();
}

void TestRecordTables::hostileTables_data()
{
    QTest::addColumn<QString>("setup"); // SQL run on the bank before the program starts
    QTest::addColumn<QString>("checkSays"); // in drvbank check's problems
    QTest::addColumn<QString>("answersFail"); // in every other error box; empty: no other box

    const QString tables = programTables();
    QTest::newRow("an answer wipes the exams") << tables + kEarlierExam
            + "create trigger wipe after insert on tb_answer begin delete from tb_exam; end"
                                               << "the trigger \"wipe\" on tb_answer" << QString();
    QTest::newRow("the answer's record swallowed")
        << tables
            + "create trigger swallow before insert on tb_answer begin select raise(ignore); end"
        << "the trigger \"swallow\" on tb_answer" << QString();
    QTest::newRow("the exam's row swallowed") << tables
            + "create trigger swallow before insert on tb_exam begin select raise(ignore); end"
                                              << "the trigger \"swallow\" on tb_exam" << QString();
    QTest::newRow("the exam's paper swallowed")
        << tables
            + "create trigger swallow before insert on tb_examquestion begin select raise(ignore); "
              "end"
        << "the trigger \"swallow\" on tb_examquestion" << QString();
    QTest::newRow("the score made 100") << tables
            + "create trigger top after insert on tb_exam begin update tb_exam set score = 100 "
              "where id = new.id; end"
                                        << "the trigger \"top\" on tb_exam" << QString();
    QTest::newRow("userAnswer blanked") << tables
            + "create trigger blank after update of userAnswer on tb_test begin update tb_test "
              "set userAnswer = '' where id = new.id; end"
                                        << "the trigger \"blank\" on tb_test"
                                        << "The bank kept \"\" where";
    QTest::newRow("every update of tb_test ignored")
        << tables + "create trigger keep before update on tb_test begin select raise(ignore); end"
        << "the trigger \"keep\" on tb_test"
        << "No row changed where exactly one was due";
    QTest::newRow("tb_answer a view that keeps nothing")
        << "create table answers (id INTEGER PRIMARY KEY, answeredAt TEXT, questionId INTEGER, "
           "answer TEXT, isRight INTEGER, mode TEXT); create view tb_answer as select * from "
           "answers; create trigger absorb instead of insert on tb_answer begin select 1; end"
        << "tb_answer is a view, not a table" << QString();
    QTest::newRow("tb_exam a view of a made-up exam")
        << "create view tb_exam as select 1 as id, '2026-01-02 08:00:00' as startedAt, 600 as "
           "secondsUsed, 95 as score, 100 as points, 90 as passMark, 1 as passed, 100 as "
           "questions, 45 as minutes"
        << "tb_exam is a view, not a table" << QString();
    QTest::newRow("tb_exam.id as TEXT")
        << QString(kExamRecordSchema).replace("id INTEGER PRIMARY KEY", "id TEXT PRIMARY KEY")
        << "the column tb_exam.id is declared \"TEXT\", not INTEGER" << QString();
    QTest::newRow("tb_answer without mode")
        << QString(kAnswerRecordSchema).replace(", mode TEXT NOT NULL", "")
        << "tb_answer has no column mode" << QString();
    QTest::newRow("a column tb_answer does not have")
        << QString(kAnswerRecordSchema)
               .replace("mode TEXT NOT NULL",
                   "mode TEXT NOT NULL, "
                   "x INTEGER")
        << "tb_answer has a column x that the trainer does not make" << QString();
    QTest::newRow("one answer a question, the last replacing")
        << QString(kAnswerRecordSchema)
               .replace("questionId INTEGER NOT NULL",
                   "questionId INTEGER NOT NULL UNIQUE ON "
                   "CONFLICT REPLACE")
        << "tb_answer is not defined as the trainer makes it" << QString();
    QTest::newRow("tb_examquestion without its key")
        << QString(kExamQuestionRecordSchema).replace(", PRIMARY KEY (examId, position)", "")
        << "tb_examquestion is not defined as the trainer makes it" << QString();
    QTest::newRow("tb_answer a virtual table")
        << "create virtual table tb_answer using fts5(id, answeredAt, questionId, answer, "
           "isRight, mode)"
        << "tb_answer is a virtual table, not a table" << QString();
}

void TestRecordTables::hostileTables()
{
    QFETCH(QString, setup);
    QFETCH(QString, checkSays);
    QFETCH(QString, answersFail);
    BankDir dir;
    const QString bank = createBank(dir.path(), sampleRows(20));
    shortExams(bank);
    bankExec(bank, setup);
    const QString before = recordCounts(bank);

    // drvbank check calls the bank unsound.
    const CheckReport report = checkBank(bank);
    QVERIFY(!report.sound());
    const QStringList problems = reportLines(report);
    QVERIFY2(problems.filter(checkSays).size() == 1, qPrintable(problems.join('\n')));

    MessageLog log;
    startProgram();
    // Practice: an answer shows as stored only when it is.
    for (const bool right : { true, false }) {
        const QString correct = FrmMain->lblAnswer->text();
        const QString given = right ? correct : wrongAnswerTo(correct);
        const int position = currentPosition(FrmMain);
        const CellRef ref = readCell(currentCardText(FrmMain));
        answerButton(FrmMain, given)->click();
        QCOMPARE(marked(FrmMain->sg->cellAt(position)), stored(bank, ref.id) == given);
        FrmMain->SelectCardCell(QString::number(position + 1));
    }

    // An exam: every answer shown is stored; handing it in records nothing.
    FrmQZMN2->show();
    FrmQZMN2->tmTimeout->setInterval(3600 * 1000);
    QCOMPARE(FrmQZMN2->sg->paperSize(), kExamQuestions);
    for (int p = 1; p <= kExamQuestions; ++p) {
        FrmQZMN2->SelectCardCell(QString::number(p));
        const QString id = readCell(currentCardText(FrmQZMN2)).id;
        const QString correct = FrmQZMN2->lblAnswer->text();
        answerButton(FrmQZMN2, correct)->click();
        QCOMPARE(marked(currentCardText(FrmQZMN2)), stored(bank, id) == correct);
    }
    FrmQZMN2->ScoreExam();
    QCOMPARE(log.messages.size(), 1); // the result

    // "学习记录" shows no record of this bank.
    FrmHistory->show();
    QCOMPARE(FrmHistory->sgExams->rowCount(), 0);
    QCOMPARE(FrmHistory->lblAnswered->text(), QString("答过的题：0题"));
    FrmHistory->hide();

    // One box, naming the bank, said it; nothing was recorded or wiped.
    const QStringList refusals = log.errors.filter("保存学习记录的表");
    QCOMPARE(refusals.size(), 1);
    QVERIFY2(
        refusals.first().contains(QDir::toNativeSeparators(bank)), qPrintable(refusals.first()));
    for (const QString &error : log.errors) {
        if (error != refusals.first())
            QVERIFY2(!answersFail.isEmpty() && error.contains(answersFail), qPrintable(error));
    }
    QCOMPARE(recordCounts(bank), before);
}

// The program's own tables, made by it or there already, keep the record,
// and say nothing.
void TestRecordTables::soundTablesRecord()
{
    for (const bool madeBefore : { false, true }) {
        BankDir dir;
        const QString bank = createBank(dir.path(), sampleRows(20));
        shortExams(bank);
        if (madeBefore)
            bankExec(bank, programTables());
        QVERIFY2(checkBank(bank).sound(), qPrintable(reportLines(checkBank(bank)).join('\n')));
        MessageLog log;
        startProgram();
        answerButton(FrmMain, FrmMain->lblAnswer->text())->click();
        FrmQZMN2->show();
        FrmQZMN2->tmTimeout->setInterval(3600 * 1000);
        FrmQZMN2->ScoreExam();
        QCOMPARE(log.errors, QStringList());
        QCOMPARE(recordCounts(bank),
            QString("tb_answer=1 tb_exam=1 tb_examquestion=%1").arg(kExamQuestions));
        stopProgram();
    }
}

void TestRecordTables::failedClearingOpensNoExam_data()
{
    QTest::addColumn<bool>("locked"); // else read-only
    QTest::newRow("another program holds a write lock") << true;
    QTest::newRow("a read-only bank") << false;
}

void TestRecordTables::failedClearingOpensNoExam()
{
    QFETCH(bool, locked);
    BankDir dir;
    const QString bank = createBank(dir.path(), sampleRows(20));
    shortExams(bank);
    MessageLog log;
    startProgram();
    // One exam scored, its answers still stored.
    FrmQZMN2->show();
    FrmQZMN2->tmTimeout->setInterval(3600 * 1000);
    for (int p = 1; p <= kExamQuestions; ++p) {
        FrmQZMN2->SelectCardCell(QString::number(p));
        answerButton(FrmQZMN2, FrmQZMN2->lblAnswer->text())->click();
    }
    FrmQZMN2->ScoreExam();
    QVERIFY(!FrmQZMN2->isVisible());
    QCOMPARE(recordCounts(bank), QString("tb_answer=5 tb_exam=1 tb_examquestion=5"));
    QCOMPARE(log.errors, QStringList());

    std::unique_ptr<BankConnection> other;
    if (locked) {
        other = std::make_unique<BankConnection>(bank);
        other->exec("BEGIN IMMEDIATE");
    } else {
        makeReadOnly(bank);
    }
    const QString because = locked ? "database is locked" : "readonly";

    // The notice's "确定": the error, and no exam window.
    bool opened = false;
    whenModal(FrmQZMN2, [&] {
        opened = true;
        FrmQZMN2->reject();
    });
    FrmQZMN1->show();
    FrmQZMN1->btnOK->click();
    QVERIFY(!opened);
    QVERIFY(!FrmQZMN2->isVisible());
    QCOMPARE(log.errors.size(), 1);
    QVERIFY2(log.errors.first().contains(because), qPrintable(log.errors.first()));

    // Shown by other means, the window holds nothing of the exam before and
    // closes; handing it in records nothing.
    FrmQZMN2->show();
    QCOMPARE(log.errors.size(), 2);
    QCOMPARE(FrmQZMN2->sg->paperSize(), 0);
    QCOMPARE(FrmQZMN2->sg->score(), 0);
    QVERIFY(FrmQZMN2->lblQuestion->text().isEmpty());
    QVERIFY(!FrmQZMN2->tmTimeout->isActive());
    FrmQZMN2->ScoreExam();
    QCoreApplication::processEvents();
    QVERIFY(!FrmQZMN2->isVisible());
    FrmQZMN1->hide();

    if (other)
        other->exec("ROLLBACK");
    other.reset();
    QCOMPARE(recordCounts(bank), QString("tb_answer=5 tb_exam=1 tb_examquestion=5"));
}

QTEST_MAIN(TestRecordTables)
#include "tst_recordtables.moc"

/*
 * Times work whose size the bank decides, each against a budget that is printed but never
 * enforced. The readiness figure is computed over made-up learner records of several sizes. The
 * history window is opened over 100,000 exam rows and 100,000 answer rows. The search box gets
 * keystrokes while one question holds a megabyte of text. Each run builds its own bank under root
 * and prints one line of median and worst time.
 */
#include "bounds.h"

#include "actions.h"
#include "stats.h"
#include "testbank.h"

#include "bank/schema.h"
#include "core/bankinfo.h"
#include "core/examrules.h"
#include "core/progress.h"
#include "windows/forms.h"
#include "windows/history/HistoryFrm.h"
#include "windows/search/SearchFrm.h"

#include <QDir>
#include <QLineEdit>
#include <QRandomGenerator>
#include <cstdio>

namespace {

void printLine(const char *what, const Samples &samples, const char *budget)
{
    // The worst time is the 1.0 quantile, the largest sample.
    std::printf("%-58s median %8.1f ms, worst %8.1f ms (n=%d; budget %s)\n", what, samples.median(),
        samples.quantile(1.0), samples.count(), budget);
    std::fflush(stdout);
}

// A learner's record over a bank of that many questions: every question
// answered a few times, 93 answers in 100 right.
QVector<QuestionHistory> learnerOf(int questions)
{
    // With a fixed seed, every run builds the same record. tries is 1 to 4, since the upper bound
    // of bounded is excluded. Each try is right when a draw from 0 to 99 is below 93, and
    // lastRight is true when any try was right.
    QRandomGenerator random(20131215u);
    QVector<QuestionHistory> histories(questions);
    for (int i = 0; i < questions; ++i) {
        QuestionHistory &h = histories[i];
        h.id = QString::number(i + 1);
        h.chapter = QString::number(1 + i % 4);
        h.testCategory = i % 2 ? QStringLiteral("1") : QStringLiteral("2");
        h.testType = i % 3 ? QStringLiteral("1") : QStringLiteral("2");
        h.tries = int(random.bounded(1, 5));
        for (int k = 0; k < h.tries; ++k)
            h.right += random.bounded(100) < 93 ? 1 : 0;
        h.lastRight = h.right > 0;
    }
    return histories;
}

void benchReadiness(int questions, const QMap<QString, QString> &info, const char *what)
{
    const QVector<QuestionHistory> histories = learnerOf(questions);
    const ExamRules rules = examRules(BankInfo(info));
    Samples samples;
    double chance = 0;
    // Five timings; the figure from the last one is printed under the time line.
    for (int i = 0; i < 5; ++i)
        samples.add(timeMs([&] { chance = readinessFor(histories, rules).chance; }));
    // Above 100,000 questions the printed budget is 1 s, otherwise 200 ms.
    printLine(what, samples, questions > 100000 ? "1 s" : "200 ms");
    std::printf("%-58s %.3f\n", "  (the figure)", chance);
}

void benchHistory(const QString &root)
{
    const QString dir = QDir(root).filePath(QStringLiteral("long record"));
    QDir().mkpath(dir);
    createBank(dir, sampleRows(902));
    const QString bank = QDir(dir).filePath(QStringLiteral("drv2013.db"));
    bankExec(bank, QLatin1String(kExamRecordSchema));
    bankExec(bank, QLatin1String(kAnswerRecordSchema));
    // A recursive CTE generates 100,000 exam rows, one minute apart, with scores from 80 to 100.
    bankExec(bank,
        QStringLiteral(
            "insert into tb_exam with recursive n(i) as (select 1 union all select i + "
            "1 from n where i < 100000) select i, datetime('2026-01-01', '+' || i || "
            "' minutes'), 600, 80 + i % 21, 100, 90, 80 + i % 21 >= 90, 100, 45 from n"));
    // The answers cycle through questions 1 to 902, and every seventh one, where i % 7 is 0, is
    // wrong.
    bankExec(bank,
        QStringLiteral("insert into tb_answer with recursive n(i) as (select 1 union all select i "
                       "+ 1 from n where i < 100000) select i, '2026-01-01 08:00:00', 1 + i % 902, "
                       "'A', i % 7 > 0, '全真模拟' from n"));
    RunningProgram program(dir);
    Samples samples;
    for (int i = 0; i < 5; ++i) {
        // Each sample covers the show and one paint pass; hiding between samples makes every
        // sample a fresh show.
        samples.add(timeMs([] {
            FrmHistory->show();
            paintPending();
        }));
        FrmHistory->hide();
    }
    printLine("学习记录 opened, 100,000 exams and 100,000 answers", samples, "1 s");
}

void benchSearch(const QString &root)
{
    const QString dir = QDir(root).filePath(QStringLiteral("huge question"));
    QDir().mkpath(dir);
    QVector<QuestionRow> rows = sampleRows(902);
    // Row 450 gets the searched prefix followed by 1,048,576 copies of one character, so every
    // keystroke matches it.
    rows[450].question = QStringLiteral("夜间会车") + QString(1024 * 1024, QChar(0x8def));
    createBank(dir, rows);
    RunningProgram program(dir);
    FrmSearch->show();
    paintPending();
    Samples samples;
    // Five rounds of four keystrokes give 20 samples. The box is cleared untimed before each
    // round, so each round types the prefix from scratch.
    for (int round = 0; round < 5; ++round) {
        FrmSearch->edtSearch->clear();
        paintPending();
        for (const QChar c : QStringLiteral("夜间会车")) {
            samples.add(timeMs([c] {
                FrmSearch->edtSearch->insert(QString(c));
                paintPending();
            }));
        }
    }
    FrmSearch->hide();
    printLine("搜索题目 keystroke, a question of 1 MB matching", samples, "30 ms");
}

} // namespace

void benchBoundedWork(const QString &root)
{
    std::printf("\nBounded work:\n");
    benchReadiness(20000,
        { { QStringLiteral("examQuestions"), QStringLiteral("1000") },
            { QStringLiteral("passScore"), QStringLiteral("930") } },
        "readiness, 20,000 questions, a paper of 1,000");
    benchReadiness(20000, { { QStringLiteral("examQuestions"), QStringLiteral("100000") } },
        "readiness, 20,000 questions, a paper of 100,000 (all)");
    benchReadiness(1000000, {}, "readiness, 1,000,000 questions, the default paper");
    benchReadiness(902, {}, "readiness, 902 questions, the default paper (exact)");
    benchHistory(root);
    benchSearch(root);
}

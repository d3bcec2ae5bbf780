// "学习记录": two exams (one failed, one passed) and some practice, then a
// restart: the exams listed and charted, the figures by chapter, the counts
// and the readiness, the failed exam's review and the practice of its wrong
// questions; on a fixture bank and on the real-world one.
#include "app/application.h"
#include "bank/schema.h"
#include "core/cardtext.h"
#include "core/modetext.h"
#include "core/readinesswords.h"
#include "platform/colors.h"
#include "platform/messages.h"
#include "platform/picturebox.h"
#include "platform/questionlabel.h"
#include "platform/stringgrid.h"
#include "program.h"
#include "testbank.h"
#include "windows/exam/ExamCard.h"
#include "windows/exam/QZMNFrm2.h"
#include "windows/history/HistoryFrm.h"
#include "windows/main/MainFrm.h"
#include "windows/main/PracticeCard.h"
#include "windows/viewer/BigImgFrm.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QDate>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QSet>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <tuple>

namespace {

// Sits an exam: the questions at wrongAt answered wrong, the rest right.
// Returns the ids answered wrong, in the order asked.
QStringList sitExam(const QSet<int> &wrongAt)
{
    FrmQZMN2->show();
    FrmQZMN2->tmTimeout->setInterval(3600 * 1000);
    QStringList wrong;
    for (int p = 1; p <= FrmQZMN2->sg->paperSize(); ++p) {
        FrmQZMN2->SelectCardCell(QString::number(p));
        const QString correct = FrmQZMN2->lblAnswer->text();
        const bool right = !wrongAt.contains(p);
        if (!right)
            wrong << readCell(currentCardText(FrmQZMN2)).id;
        giveAnswer(FrmQZMN2, right ? correct : wrongAnswerTo(correct));
    }
    FrmQZMN2->ScoreExam();
    return wrong;
}

QStringList column(QTableWidget *table, int column)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << table->item(row, column)->text();
    return texts;
}

// The ids on the practice card, in order.
QStringList cardIds()
{
    QStringList ids;
    for (int p = 1;; ++p) {
        const QString text = FrmMain->sg->cell(cardColumn(p), cardRow(p));
        if (text.isEmpty())
            return ids;
        ids << readCell(text).id;
    }
}

// Opens 学习记录 by its button; body runs inside it. A failed check returns
// from body early: the window is closed then, so that the test goes on.
void openHistory(std::function<void()> body)
{
    whenModal(FrmHistory, [body] {
        body();
        if (FrmHistory->isVisible())
            FrmHistory->reject();
    });
    FrmMain->sbtnHistory->click();
}

// The exam chart's labels under its points, in order.
QStringList examLabels()
{
    for (QAbstractAxis *axis : FrmHistory->chtScores->chart()->axes(Qt::Horizontal))
        if (auto *exams = qobject_cast<QCategoryAxis *>(axis))
            return exams->categoriesLabels();
    return {};
}

// Double-clicks a cell of a table as the user would.
void doubleClick(QTableWidget *table, int row, int column)
{
    table->scrollToItem(table->item(row, column));
    const QPoint at = table->visualItemRect(table->item(row, column)).center();
    // A first click, then the second that makes it a double-click.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
}

} // namespace

class TestHistory : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void button();
    void emptyRecord();
    void twoExamsAndAPractice_data();
    void twoExamsAndAPractice();
    void longRecordShowsTheNewest();
    void oneExam_data();
    void oneExam();
};

void TestHistory::cleanup()
{
    stopProgram();
}

void TestHistory::button()
{
    BankDir dir;
    createBank(dir.path(), sampleRows(12));
    startProgram();
    for (auto [button, text, y] : { std::tuple { FrmMain->sbtnHistory, "学习记录", 586 },
             std::tuple { FrmMain->sbtnSearch, "搜索题目", 628 } }) {
        QCOMPARE(button->text(), QString(text));
        QCOMPARE(button->geometry(), QRect(0, y, 110, 40));
        QCOMPARE(button->font(), FrmMain->sbtnBank->font());
        QCOMPARE(button->styleSheet(), FrmMain->sbtnBank->styleSheet());
    }
}

void TestHistory::emptyRecord()
{
    BankDir dir;
    createBank(dir.path(), sampleRows(12));
    startProgram();
    bool seen = false;
    openHistory([&] {
        seen = true;
        QCOMPARE(FrmHistory->lblReadiness->text(), QString("数据不足"));
        QCOMPARE(FrmHistory->sgExams->rowCount(), 0);
        QVERIFY(!FrmHistory->btnPractiseWrong->isEnabled());
        QCOMPARE(FrmHistory->lblNeverAnswered->text(), QString("从未答过：12题"));
        FrmHistory->btnClose->click();
    });
    QVERIFY(seen);
    QCOMPARE(FrmMain->modeText(), QString("顺序练习"));
}

void TestHistory::twoExamsAndAPractice_data()
{
    QTest::addColumn<bool>("real");
    QTest::newRow("fixture bank") << false;
    QTest::newRow("real-world bank") << true;
}

void TestHistory::twoExamsAndAPractice()
{
    QFETCH(bool, real);
    BankDir dir;
    QString bank;
    if (real) {
        bank = copyRealBank(dir.path());
        if (bank.isEmpty())
            QSKIP("no real-world bank");
    } else {
        bank = createBank(dir.path(), sampleRows(120));
        addExplanations(bank);
    }
    MessageLog log;
    startProgram();
    // Practice: the bank's first question right, its second wrong.
    FrmMain->SelectCardCell("1");
    giveAnswer(FrmMain, FrmMain->lblAnswer->text());
    FrmMain->SelectCardCell("2");
    giveAnswer(FrmMain, wrongAnswerTo(FrmMain->lblAnswer->text()));
    const QStringList failedWrong = sitExam({ 2, 5, 9, 11, 17, 30, 31, 32, 33, 34, 70, 99 });
    sitExam({});
    QCOMPARE(log.messages.size(), 2);
    stopProgram();
    startProgram();

    bool seen = false;
    openHistory([&] {
        seen = true;
        // Newest first: the passed exam, then the failed one.
        QCOMPARE(column(FrmHistory->sgExams, 1), QStringList({ "100", "88" }));
        QCOMPARE(column(FrmHistory->sgExams, 4), QStringList({ "通过", "未通过" }));
        QCOMPARE(column(FrmHistory->sgExams, 2), QStringList({ "90", "90" }));
        // The chart: the scores oldest first, beside the pass line.
        const QList<QAbstractSeries *> series = FrmHistory->chtScores->chart()->series();
        QCOMPARE(series.size(), 3); // the pass line, the scores' line and their dots
        auto *scores = qobject_cast<QLineSeries *>(series.at(1));
        QCOMPARE(scores->count(), 2);
        QCOMPARE(scores->at(0).y(), 88.0);
        QCOMPARE(scores->at(1).y(), 100.0);
        // One after the other, however close in time, named by their dates.
        QCOMPARE(scores->at(0).x(), 1.0);
        QCOMPARE(scores->at(1).x(), 2.0);
        QCOMPARE(qobject_cast<QScatterSeries *>(series.at(2))->points(), scores->points());
        const QString today = QDate::currentDate().toString("MM-dd");
        QCOMPARE(examLabels(), QStringList({ "第1次<br>" + today, "第2次<br>" + today }));
        QCOMPARE(qobject_cast<QLineSeries *>(series.at(0))->at(0).y(), 90.0);

        // The figures match the answers given, counted in the bank.
        const int answers = bankValue(bank, "select count(*) from tb_answer").toInt();
        QCOMPARE(answers, 202);
        const int answered
            = bankValue(bank, "select count(distinct questionId) from tb_answer").toInt();
        QCOMPARE(FrmHistory->lblAnswered->text(), QString("答过的题：%1题").arg(answered));
        const int questions = bankValue(bank, "select count(*) from tb_test").toInt();
        QCOMPARE(FrmHistory->lblNeverAnswered->text(),
            QString("从未答过：%1题").arg(questions - answered));
        QVERIFY(FrmHistory->lblReadinessBasis->text().contains(QString::number(answers)));
        QVERIFY(FrmHistory->lblReadiness->text().endsWith("%"));
        // The figure coloured by its level; the method behind the "?".
        const int figure
            = FrmHistory->lblReadiness->text().remove(QRegularExpression("[<>%]")).toInt();
        const QColor expected = figure < 50 ? kRed : figure < 80 ? kAmber : kGreen;
        QCOMPARE(FrmHistory->lblReadiness->palette().color(QPalette::WindowText), expected);
        QVERIFY(FrmHistory->lblReadinessBasis->text().contains("其中答对"));
        QVERIFY(FrmHistory->lblReadinessBasis->text().contains("及格要答对100题中的90题"));
        QCOMPARE(FrmHistory->sbtnReadinessMethod->text(), QString("?"));
        QCOMPARE(FrmHistory->sbtnReadinessMethod->toolTip(), readinessMethodText());
        FrmHistory->sbtnReadinessMethod->click(); // for those who do not wait for the tip
        QCOMPARE(QToolTip::text(), readinessMethodText());
        QToolTip::hideText();
        QVERIFY(!FrmHistory->lblReadinessBasis->text().contains("先验"));
        for (int chapter = 1; chapter <= 4; ++chapter) {
            const QString of = QString(" from tb_answer a join tb_test t on t.id = a.questionId"
                                       " where t.bigCategory = %1")
                                   .arg(chapter);
            const int tried = bankValue(bank, "select count(*)" + of).toInt();
            const int right
                = bankValue(bank, "select count(*)" + of + " and a.isRight = 1").toInt();
            QCOMPARE(FrmHistory->sgGroups->item(chapter - 1, 3)->text(), QString::number(tried));
            QCOMPARE(FrmHistory->sgGroups->item(chapter - 1, 4)->text(), QString::number(right));
        }

        // The failed exam under review: its wrong questions first, with the
        // right answers and the explanations.
        FrmHistory->sgExams->selectRow(1);
        FrmHistory->btnReview->click();
        QCOMPARE(FrmHistory->tabHistory->currentIndex(), 2);
        QTableWidget *review = FrmHistory->sgReview;
        QCOMPARE(review->rowCount(), 100);
        for (int row = 0; row < failedWrong.size(); ++row) {
            QCOMPARE(review->item(row, 1)->text(), QString("答错"));
            const QString id = failedWrong.at(row);
            QCOMPARE(review->item(row, 3)->text(), stored(bank, id, "Answer"));
            QCOMPARE(review->item(row, 2)->text(), wrongAnswerTo(stored(bank, id, "Answer")));
            if (!real)
                QCOMPARE(review->item(row, 5)->text(),
                    "解析：" + explanationOf(id.toInt()) + "\n出处：" + sourceOf(id.toInt()));
        }
        QCOMPARE(review->item(int(failedWrong.size()), 1)->text(), QString("答对"));
        FrmHistory->btnPractiseWrong->click();
    });
    QVERIFY(seen);
    QCOMPARE(FrmMain->modeText(), ModeText::ExamWrongSequential);
    QCOMPARE(cardIds(), failedWrong);
    QVERIFY(FrmMain->lblQuestion->text().startsWith("1."));
    QCOMPARE(FrmMain->lblUserAnswer->text(), QString()); // a fresh start
    QVERIFY(log.errors.isEmpty());
}

// A record of more exams than anyone reads at once: the newest are listed
// and charted, and the chart says how many there are in all.
void TestHistory::longRecordShowsTheNewest()
{
    BankDir dir;
    createBank(dir.path(), sampleRows(12));
    bankExec(dir.bankPath(), kExamRecordSchema);
    bankExec(dir.bankPath(),
        "insert into tb_exam with recursive n(i) as (select 1 union all select i + 1 from n "
        "where i < 250) select i, '2026-01-01 08:00:00', 600, i % 101, 100, 90, i % 101 >= 90, "
        "100, 45 from n");
    startProgram();
    bool seen = false;
    openHistory([&] {
        seen = true;
        QCOMPARE(FrmHistory->sgExams->rowCount(), 200);
        QCOMPARE(FrmHistory->exams().size(), 200);
        QCOMPARE(FrmHistory->exams().first().id, 51);
        QCOMPARE(FrmHistory->exams().last().id, 250);
        QCOMPARE(FrmHistory->sgExams->item(0, 1)->text(), QString::number(250 % 101));
        QCOMPARE(
            FrmHistory->chtScores->chart()->title(), QString("模拟考试成绩（最近200次，共250次）"));
        FrmHistory->btnClose->click();
    });
    QVERIFY(seen);
}

void TestHistory::oneExam_data()
{
    twoExamsAndAPractice_data();
}

// One exam: a point to see with its score on the chart, and its review with
// every picture question's picture in small, large on a double-click.
void TestHistory::oneExam()
{
    QFETCH(bool, real);
    BankDir dir;
    QString bank;
    if (real) {
        bank = copyRealBank(dir.path());
        if (bank.isEmpty())
            QSKIP("no real-world bank");
    } else {
        bank = createBank(dir.path(), sampleRows(120));
    }
    MessageLog log;
    startProgram();
    sitExam({ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 });

    bool seen = false;
    openHistory([&] {
        seen = true;
        const QList<QAbstractSeries *> series = FrmHistory->chtScores->chart()->series();
        auto *scores = qobject_cast<QLineSeries *>(series.at(1));
        QCOMPARE(scores->count(), 1);
        QCOMPARE(scores->at(0), QPointF(1, 90));
        auto *dots = qobject_cast<QScatterSeries *>(series.at(2));
        QCOMPARE(dots->points(), scores->points());
        QVERIFY(dots->isVisible());
        QVERIFY(dots->markerSize() >= 8);
        QVERIFY(dots->pointLabelsVisible());
        QCOMPARE(dots->pointLabelsFormat(), QString("@yPoint"));
        QCOMPARE(
            examLabels(), QStringList({ "第1次<br>" + QDate::currentDate().toString("MM-dd") }));
        auto *exams = qobject_cast<QCategoryAxis *>(
            FrmHistory->chtScores->chart()->axes(Qt::Horizontal).first());
        QVERIFY(exams->min() < 1 && exams->max() > 1);

        FrmHistory->btnReview->click();
        QTableWidget *review = FrmHistory->sgReview;
        QCOMPARE(review->rowCount(), 100);
        int pictures = 0;
        int firstPicture = -1, firstText = -1;
        for (int row = 0; row < review->rowCount(); ++row) {
            const QString id = QString::number(review->item(row, 4)->data(Qt::UserRole).toInt());
            const bool picture = stored(bank, id, "testCategory") == "2"
                && bankValue(bank, "select length(pic) > 0 from tb_test where id = " + id).toInt();
            const QPixmap small = review->item(row, 4)->data(Qt::DecorationRole).value<QPixmap>();
            QCOMPARE(!small.isNull(), picture);
            if (picture) {
                ++pictures;
                QVERIFY(small.width() <= review->iconSize().width());
                QVERIFY(small.height() <= review->iconSize().height());
                QVERIFY(small.width() == review->iconSize().width()
                    || small.height() == review->iconSize().height());
                QVERIFY(review->rowHeight(row) >= small.height());
                if (firstPicture < 0)
                    firstPicture = row;
            } else if (firstText < 0 && stored(bank, id, "testCategory") == "1") {
                firstText = row;
            }
        }
        QVERIFY(pictures >= 10);
        QVERIFY(firstText >= 0);

        // A text question's row opens nothing; a picture question's its picture.
        doubleClick(review, firstText, 1);
        QVERIFY(!FrmBigImg->isVisible());
        doubleClick(review, firstPicture, 2);
        QVERIFY(FrmBigImg->isVisible());
        const QString id = review->item(firstPicture, 4)->data(Qt::UserRole).toString();
        QImage expected;
        expected.loadFromData(
            bankValue(bank, "select pic from tb_test where id = " + id).toByteArray());
        QCOMPARE(FrmBigImg->imgTest->image().size(), expected.size());
        QCOMPARE(FrmBigImg->imgTest->image().pixel(expected.width() / 2, expected.height() / 2),
            expected.pixel(expected.width() / 2, expected.height() / 2));
        FrmBigImg->imgTestClick();
        QVERIFY(!FrmBigImg->isVisible());
    });
    QVERIFY(seen);
    QVERIFY(log.errors.isEmpty());
}

QTEST_MAIN(TestHistory)
#include "tst_history.moc"

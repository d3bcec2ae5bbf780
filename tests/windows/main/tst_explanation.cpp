// Where the explanation stands on the practice screen: below the question
// and its options, left of the picture, above the answer row, at every text
// size and window size (CTest runs this suite at scale factors 1, 1.5 and 2),
// scrolling where it has no room for its whole text.
#include "app/application.h"
#include "platform/explanationbox.h"
#include "platform/picturebox.h"
#include "platform/questionlabel.h"
#include "platform/textsize.h"
#include "program.h"
#include "testbank.h"
#include "windows/main/MainFrm.h"

#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTest>

namespace {

// Five questions that ask for room: a long choice question with a picture
// and a long explanation, a short true/false one with a short explanation, a
// long choice question without a picture and a long explanation, a
// multiple-answer question with a picture, and a choice question with a
// picture whose options mix digits and Chinese.
QString explainedBank(const QString &dir)
{
    QVector<QuestionRow> rows = sampleRows(3);
    rows.append(multipleRow(4, "ABD"));
    // Digits and Chinese in one line: the Chinese glyphs' font sets a
    // higher line than the question's own font.
    QuestionRow speed = sampleRows(5).last();
    speed.testType = 1;
    speed.testCategory = 2;
    speed.pic = jpegBytes(QSize(300, 300), Qt::white);
    speed.question = "在设有此标志的路段，下列哪个车速属于超速？";
    speed.optionA = "120公里/小时";
    speed.optionB = "110公里/小时";
    speed.optionC = "105公里/小时";
    speed.optionD = "100公里/小时";
    speed.answer = "A";
    rows.append(speed);
    const QString longQuestion
        = QString("在道路上行驶的机动车遇到前方车辆减速慢行时，驾驶人应当怎样做才能确保安全？");
    rows[0].testCategory = 2;
    rows[0].pic = jpegBytes(QSize(400, 300));
    rows[0].question = longQuestion.repeated(2);
    rows[0].optionA = "减速慢行并注意观察前方道路情况，保持足够的安全距离";
    rows[2].testCategory = 1;
    rows[2].pic.clear();
    rows[2].question = longQuestion.repeated(3);
    rows[3].testCategory = 2;
    rows[3].pic = jpegBytes(QSize(200, 200), Qt::red);
    const QString bank = createBank(dir, rows);
    addExplanations(bank);
    const QString longExplanation
        = QString("这道题考的是跟车距离：前车减速时，后车应当同样减速，保持足以停车的距离，"
                  "不得鸣喇叭催促，也不得从右侧超越。")
              .repeated(6);
    bankExec(bank, "update tb_test set explanation='" + longExplanation + "' where id in (1,3,4)");
    return bank;
}

QString describe(const QString &what, const QRect &r)
{
    return QString("%1 (%2,%3 %4x%5)")
        .arg(what)
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

} // namespace

class TestExplanation : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void clearOfTheQuestion_data();
    void clearOfTheQuestion();
};

void TestExplanation::cleanup()
{
    stopProgram();
    QSettings().remove(QStringLiteral("text/sizeLevel"));
}

void TestExplanation::clearOfTheQuestion_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QSize>("window");
    const QSize windows[]
        = { { 939, 668 }, { 1366, 738 }, { 1920, 1050 }, { 1920, 668 }, { 939, 1050 } };
    for (int level = TextSize::kMinLevel; level <= TextSize::kMaxLevel; ++level)
        for (const QSize &w : windows)
            QTest::addRow("%d px, %dx%d", textPixelSize(24, level), w.width(), w.height())
                << level << w;
}

void TestExplanation::clearOfTheQuestion()
{
    QFETCH(int, level);
    QFETCH(QSize, window);
    QSettings().setValue(QStringLiteral("text/sizeLevel"), level);
    BankDir dir;
    explainedBank(dir.path());
    startProgram();
    FrmMain->resize(window);
    // Revealed, every question shows its answer and explanation.
    FrmMain->btnShowCorrectAnswer->click();
    for (int id = 1; id <= 5; ++id) {
        FrmMain->SelectCardCell(QString::number(id));
        ExplanationBox *explain = FrmMain->lblExplain;
        QVERIFY(explain->isVisibleTo(FrmMain));
        const QRect e = explain->geometry();
        bool whole = false;
        const QRect text
            = FrmMain->lblQuestion->textRect(&whole).translated(FrmMain->lblQuestion->pos());
        QVERIFY2(whole, qPrintable(QString("question %1 not shown whole").arg(id)));
        QVERIFY2(!text.isEmpty() && !e.intersects(text),
            qPrintable(describe("explanation", e) + " over " + describe("question text", text)));
        QList<QWidget *> clear = { FrmMain->btnSaveWrong, FrmMain->btnShowCorrectAnswer,
            FrmMain->btnPre, FrmMain->btnNext, FrmMain->btnA, FrmMain->btnB, FrmMain->btnC,
            FrmMain->btnD, FrmMain->btnCorrect, FrmMain->btnWrong, FrmMain->btnConfirm,
            FrmMain->Label8, FrmMain->lblUserAnswer, FrmMain->lblCorrectAnswerCaption,
            FrmMain->lblAnswer, FrmMain->btnExplain };
        QCOMPARE(FrmMain->imgTest->hasPicture(), id != 2 && id != 3);
        if (FrmMain->imgTest->hasPicture())
            clear << FrmMain->imgTest;
        for (QWidget *w : clear)
            if (w->isVisibleTo(FrmMain))
                QVERIFY2(!e.intersects(w->geometry()),
                    qPrintable(describe("explanation", e) + " over "
                        + describe(w->objectName(), w->geometry())));
        // Its whole text within reach: shown whole, or scrolling to its end.
        QVERIFY(e.height() >= explain->leastHeight(e.width()));
        QVERIFY(explain->wholeTextReachable());
        if (id == 2)
            QCOMPARE(e.height(), explain->heightForWidth(e.width())); // short: no scrolling
    }
}

QTEST_MAIN(TestExplanation)
#include "tst_explanation.moc"

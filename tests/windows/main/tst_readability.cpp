// What makes the screens easy to read: pictures in their true proportions,
// answer marks that do not rely on colour, and the current card cell framed.
#include "app/application.h"
#include "core/cardtext.h"
#include "platform/picturebox.h"
#include "platform/stringgrid.h"
#include "program.h"
#include "testbank.h"
#include "windows/exam/ExamCard.h"
#include "windows/exam/QZMNFrm2.h"
#include "windows/main/MainFrm.h"
#include "windows/main/PracticeCard.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// The two screens with a card: the practice screen and the exam window.
struct Screen
{
    QWidget *window;
    StringGrid *card;
    PictureBox *picture;
    QLabel *correctAnswer;
    QPushButton *next;
};

Screen screen(const QString &name)
{
    if (name == QLatin1String("exam")) {
        FrmQZMN2->show(); // an exam, without the modal loop
        return { FrmQZMN2, FrmQZMN2->sg, FrmQZMN2->imgTest, FrmQZMN2->lblAnswer,
            FrmQZMN2->btnNext };
    }
    return { FrmMain, FrmMain->sg, FrmMain->imgTest, FrmMain->lblAnswer, FrmMain->btnNext };
}

void answer(const Screen &s, bool right)
{
    const QString correct = s.correctAnswer->text();
    const QString given = right ? correct : wrongAnswerTo(correct);
    if (s.window == FrmQZMN2)
        answerButton(FrmQZMN2, given)->click();
    else
        answerButton(FrmMain, given)->click();
}

// The card as painted, in grey.
QImage greyCard(const StringGrid *card)
{
    return card->viewport()->grab().toImage().convertToFormat(QImage::Format_Grayscale8);
}

// Where a position's cell is painted, without its grid line.
QRect cellRect(const StringGrid *card, int position)
{
    const QRect section
        = card->visualRect(card->model()->index(cardRow(position), cardColumn(position)));
    return QRect(section.topLeft(), QSize(card->columnWidths(), card->rowHeights()));
}

// The mean grey of a cell's inside, clear of any frame.
double meanGrey(const QImage &grey, const QRect &cell)
{
    const QRect inside = cell.adjusted(4, 4, -4, -4);
    double sum = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            sum += qGray(grey.pixel(x, y));
    return sum / (inside.width() * inside.height());
}

// The greys along a cell's left edge, 3 pixels deep, at its middle height.
QList<int> edgeGreys(const QImage &grey, const QRect &cell)
{
    QList<int> greys;
    for (int x = cell.left(); x < cell.left() + 3; ++x)
        greys << qGray(grey.pixel(x, cell.center().y()));
    return greys;
}

bool framed(const QList<int> &edge)
{
    return *std::min_element(edge.begin(), edge.end()) < 50
        && *std::max_element(edge.begin(), edge.end()) > 220;
}

} // namespace

class TestReadability : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void picturesKeepTheirProportions_data();
    void picturesKeepTheirProportions();
    void roundSignOfTheRealBank();
    void marksDifferInGrey_data();
    void marksDifferInGrey();
};

void TestReadability::cleanup()
{
    stopProgram();
}

void TestReadability::picturesKeepTheirProportions_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QSize>("picture");
    for (const QString &s : { "practice", "exam" }) {
        QTest::addRow("%s, wide", qPrintable(s)) << s << QSize(600, 120);
        QTest::addRow("%s, tall", qPrintable(s)) << s << QSize(90, 300);
        QTest::addRow("%s, square", qPrintable(s)) << s << QSize(80, 80);
    }
}

// Every question a picture question of the same picture, so that any
// question of the paper shows it.
void TestReadability::picturesKeepTheirProportions()
{
    QFETCH(QString, screen);
    QFETCH(QSize, picture);
    BankDir dir;
    QVector<QuestionRow> rows = sampleRows(100);
    for (QuestionRow &row : rows) {
        row.testCategory = 2;
        row.pic = jpegBytes(picture);
    }
    createBank(dir.path(), rows);
    startProgram();
    const Screen s = ::screen(screen);
    QVERIFY(s.picture->hasPicture());
    const QRect drawn = s.picture->pictureRect();
    // As large as the box allows, centred, in the picture's proportions.
    QVERIFY(drawn.width() == s.picture->width() || drawn.height() == s.picture->height());
    QVERIFY(s.picture->rect().contains(drawn));
    QVERIFY(qAbs(drawn.center().x() - s.picture->rect().center().x()) <= 1);
    QVERIFY(qAbs(drawn.center().y() - s.picture->rect().center().y()) <= 1);
    const double ratio = double(picture.width()) / picture.height();
    QVERIFY2(qAbs(double(drawn.width()) / drawn.height() - ratio) < 0.05 * ratio,
        qPrintable(QString("%1 x %2").arg(drawn.width()).arg(drawn.height())));
}

// The real bank's question 16 shows a round sign of 323 x 308 pixels.
void TestReadability::roundSignOfTheRealBank()
{
    BankDir dir;
    if (copyRealBank(dir.path()).isEmpty())
        QSKIP("the real-world bank is not beside the project");
    startProgram();
    FrmMain->ShowQuestion("16", "16");
    QCOMPARE(FrmMain->imgTest->image().size(), QSize(323, 308));
    QCOMPARE(FrmMain->imgTest->pictureRect(), QRect(84, 0, 177, 169));
}

void TestReadability::marksDifferInGrey_data()
{
    QTest::addColumn<QString>("screen");
    QTest::newRow("practice") << "practice";
    QTest::newRow("exam") << "exam";
}

// Question 1 answered right, question 2 wrong: in grey the two cells are far
// apart, and the current cell's frame shows on each of them.
void TestReadability::marksDifferInGrey()
{
    QFETCH(QString, screen);
    BankDir dir;
    createBank(dir.path(), sampleRows(120));
    startProgram();
    const Screen s = ::screen(screen);
    answer(s, true);
    s.next->click();
    answer(s, false);
    s.next->click();
    QCOMPARE(currentPosition(s.window), 3);
    QVERIFY(s.card->cell(0, 0).contains(kRightMark));
    QVERIFY(s.card->cell(1, 0).contains(kWrongMark));

    QImage grey = greyCard(s.card);
    const QRect right = cellRect(s.card, 1), wrong = cellRect(s.card, 2);
    QVERIFY2(qAbs(meanGrey(grey, right) - meanGrey(grey, wrong)) > 80,
        qPrintable(
            QString("right %1, wrong %2").arg(meanGrey(grey, right)).arg(meanGrey(grey, wrong))));
    // Neither is current: their edges are their fill.
    QVERIFY(!framed(edgeGreys(grey, right)));
    QVERIFY(!framed(edgeGreys(grey, wrong)));
    QVERIFY(framed(edgeGreys(grey, cellRect(s.card, 3))));

    for (int position : { 1, 2 }) {
        s.card->setFocus();
        QTest::mouseClick(
            s.card->viewport(), Qt::LeftButton, {}, cellRect(s.card, position).center());
        QCOMPARE(currentPosition(s.window), position);
        grey = greyCard(s.card);
        QVERIFY2(framed(edgeGreys(grey, cellRect(s.card, position))),
            qPrintable(QString("cell %1").arg(position)));
        QVERIFY(!framed(edgeGreys(grey, cellRect(s.card, 3))));
    }
}

QTEST_MAIN(TestReadability)
#include "tst_readability.moc"

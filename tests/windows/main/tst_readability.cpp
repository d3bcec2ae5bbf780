// What makes the screens easy to read: pictures in their true proportions,
// answer marks that do not rely on colour, and the current card cell framed.
#include "app/application.h"
#include "core/cardtext.h"
#include "platform/picturebox.h"
#include "platform/questionlabel.h"
#include "platform/stringgrid.h"
#include "platform/textsize.h"
#include "program.h"
#include "testbank.h"
#include "windows/exam/ExamCard.h"
#include "windows/exam/QZMNFrm2.h"
#include "windows/main/MainFrm.h"
#include "windows/main/PracticeCard.h"

#include "windows/about/AboutFrm.h"
#include "windows/exam/QZMNFrm1.h"
#include "windows/exam/SubmitFrm.h"
#include "windows/import/ImportPicFrm.h"
#include "windows/scope/CTLXFrm.h"
#include "windows/scope/ZJLXFrm.h"
#include "windows/scope/ZXLXFrm.h"
#include "windows/viewer/BigImgFrm.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTest>

namespace {

using Screen = QuestionScreen;

// A bank of 120 questions, the screen shown, its question 1 answered right
// and question 2 wrong, question 2 on screen.
Screen rightThenWrong(const QString &name)
{
    startProgram();
    const Screen s = questionScreen(name);
    answerOn(s, true);
    s.next->click();
    answerOn(s, false);
    return s;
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
    void cellsHaveSpokenNames_data();
    void cellsHaveSpokenNames();
    void pictureNamedByTheQuestion_data();
    void pictureNamedByTheQuestion();
    void everyButtonAndLinkPictureHasAName();
    void textSizeKeys_data();
    void textSizeKeys();
    void textSizeSurvivesARestart();
    void storedTextSizeOutOfRange();
};

void TestReadability::cleanup()
{
    stopProgram();
    // The text size is remembered: each case starts from the designed size.
    QSettings().remove(QStringLiteral("text/sizeLevel"));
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
    const Screen s = questionScreen(screen);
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
    const Screen s = rightThenWrong(screen);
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

void TestReadability::cellsHaveSpokenNames_data()
{
    marksDifferInGrey_data();
}

// What a screen reader is told of the card, through the card's accessible
// table: the number and the state, never the hidden id.
void TestReadability::cellsHaveSpokenNames()
{
    QFETCH(QString, screen);
    BankDir dir;
    createBank(dir.path(), sampleRows(120));
    const Screen s = rightThenWrong(screen);
    QAccessibleInterface *card = QAccessible::queryAccessibleInterface(s.card);
    QVERIFY(card && card->tableInterface());
    auto spoken = [&](int position) {
        QAccessibleInterface *cell
            = card->tableInterface()->cellAt(cardRow(position), cardColumn(position));
        return cell ? cell->text(QAccessible::Name) : QString("<no cell>");
    };
    QCOMPARE(spoken(1), QString("第1题，答对"));
    QCOMPARE(spoken(2), QString("第2题，答错"));
    QCOMPARE(spoken(12), QString("第12题，未答"));
}

void TestReadability::pictureNamedByTheQuestion_data()
{
    marksDifferInGrey_data();
}

void TestReadability::pictureNamedByTheQuestion()
{
    QFETCH(QString, screen);
    BankDir dir;
    QVector<QuestionRow> rows = sampleRows(100);
    for (QuestionRow &row : rows) // odd ids picture questions, even ids text
        row.testCategory = row.id % 2 == 1 ? 2 : 1;
    for (QuestionRow &row : rows)
        row.pic = row.id % 2 == 1 ? jpegBytes() : QByteArray();
    createBank(dir.path(), rows);
    startProgram();
    const Screen s = questionScreen(screen);
    // Through the paper (or the bank) until both kinds have been seen.
    bool sawPicture = false, sawText = false;
    for (int p = 1; p <= 10; ++p) {
        const CellRef ref = readCell(s.card->cell(cardColumn(p), cardRow(p)));
        const QString question = stored(dir.bankPath(), ref.id, "question");
        if (s.picture->hasPicture()) {
            sawPicture = true;
            QCOMPARE(s.picture->accessibleName(), question);
        } else {
            sawText = true;
            QCOMPARE(s.picture->accessibleName(), QString());
        }
        s.next->click();
    }
    QVERIFY(sawPicture && sawText);
    // The viewer names it the same way.
    while (!s.picture->hasPicture())
        s.next->click();
    QTest::mouseClick(s.picture, Qt::LeftButton);
    QCOMPARE(FrmBigImg->imgTest->accessibleName(), s.picture->accessibleName());
}

// Every button of every window has words a screen reader can say (the
// exam's √ and X say what they answer), and so has every picture that works
// as a link or a button.
void TestReadability::everyButtonAndLinkPictureHasAName()
{
    BankDir dir;
    createBank(dir.path(), sampleRows(120));
    startProgram();
    const QList<QWidget *> windows = { FrmMain, FrmQZMN2, FrmImportPic, FrmBigImg, FrmZJLX, FrmZXLX,
        FrmCTLX, FrmQZMN1, FrmSubmit, FrmAbout };
    auto hasWords = [](const QString &text) {
        return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); })
            && text != QLatin1String("X");
    };
    int buttons = 0;
    for (QWidget *window : windows) {
        for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
            // The card's corner button: no part of the program, never shown.
            if (qobject_cast<QAbstractItemView *>(b->parentWidget()))
                continue;
            const QString name = b->accessibleName().isEmpty() ? b->text() : b->accessibleName();
            QVERIFY2(hasWords(name),
                qPrintable(window->objectName() + "." + b->objectName() + ": " + name));
            ++buttons;
        }
    }
    QVERIFY(buttons > 30);
    QCOMPARE(FrmQZMN2->btnCorrect->accessibleName(), QString("对"));
    QCOMPARE(FrmQZMN2->btnWrong->accessibleName(), QString("错"));
    const QList<QWidget *> pictures = { FrmAbout->Image1, FrmMain->imgCorrect, FrmMain->imgWrong,
        FrmQZMN2->imgCorrect, FrmQZMN2->imgWrong };
    for (QWidget *picture : pictures)
        QVERIFY2(!picture->accessibleName().isEmpty(),
            qPrintable(picture->window()->objectName() + "." + picture->objectName()));
}

void TestReadability::textSizeKeys_data()
{
    marksDifferInGrey_data();
}

// Ctrl+= enlarges the question text by steps up to its largest size, Ctrl+-
// shrinks it, Ctrl+0 gives the designed size; both screens follow.
void TestReadability::textSizeKeys()
{
    QFETCH(QString, screen);
    BankDir dir;
    createBank(dir.path(), sampleRows(120));
    startProgram();
    const Screen s = questionScreen(screen);
    s.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s.window));
    auto size = [](QuestionLabel *label) { return label->font().pixelSize(); };
    QCOMPARE(size(FrmMain->lblQuestion), 24);
    QCOMPARE(size(FrmQZMN2->lblQuestion), 24);

    QTest::keyClick(s.card, Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(size(FrmMain->lblQuestion), 28);
    QCOMPARE(size(FrmQZMN2->lblQuestion), 28);
    QVERIFY(FrmQZMN2->lblQuestion->font().bold()); // the exam's text stays bold
    QTest::keyClick(s.window, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(s.window, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(size(FrmMain->lblQuestion), 20);
    QTest::keyClick(s.window, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(size(FrmMain->lblQuestion), 24);
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(s.window, Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(size(FrmMain->lblQuestion), 24 + TextSize::kMaxLevel * TextSize::kStepPixels);
    QCOMPARE(size(FrmQZMN2->lblQuestion), 24 + TextSize::kMaxLevel * TextSize::kStepPixels);
    // A key with Ctrl answers nothing.
    QVERIFY(
        s.card->cell(0, 0).indexOf(kRightMark) < 0 && s.card->cell(0, 0).indexOf(kWrongMark) < 0);
    // The shrink-to-fit stays the last resort: a text the box cannot hold
    // at this size is painted smaller.
    QuestionLabel *label = s.window == FrmQZMN2 ? FrmQZMN2->lblQuestion : FrmMain->lblQuestion;
    label->setText(QString("很长的题目文字，").repeated(40));
    label->grab();
    QVERIFY(label->usedPixelSize() < size(label));
}

void TestReadability::textSizeSurvivesARestart()
{
    BankDir dir;
    createBank(dir.path(), sampleRows(20));
    startProgram();
    FrmMain->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(FrmMain));
    QTest::keyClick(FrmMain, Qt::Key_Equal, Qt::ControlModifier);
    QTest::keyClick(FrmMain, Qt::Key_Equal, Qt::ControlModifier);
    stopProgram();
    // Written to the settings file at once.
    QFile file(QSettings().fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY2(file.readAll().contains("sizeLevel=2"), qPrintable(file.fileName()));
    startProgram();
    QCOMPARE(FrmMain->lblQuestion->font().pixelSize(), 32);
    QCOMPARE(FrmQZMN2->lblQuestion->font().pixelSize(), 32);
}

void TestReadability::storedTextSizeOutOfRange()
{
    BankDir dir;
    createBank(dir.path(), sampleRows(20));
    startProgram(); // names the settings
    stopProgram();
    QSettings().setValue(QStringLiteral("text/sizeLevel"), 40);
    startProgram();
    QCOMPARE(FrmMain->lblQuestion->font().pixelSize(), 44);
    QSettings().setValue(QStringLiteral("text/sizeLevel"), QStringLiteral("large"));
    stopProgram();
    startProgram();
    QCOMPARE(FrmMain->lblQuestion->font().pixelSize(), 24);
}

QTEST_MAIN(TestReadability)
#include "tst_readability.moc"

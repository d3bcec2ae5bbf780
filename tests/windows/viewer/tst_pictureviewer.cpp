// The picture viewer "图片原图", opened from the practice and the exam
// window's pictures.
#include "app/application.h"
#include "core/cardtext.h"
#include "platform/picturebox.h"
#include "platform/stringgrid.h"
#include "program.h"
#include "testbank.h"
#include "windows/exam/ExamCard.h"
#include "windows/exam/QZMNFrm1.h"
#include "windows/exam/QZMNFrm2.h"
#include "windows/main/MainFrm.h"
#include "windows/main/PracticeCard.h"
#include "windows/viewer/BigImgFrm.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <functional>

namespace {

// A bank whose odd ids are picture questions of distinct sizes, even ids text.
QString pictureBank(const QString &dir)
{
    QVector<QuestionRow> rows = sampleRows(100);
    for (QuestionRow &row : rows) {
        const bool picture = row.id % 2 == 1;
        row.testCategory = picture ? 2 : 1;
        row.pic = picture ? jpegBytes(QSize(200 + row.id, 100 + row.id)) : QByteArray();
    }
    return createBank(dir, rows);
}

// Shows the first question of the paper that is (or is not) a picture question.
void showQuestionWithPicture(bool picture, int skip = 0)
{
    for (int p = 1; p <= 100; ++p) {
        FrmQZMN2->SelectCardCell(QString::number(p));
        if (FrmQZMN2->imgTest->hasPicture() == picture && skip-- == 0)
            return;
    }
    QFAIL("no such question in the paper");
}

QPoint screenCentre()
{
    return FrmBigImg->screen()->availableGeometry().center();
}

// The viewer opened from a screen's picture: the same picture, at its own
// size or as large as the screen showed it when that is larger, in a window
// of the picture's width and its height plus 40.
void checkOpenedFrom(const PictureBox *source)
{
    QVERIFY(FrmBigImg->isVisible());
    const QImage picture = source->image();
    QCOMPARE(FrmBigImg->imgTest->image(), picture);
    const QSize onScreen = source->pictureRect().size();
    const QSize expected = onScreen.width() > picture.width() ? onScreen : picture.size();
    const QSize opened = FrmBigImg->imgTest->pictureRect().size();
    QCOMPARE(opened.width(), expected.width());
    QVERIFY2(qAbs(opened.height() - expected.height()) <= 1, // rounding of the scale
        qPrintable(QString("%1 for %2").arg(opened.height()).arg(expected.height())));
    QCOMPARE(FrmBigImg->frameGeometry().size(), opened + QSize(0, 40));
}

} // namespace

class TestPictureViewer : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void window();
    void opensAtPictureSize();
    void textQuestionOpensNothing();
    void openViewerFollowsNextPicture();
    void clickHidesAndReopensCentred();
    void usableWhileTheExamIsModal();
    void usableOnceTheExamIsScored();
    void usableWhenAModalWindowOpensLater();
    void practicePictureSharesTheViewer();
    void opensNoLargerThanTheScreen();
    void zoomsWithKeysAndWheel();
};

void TestPictureViewer::cleanup()
{
    stopProgram();
}

void TestPictureViewer::window()
{
    BankDir dir;
    pictureBank(dir.path());
    startProgram();
    QCOMPARE(FrmBigImg->objectName(), QString("FrmBigImg"));
    QCOMPARE(FrmBigImg->windowTitle(), QString("图片原图"));
    QVERIFY(!FrmBigImg->isVisible());
    QVERIFY(!FrmBigImg->isModal());
    QCOMPARE(FrmBigImg->size(), QSize(474, 258));
    QCOMPARE(FrmBigImg->imgTest->geometry(), QRect(0, 0, 474, 258));
    const Qt::WindowFlags flags = FrmBigImg->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(FrmBigImg->minimumSize() != FrmBigImg->maximumSize()); // sizeable
}

void TestPictureViewer::opensAtPictureSize()
{
    BankDir dir;
    pictureBank(dir.path());
    startProgram();
    FrmQZMN2->show();
    showQuestionWithPicture(true);
    const QImage shown = FrmQZMN2->imgTest->image();
    QTest::mouseClick(FrmQZMN2->imgTest, Qt::LeftButton);
    QVERIFY(FrmBigImg->isVisible());
    QCOMPARE(FrmBigImg->imgTest->image(), shown);
    QCOMPARE(FrmBigImg->imgTest->fit(), PictureBox::Fit::Natural);
    // Offscreen windows have no frame: the outer size is the window's size.
    checkOpenedFrom(FrmQZMN2->imgTest);
    QCOMPARE(FrmBigImg->imgTest->geometry(), FrmBigImg->rect());
    QVERIFY((FrmBigImg->frameGeometry().center() - screenCentre()).manhattanLength() <= 2);
    // The exam window stays usable: the viewer is not modal.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TestPictureViewer::textQuestionOpensNothing()
{
    BankDir dir;
    pictureBank(dir.path());
    startProgram();
    FrmQZMN2->show();
    showQuestionWithPicture(false);
    QVERIFY(!FrmQZMN2->imgTest->hasPicture());
    QTest::mouseClick(FrmQZMN2->imgTest, Qt::LeftButton);
    QVERIFY(!FrmBigImg->isVisible());
}

void TestPictureViewer::openViewerFollowsNextPicture()
{
    BankDir dir;
    pictureBank(dir.path());
    startProgram();
    FrmQZMN2->show();
    showQuestionWithPicture(true);
    FrmQZMN2->imgTestClick();
    const QPoint where = FrmBigImg->pos();
    const QImage first = FrmBigImg->imgTest->image();
    showQuestionWithPicture(true, 1);
    const QImage second = FrmQZMN2->imgTest->image();
    QVERIFY(first.size() != second.size());
    // The viewer holds its own copy and does not follow by itself.
    QCOMPARE(FrmBigImg->imgTest->image(), first);
    FrmQZMN2->imgTestClick();
    QCOMPARE(FrmBigImg->imgTest->image(), second);
    checkOpenedFrom(FrmQZMN2->imgTest);
    QCOMPARE(FrmBigImg->pos(), where); // resized in place
}

void TestPictureViewer::clickHidesAndReopensCentred()
{
    BankDir dir;
    pictureBank(dir.path());
    startProgram();
    FrmQZMN2->show();
    showQuestionWithPicture(true);
    FrmQZMN2->imgTestClick();
    FrmBigImg->move(5, 5);
    QTest::mouseClick(FrmBigImg->imgTest, Qt::LeftButton, {}, QPoint(3, 3));
    QVERIFY(!FrmBigImg->isVisible());
    FrmQZMN2->imgTestClick();
    QVERIFY(FrmBigImg->isVisible());
    QVERIFY((FrmBigImg->frameGeometry().center() - screenCentre()).manhattanLength() <= 2);
}

void TestPictureViewer::usableWhileTheExamIsModal()
{
    BankDir dir;
    pictureBank(dir.path());
    startProgram();
    bool opened = false, blocked = true;
    QTimer::singleShot(0, FrmQZMN2, [&] {
        showQuestionWithPicture(true);
        FrmQZMN2->imgTestClick();
        opened = FrmBigImg->isVisible();
        // A click through the window system, which drops input to blocked windows.
        QTest::mouseClick(FrmBigImg->windowHandle(), Qt::LeftButton, {}, QPoint(10, 10));
        blocked = FrmBigImg->isVisible();
        FrmQZMN2->close();
    });
    FrmQZMN2->execCentred();
    QVERIFY(opened);
    QVERIFY(!blocked);
}

// Opened from the exam, which is then scored: the notice is the modal window
// in front again, and the viewer (the exam's until then) still takes clicks.
void TestPictureViewer::usableOnceTheExamIsScored()
{
    BankDir dir;
    pictureBank(dir.path());
    MessageLog log;
    startProgram();
    bool opened = false, closed = false;
    whenModal(FrmQZMN1, [] { FrmQZMN1->btnOK->click(); });
    whenModal(FrmQZMN2, [&] {
        showQuestionWithPicture(true);
        FrmQZMN2->imgTestClick();
        opened = FrmBigImg->isVisible();
        FrmQZMN2->ScoreExam();
        // The notice in front again: a click through the window system,
        // which drops input to windows a modal window blocks.
        whenModal(FrmQZMN1, [&] {
            QTest::mouseClick(FrmBigImg->windowHandle(), Qt::LeftButton, {}, QPoint(10, 10));
            closed = !FrmBigImg->isVisible();
            FrmQZMN1->close();
        });
    });
    FrmQZMN1->exec();
    QVERIFY(opened);
    QCOMPARE(log.messages.size(), 1); // the score
    QVERIFY(closed);
}

// Opened from practice, then a modal window opens: the viewer goes on taking
// clicks.
void TestPictureViewer::usableWhenAModalWindowOpensLater()
{
    BankDir dir;
    pictureBank(dir.path());
    startProgram();
    FrmMain->ShowQuestion("3", "3");
    FrmMain->imgTestClick();
    QVERIFY(FrmBigImg->isVisible());
    bool closed = false;
    whenModal(FrmQZMN1, [&] {
        QTest::mouseClick(FrmBigImg->windowHandle(), Qt::LeftButton, {}, QPoint(10, 10));
        closed = !FrmBigImg->isVisible();
        FrmQZMN1->close();
    });
    FrmQZMN1->exec();
    QVERIFY(closed);
}

void TestPictureViewer::practicePictureSharesTheViewer()
{
    BankDir dir;
    pictureBank(dir.path());
    startProgram();
    FrmMain->ShowQuestion("2", "2"); // a text question
    QTest::mouseClick(FrmMain->imgTest, Qt::LeftButton);
    QVERIFY(!FrmBigImg->isVisible());
    FrmMain->ShowQuestion("3", "3");
    QTest::mouseClick(FrmMain->imgTest, Qt::LeftButton);
    QVERIFY(FrmBigImg->isVisible());
    QCOMPARE(FrmBigImg->imgTest->image().size(), QSize(203, 103));
    // The practice screen shows it 333 x 169: the viewer not smaller.
    QCOMPARE(FrmMain->imgTest->pictureRect().size(), QSize(333, 169));
    QCOMPARE(FrmBigImg->imgTest->pictureRect().size(), QSize(333, 169));
    QCOMPARE(FrmBigImg->frameGeometry().size(), QSize(333, 209));
    // The exam's picture replaces it in the same viewer.
    FrmQZMN2->show();
    showQuestionWithPicture(true);
    FrmQZMN2->imgTestClick();
    QCOMPARE(FrmBigImg->imgTest->image(), FrmQZMN2->imgTest->image());
}

// A picture wider than the screen opens as wide as the screen's free area.
void TestPictureViewer::opensNoLargerThanTheScreen()
{
    BankDir dir;
    QVector<QuestionRow> rows = sampleRows(3);
    rows[2].pic = jpegBytes(QSize(4000, 500));
    createBank(dir.path(), rows);
    startProgram();
    FrmMain->ShowQuestion("3", "3");
    FrmMain->imgTestClick();
    const QRect area = FrmBigImg->screen()->availableGeometry();
    QCOMPARE(
        FrmBigImg->imgTest->pictureRect().size(), QSize(area.width(), 500 * area.width() / 4000));
    QVERIFY(area.contains(FrmBigImg->frameGeometry()));
}

// + and - and the wheel scale the picture by steps of a quarter; the window
// follows around its centre and never outgrows the screen. A click closes it.
void TestPictureViewer::zoomsWithKeysAndWheel()
{
    BankDir dir;
    QVector<QuestionRow> rows = sampleRows(3);
    rows[2].pic = jpegBytes(QSize(400, 200)); // larger than the box: opens at its own size
    createBank(dir.path(), rows);
    startProgram();
    FrmMain->ShowQuestion("3", "3");
    FrmMain->imgTestClick();
    auto shown = [] { return FrmBigImg->imgTest->pictureRect().size(); };
    QCOMPARE(shown(), QSize(400, 200));
    const QPoint centre = FrmBigImg->frameGeometry().center();

    QTest::keyClick(FrmBigImg, Qt::Key_Plus);
    QCOMPARE(shown(), QSize(500, 250));
    QCOMPARE(FrmBigImg->frameGeometry().size(), QSize(500, 290));
    QVERIFY((FrmBigImg->frameGeometry().center() - centre).manhattanLength() <= 2);
    QTest::keyClick(FrmBigImg, Qt::Key_Minus);
    QTest::keyClick(FrmBigImg, Qt::Key_Minus);
    QCOMPARE(shown(), QSize(320, 160));
    QTest::keyClick(FrmBigImg, Qt::Key_Equal); // + without Shift
    QCOMPARE(shown(), QSize(400, 200));

    // One notch of the wheel is one step; half notches add up.
    auto wheel = [](int delta) {
        QWheelEvent event(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, delta),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(FrmBigImg->imgTest, &event);
    };
    wheel(120);
    QCOMPARE(shown(), QSize(500, 250));
    wheel(60);
    QCOMPARE(shown(), QSize(500, 250));
    wheel(60);
    QCOMPARE(shown(), QSize(625, 313));
    wheel(-240);
    QCOMPARE(shown(), QSize(400, 200));

    // However far it goes, the window stays on the screen.
    const QRect area = FrmBigImg->screen()->availableGeometry();
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(FrmBigImg, Qt::Key_Plus);
    QVERIFY(area.contains(FrmBigImg->frameGeometry()));
    QVERIFY(shown().width() == area.width() || shown().height() + 40 == area.height());

    QTest::mouseClick(FrmBigImg->imgTest, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!FrmBigImg->isVisible());
}

QTEST_MAIN(TestPictureViewer)
#include "tst_pictureviewer.moc"

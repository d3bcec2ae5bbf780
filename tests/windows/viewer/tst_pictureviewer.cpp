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
    QCOMPARE(FrmBigImg->frameGeometry().size(), QSize(shown.width(), shown.height() + 40));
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
    QCOMPARE(FrmBigImg->frameGeometry().size(), QSize(second.width(), second.height() + 40));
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
    QCOMPARE(FrmBigImg->frameGeometry().size(), QSize(203, 143));
    // The exam's picture replaces it in the same viewer.
    FrmQZMN2->show();
    showQuestionWithPicture(true);
    FrmQZMN2->imgTestClick();
    QCOMPARE(FrmBigImg->imgTest->image(), FrmQZMN2->imgTest->image());
}

QTEST_MAIN(TestPictureViewer)
#include "tst_pictureviewer.moc"

#include "windows/viewer/BigImgFrm.h"

#include "platform/guard.h"
#include "platform/picturebox.h"
#include "platform/windowplace.h"

#include <QApplication>
#include <QResizeEvent>
#include <QWindow>

namespace {

constexpr QSize kClientSize(474, 258);
// Room the outer height leaves for the title bar and the frame.
constexpr int kTitleRoom = 40;

} // namespace

TFrmBigImg::TFrmBigImg(QWidget *parent)
    : QWidget(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FrmBigImg"));
    setWindowTitle(QStringLiteral("图片原图"));
    // An open viewer never keeps the program running once the main window is closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(kClientSize);

    imgTest = new PictureBox(this);
    imgTest->setObjectName(QStringLiteral("imgTest"));
    imgTest->setFit(PictureBox::Fit::Natural);
    imgTest->setGeometry(rect());

    onSignal(imgTest, &PictureBox::clicked, this, &TFrmBigImg::imgTestClick);
}

void TFrmBigImg::showPicture(const QImage &picture)
{
    const bool wasHidden = !isVisible();
    imgTest->setImage(picture.copy());
    // A modal window (the exam) blocks every window that is not its own:
    // the viewer belongs to the modal window on top, so that it can be
    // clicked away while that window is open.
    QWindow *owner = nullptr;
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != this) {
        modal->winId(); // makes sure it has its native window
        owner = modal->windowHandle();
    }
    winId();
    windowHandle()->setTransientParent(owner);
    // The frame is known once the window system has framed the window: size
    // and centre again after the first showing.
    const QSize outer(picture.width(), picture.height() + kTitleRoom);
    setOuterSize(this, outer);
    if (wasHidden) {
        centreOnScreen(this);
        show();
        setOuterSize(this, outer);
        centreOnScreen(this);
    } else {
        raise();
        activateWindow();
    }
}

void TFrmBigImg::imgTestClick()
{
    close();
}

void TFrmBigImg::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    imgTest->setGeometry(rect());
}

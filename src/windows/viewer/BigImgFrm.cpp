#include "windows/viewer/BigImgFrm.h"

#include "core/viewerzoom.h"
#include "platform/guard.h"
#include "platform/picturebox.h"
#include "platform/windowplace.h"

#include <QApplication>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>

namespace {

constexpr QSize kClientSize(474, 258);
// Room the outer height leaves for the title bar and the frame.
constexpr int kTitleRoom = 40;
// One notch of a mouse wheel, in eighths of a degree.
constexpr int kWheelNotch = 120;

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
    setToolTip(QStringLiteral("滚轮或 + / - 放大缩小，单击图片关闭"));

    imgTest = new PictureBox(this);
    imgTest->setObjectName(QStringLiteral("imgTest"));
    imgTest->setFit(PictureBox::Fit::Natural);
    imgTest->setGeometry(rect());
    imgTest->installEventFilter(this);

    onSignal(imgTest, &PictureBox::clicked, this, &TFrmBigImg::imgTestClick);
}

QSize TFrmBigImg::room() const
{
    const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return {};
    return s->availableGeometry().size() - QSize(0, kTitleRoom);
}

QSize TFrmBigImg::outerSize() const
{
    return zoomedSize(imgTest->image().size(), imgTest->zoom()) + QSize(0, kTitleRoom);
}

void TFrmBigImg::showPicture(const QImage &picture, QSize shownSize, const QString &description)
{
    const bool wasHidden = !isVisible();
    imgTest->setImage(picture.copy());
    imgTest->setZoom(openingZoom(picture.size(), shownSize, room()));
    imgTest->setAccessibleName(description);
    m_wheelRest = 0;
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
    const QSize outer = outerSize();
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

void TFrmBigImg::zoomBy(int steps)
{
    if (!imgTest->hasPicture() || steps == 0)
        return;
    const QSize picture = imgTest->image().size();
    imgTest->setZoom(steppedZoom(imgTest->zoom(), steps, picture, room()));
    const QPoint centre = frameGeometry().center();
    setOuterSize(this, outerSize());
    // Around the same centre, and wholly on the screen.
    const QSize outer = frameGeometry().size();
    QPoint topLeft(centre.x() - outer.width() / 2, centre.y() - outer.height() / 2);
    if (const QScreen *s = screen()) {
        const QRect area = s->availableGeometry();
        topLeft.setX(std::clamp(
            topLeft.x(), area.left(), std::max(area.left(), area.right() + 1 - outer.width())));
        topLeft.setY(std::clamp(
            topLeft.y(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height())));
    }
    move(topLeft);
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

void TFrmBigImg::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal: // + without Shift
        guarded([this] { zoomBy(1); });
        break;
    case Qt::Key_Minus:
        guarded([this] { zoomBy(-1); });
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

bool TFrmBigImg::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != imgTest || event->type() != QEvent::Wheel)
        return QWidget::eventFilter(watched, event);
    // Fine-grained wheels and touch pads send parts of a notch.
    m_wheelRest += static_cast<QWheelEvent *>(event)->angleDelta().y();
    const int steps = m_wheelRest / kWheelNotch;
    m_wheelRest -= steps * kWheelNotch;
    guarded([this, steps] { zoomBy(steps); });
    return true;
}

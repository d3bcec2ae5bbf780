#include "windows/viewer/BigImgFrm.h"

#include "core/viewerzoom.h"
#include "platform/guard.h"
#include "platform/picturebox.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>

namespace {

constexpr QSize kClientSize(474, 258);
// Room the outer height leaves for the title bar and the frame.
constexpr int kTitleRoom = 40;
// One notch of a mouse wheel, in eighths of a degree.
constexpr int kWheelNotch = 120;

QMargins frameOf(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    return handle && window->isVisible() ? handle->frameMargins() : QMargins();
}

QSize extentOf(const QMargins &frame)
{
    return { frame.left() + frame.right(), frame.top() + frame.bottom() };
}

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
    imgTest->installEventFilter(this);

    onSignal(imgTest, &PictureBox::clicked, this, &TFrmBigImg::imgTestClick);
    // A modal window that opens or closes moves the focus: an open viewer
    // then belongs to the modal window on top, once the change is complete.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] {
        if (isVisible())
            QTimer::singleShot(0, this, [this] { followModalWindow(); });
    });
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
    followModalWindow();
    m_outer = outerSize();
    if (wasHidden) {
        m_centring = true;
        placeOuter(true);
        show();
    } else {
        placeOuter(false);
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
    m_outer = outerSize();
    placeOuter(false);
    // Around the same centre, and wholly on the screen.
    QPoint topLeft(centre.x() - m_outer.width() / 2, centre.y() - m_outer.height() / 2);
    if (const QScreen *s = screen()) {
        const QRect area = s->availableGeometry();
        topLeft.setX(std::clamp(
            topLeft.x(), area.left(), std::max(area.left(), area.right() + 1 - m_outer.width())));
        topLeft.setY(std::clamp(
            topLeft.y(), area.top(), std::max(area.top(), area.bottom() + 1 - m_outer.height())));
    }
    move(topLeft);
}

void TFrmBigImg::imgTestClick()
{
    close();
}

void TFrmBigImg::followModalWindow()
{
    QWindow *owner = nullptr;
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != this) {
        modal->winId(); // makes sure it has its native window
        owner = modal->windowHandle();
    }
    winId();
    if (windowHandle()->transientParent() != owner)
        windowHandle()->setTransientParent(owner);
}

QMargins TFrmBigImg::frame() const
{
    if (const QMargins own = frameOf(this); !own.isNull())
        return own;
    if (!m_frame.isNull())
        return m_frame;
    // Before its first showing: the window the picture was clicked in, or
    // any other framed window of the program, has a frame of the same kind.
    QWidgetList windows = QApplication::topLevelWidgets();
    windows.prepend(QApplication::activeWindow());
    for (const QWidget *window : qAsConst(windows)) {
        if (window && window != this) {
            if (const QMargins other = frameOf(window); !other.isNull())
                return other;
        }
    }
    return {};
}

QPoint TFrmBigImg::centredCorner() const
{
    const QScreen *screen = this->screen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    return { area.x() + (area.width() - m_outer.width()) / 2,
        area.y() + (area.height() - m_outer.height()) / 2 };
}

void TFrmBigImg::placeOuter(bool centre)
{
    m_sizedBy = frame();
    resize(m_outer - extentOf(m_sizedBy));
    if (!centre)
        return;
    // move() places a window by its outer corner, except before it was
    // first framed: by its inside then.
    QPoint corner = centredCorner();
    if (!m_framedBefore)
        corner += QPoint(m_sizedBy.left(), m_sizedBy.top());
    move(corner);
}

void TFrmBigImg::noteFrame()
{
    const QMargins own = frameOf(this);
    if (own.isNull() || m_outer.isEmpty())
        return;
    m_frame = own;
    m_framedBefore = true;
    if (own != m_sizedBy) {
        m_sizedBy = own;
        resize(m_outer - extentOf(own));
    }
    // A new showing is centred by its outer corner once the frame is known,
    // should the window system have placed it otherwise.
    if (m_centring) {
        m_centring = false;
        if (frameGeometry().topLeft() != centredCorner())
            move(centredCorner());
    }
}

bool TFrmBigImg::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::WindowBlocked:
        // A modal window opened, or the one it belonged to went away: it
        // belongs to the one on top now, once the change is complete.
        QTimer::singleShot(0, this, [this] { followModalWindow(); });
        break;
    case QEvent::Move:
    case QEvent::Show:
    case QEvent::WindowActivate:
        noteFrame();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void TFrmBigImg::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    imgTest->setGeometry(rect());
    noteFrame();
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

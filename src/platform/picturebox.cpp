#include "platform/picturebox.h"

#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget *parent)
    : QLabel(parent)
{ }

void PictureBox::setImage(const QImage &image)
{
    if (image.isNull()) {
        clearImage();
        return;
    }
    m_image = image;
    // QLabel's pixmap mirrors the picture, so that outside code can read it.
    setPixmap(QPixmap::fromImage(image));
    update();
}

void PictureBox::clearImage()
{
    m_image = QImage();
    clear();
    update();
}

void PictureBox::setFit(Fit fit)
{
    m_fit = fit;
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    if (m_image.isNull())
        return;
    QPainter painter(this);
    switch (m_fit) {
    case Fit::Stretch:
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), m_image);
        break;
    case Fit::Center:
        painter.drawImage(
            (width() - m_image.width()) / 2, (height() - m_image.height()) / 2, m_image);
        break;
    case Fit::Natural:
        painter.drawImage(0, 0, m_image);
        break;
    }
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

/*
 * Computes where the held image lies for the chosen fit and draws it there in its own paintEvent,
 * without QLabel's painting; each setter stores its state and repaints, and a left-button release
 * inside emits clicked().
 */
#include "platform/picturebox.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

QRect fittedRect(QSize picture, const QRect &box)
{
    if (picture.isEmpty() || box.isEmpty())
        return {};
    // Example: a 200x100 picture in a 100x100 box scales to 100x50 and lies 25 pixels down.
    const QSize fitted = picture.scaled(box.size(), Qt::KeepAspectRatio);
    return QRect(box.x() + (box.width() - fitted.width()) / 2,
        box.y() + (box.height() - fitted.height()) / 2, fitted.width(), fitted.height());
}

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

void PictureBox::setZoom(double zoom)
{
    m_zoom = zoom;
    update();
}

QRect PictureBox::pictureRect() const
{
    if (m_image.isNull())
        return {};
    const QSize natural = m_image.size();
    switch (m_fit) {
    case Fit::Stretch:
        return rect();
    case Fit::Contain:
        return fittedRect(natural, rect());
    case Fit::Center:
        return QRect(
            QPoint((width() - natural.width()) / 2, (height() - natural.height()) / 2), natural);
    case Fit::Natural:
        break;
    }
    // Example: 101 pixels at zoom 1.5 gives 151.5, rounded to 152.
    return QRect(0, 0, int(std::lround(natural.width() * m_zoom)),
        int(std::lround(natural.height() * m_zoom)));
}

void PictureBox::paintEvent(QPaintEvent *)
{
    const QRect target = pictureRect();
    // No picture, or a zero-size control under Stretch or Contain, draws nothing.
    if (target.isEmpty())
        return;
    QPainter painter(this);
    // Small pictures (a sign of a hundred pixels) are enlarged smoothly,
    // never in blocks.
    if (target.size() != m_image.size())
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_image);
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    // A release outside the control, as after dragging off it, emits nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

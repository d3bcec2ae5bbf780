#pragma once

#include <QImage>
#include <QLabel>
#include <QRect>

// Where a picture of the given size lies when it is scaled to fit inside box
// with its proportions kept and centred there: as wide as the box or as high,
// never both unless the proportions agree. Empty for an empty picture or box.
QRect fittedRect(QSize picture, const QRect &box);

// A picture control: empty, or holding one image that it draws stretched to
// its size, fitted into it with its proportions kept and centred, at natural
// size from the top-left (times its zoom), or at natural size centred. A
// click is reported through clicked().
class PictureBox : public QLabel
{
    Q_OBJECT
public:
    enum class Fit { Natural, Stretch, Center, Contain };

    explicit PictureBox(QWidget *parent = nullptr);

    void setImage(const QImage &image); // a null image clears the control
    void clearImage();
    bool hasPicture() const { return !m_image.isNull(); }
    const QImage &image() const { return m_image; }

    void setFit(Fit fit);
    Fit fit() const { return m_fit; }
    // The scale of a Natural picture (1 by default); scaled pictures are
    // drawn smoothly.
    void setZoom(double zoom);
    double zoom() const { return m_zoom; }

    // Where the picture is drawn, in the control's coordinates; empty
    // without a picture.
    QRect pictureRect() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QImage m_image;
    Fit m_fit = Fit::Natural;
    double m_zoom = 1;
};

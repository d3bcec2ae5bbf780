#pragma once

#include <QImage>
#include <QLabel>

// A picture control: empty, or holding one image that it draws stretched to
// its size or at natural size (from the top-left, or centred). A click is
// reported through clicked().
class PictureBox : public QLabel
{
    Q_OBJECT
public:
    enum class Fit { Natural, Stretch, Center };

    explicit PictureBox(QWidget *parent = nullptr);

    void setImage(const QImage &image); // a null image clears the control
    void clearImage();
    bool hasPicture() const { return !m_image.isNull(); }
    const QImage &image() const { return m_image; }

    void setFit(Fit fit);
    Fit fit() const { return m_fit; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QImage m_image;
    Fit m_fit = Fit::Natural;
};

#pragma once

#include <QImage>
#include <QWidget>

class PictureBox;

// The picture viewer "图片原图": a question picture at its own size, in a
// window of its own beside the practice or exam screen. Created once and
// hidden; shown without being modal; a click on its picture hides it again.
class TFrmBigImg : public QWidget
{
    Q_OBJECT
public:
    explicit TFrmBigImg(QWidget *parent = nullptr);

    PictureBox *imgTest = nullptr;

    // Shows a copy of a question picture: the window's outer size becomes the
    // picture's width by its height plus 40. A hidden viewer is centred on
    // the screen; a visible one is resized in place and brought to the front.
    void showPicture(const QImage &picture);

    void imgTestClick();

protected:
    void resizeEvent(QResizeEvent *event) override;
};

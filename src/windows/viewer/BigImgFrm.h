#pragma once

#include <QImage>
#include <QWidget>

class PictureBox;

// The picture viewer "图片原图": a question picture, at its own size or
// larger, in a window of its own beside the practice or exam screen. Created
// once and hidden; shown without being modal; a click on its picture hides
// it again. The wheel and + / - make the picture larger or smaller; the
// window follows, up to the size of the screen.
class TFrmBigImg : public QWidget
{
    Q_OBJECT
public:
    explicit TFrmBigImg(QWidget *parent = nullptr);

    PictureBox *imgTest = nullptr;

    // Shows a copy of a question picture at its opening scale (openingZoom:
    // natural size, or shownSize, the size the clicked window showed it at,
    // when that is larger; no larger than the screen has room for). The
    // window's outer size becomes the scaled picture's width by its height
    // plus 40. A hidden viewer is centred on the screen; a visible one is
    // resized in place and brought to the front. description names the
    // picture for screen readers.
    void showPicture(
        const QImage &picture, QSize shownSize = QSize(), const QString &description = QString());

    // Scales the picture by steps of the wheel or the keys (positive:
    // larger); the window keeps its centre and stays on the screen.
    void zoomBy(int steps);

    void imgTestClick();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // The wheel over the picture.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The largest picture the screen has room for.
    QSize room() const;
    // The window's outer size for the picture at its current scale.
    QSize outerSize() const;

    int m_wheelRest = 0; // eighths of a degree not yet turned into a step
};

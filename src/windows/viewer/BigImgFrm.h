#pragma once

#include <QImage>
#include <QMargins>
#include <QWidget>

class PictureBox;

// The picture viewer "图片原图": a question picture, at its own size or
// larger, in a window of its own beside the practice or exam screen. Created
// once and hidden; shown without being modal; a click on its picture hides
// it again. The wheel and + / - make the picture larger or smaller; the
// window follows, up to the size of the screen.
//
// A modal window (the exam, its notice, a box) blocks every window that is
// not its own: the viewer belongs to the modal window on top whenever one
// is open, and follows the next one when that one goes, so that it can
// always be clicked away.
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
    // resized in place and brought to the front. The frame the window system
    // puts around the viewer is known before the first showing (from the
    // window the picture was clicked in, which has one of the same kind), so
    // that every showing has that outer size. description names the picture
    // for screen readers.
    void showPicture(
        const QImage &picture, QSize shownSize = QSize(), const QString &description = QString());

    // Scales the picture by steps of the wheel or the keys (positive:
    // larger); the window keeps its centre and stays on the screen.
    void zoomBy(int steps);

    void imgTestClick();

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // The wheel over the picture.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The largest picture the screen has room for.
    QSize room() const;
    // The window's outer size for the picture at its current scale.
    QSize outerSize() const;
    // Belongs to the modal window on top, or to no window when none is open.
    void followModalWindow();
    // The frame to size by: the viewer's own once the window system has
    // framed it, else the one it last had, else that of another framed
    // window of the program.
    QMargins frame() const;
    // Takes the viewer's own frame once known; when it differs from the one
    // the showing was sized by, sizes it again (and centres a new showing).
    void noteFrame();
    // Sizes the window to the outer size wanted; a new showing is centred.
    void placeOuter(bool centre);
    QPoint centredCorner() const;

    int m_wheelRest = 0; // eighths of a degree not yet turned into a step
    QMargins m_frame; // the frame last measured
    QMargins m_sizedBy; // the frame the current size was computed with
    QSize m_outer; // the outer size wanted for the picture on show
    bool m_centring = false; // a new showing, not yet checked against its frame
    bool m_framedBefore = false; // the window system has framed it once
};

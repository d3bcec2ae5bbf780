#pragma once

#include <QImage>
#include <QMargins>
#include <QSize>
#include <QWidget>

class PictureBox;

// The picture viewer "图片原图": a question picture at its own size, in a
// window of its own beside the practice or exam screen. Created once and
// hidden; shown without being modal; a click on its picture hides it again.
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

    // Shows a copy of a question picture: the window's outer size becomes the
    // picture's width by its height plus 40. A hidden viewer is centred on
    // the screen; a visible one is resized in place and brought to the front.
    // The frame the window system puts around the viewer is known before
    // the first showing (from the window the picture was clicked in, which
    // has one of the same kind), so that every showing has that outer size.
    void showPicture(const QImage &picture);

    void imgTestClick();

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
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

    QMargins m_frame; // the frame last measured
    QMargins m_sizedBy; // the frame the current size was computed with
    QSize m_outer; // the outer size wanted for the picture on show
    bool m_centring = false; // a new showing, not yet checked against its frame
    bool m_framedBefore = false; // the window system has framed it once
};

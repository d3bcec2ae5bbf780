/*
 * Builds and runs the fixed-size confirmation that comes before handing an exam in: a picture
 * fills the window, two buttons sit on it, and a red label lists the questions not yet answered.
 * ask fits that list into the label and blocks in exec until a button or withdraw closes the
 * dialog. The timer's withdraw can run while ask is still waiting, and its reset makes ask return
 * 0, so the paper is then scored by the timer alone.
 */
#include "windows/exam/SubmitFrm.h"

#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/guard.h"
#include "platform/picturebox.h"
#include "platform/windowplace.h"

#include <QLabel>
#include <QPushButton>

namespace {

// The fixed client size: the 460 by 442 picture lies within it, and the label's width is taken
// from it.
constexpr QSize kClientSize(461, 444);

} // namespace

TFrmSubmit::TFrmSubmit(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("FrmSubmit"));
    setWindowTitle(QStringLiteral("考试确认"));
    setFont(tahomaFont(11));
    setFixedSize(kClientSize);

    Image1 = new PictureBox(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setImage(QImage(QStringLiteral(":/submit_confirm.png")));
    Image1->setGeometry(0, 0, 460, 442);

    // Both buttons share one row at y 352, each 120 by 48; at x 96 and x 240 they leave a 24-pixel
    // gap.
    auto button = [this](const char *name, const QString &caption, int x) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setFont(tahomaFont(16, true));
        b->setGeometry(x, 352, 120, 48);
        return b;
    };
    btnSubmit = button("btnSubmit", QStringLiteral("确认提交"), 96);
    btnGOON = button("btnGOON", QStringLiteral("继续考试"), 240);
    lblUnanswered = new QLabel(this);
    lblUnanswered->setObjectName(QStringLiteral("lblUnanswered"));
    lblUnanswered->setFont(tahomaFont(12));
    setTextColor(lblUnanswered, kRed);
    lblUnanswered->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblUnanswered->setWordWrap(true);
    // Set in 12 pixels from each side, so 461 - 24 = 437 wide, and just under the buttons, whose
    // bottom edge is at 400.
    lblUnanswered->setGeometry(12, 404, kClientSize.width() - 24, 38);

    onSignal(btnSubmit, &QPushButton::clicked, this, &TFrmSubmit::btnSubmitClick);
    onSignal(btnGOON, &QPushButton::clicked, this, &TFrmSubmit::btnGOONClick);
}

int TFrmSubmit::ask(const QString &unanswered)
{
    isSubmit = 0;
    // Two lines at most; the rest goes short, the whole text in the tip.
    const QFontMetrics metrics(lblUnanswered->font());
    // Two label widths less an ellipsis gives the room. With a 437-wide label and a 26-wide
    // ellipsis, room is 848, and longer text is cut at the right to that width.
    const int room = 2 * lblUnanswered->width() - metrics.horizontalAdvance(QStringLiteral("……"));
    lblUnanswered->setText(metrics.horizontalAdvance(unanswered) > room
            ? metrics.elidedText(unanswered, Qt::ElideRight, room)
            : unanswered);
    lblUnanswered->setToolTip(unanswered);
    centreOnScreen(this);
    exec();
    return isSubmit;
}

void TFrmSubmit::withdraw()
{
    isSubmit = 0;
    // The dialog is rejected only while it is shown; otherwise the call only resets isSubmit.
    if (isVisible())
        reject();
}

void TFrmSubmit::btnSubmitClick()
{
    isSubmit = 1;
    accept();
}

void TFrmSubmit::btnGOONClick()
{
    isSubmit = 0;
    // The dialog is accepted here too; it is isSubmit = 0 that tells ask's caller to go on with
    // the exam.
    accept();
}

/*
 * Shows the exam notice: a picture centred in a box with fixed margins, three labels set on the
 * picture's own places, and a button that opens the exam window over it. Each showing the program
 * asks for fills the labels from the open bank (showRules). Every show, resize and move event then
 * runs layOut, which sizes the box, centres the label places in it and places btnOK.
 */
#include "windows/exam/QZMNFrm1.h"

#include "core/bankinfo.h"
#include "core/captions.h"
#include "core/examrules.h"
#include "core/questioncounts.h"
#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/guard.h"
#include "platform/picturebox.h"
#include "windows/exam/QZMNFrm2.h"
#include "windows/forms.h"

#include <QLabel>
#include <QMargins>
#include <QMoveEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <algorithm>

namespace {

// The starting size; with kPictureMargins it gives the box of 806 x 614 (856 - 24 - 26, 657 - 16 -
// 27).
constexpr QSize kClientSize(856, 657);
// The picture's box: 24,16 and 806x614 at the designed size, keeping these
// distances from the four sides at every size.
constexpr QMargins kPictureMargins(24, 16, 26, 27);
// The picture's own pixel size; at the designed size the box is 2 larger each way, so the picture
// sits 1 pixel in from the box's corner.
constexpr QSize kPictureSize(804, 612);
// The places the notice picture leaves for the labels, in its own pixels
// (tools/mkassets/panels.h draws the picture around them).
constexpr QRect kTitlePlace(20, 3, 764, 46);
constexpr QRect kSubjectPlace(584, 255, 190, 28);
constexpr QRect kRulesPlace(594, 330, 182, 86);

// The picture's own faces, for text that sits in it.
QFont pictureFont(const QString &family, int pixelSize, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QLabel *overlay(QWidget *parent, const char *name, const QFont &font, const QColor &color,
    Qt::Alignment alignment)
{
    // A child of the dialog, not of the picture, so placeLabels has to add the picture box's
    // position itself.
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    setTextColor(label, color);
    label->setAlignment(alignment);
    return label;
}

} // namespace

TFrmQZMN1::TFrmQZMN1(QWidget *parent)
    : QDialog(parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FrmQZMN1"));
    setWindowTitle(QStringLiteral("驾驶理论考试系统"));
    setFont(tahomaFont(11));
    resize(kClientSize);

    Image1 = new PictureBox(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setImage(QImage(QStringLiteral(":/exam_notice.png")));
    Image1->setFit(PictureBox::Fit::Center);
    Image1->setAccessibleName(QStringLiteral("考生须知"));

    const QString sans = QStringLiteral("Noto Sans CJK SC");
    lblTitle = overlay(this, "lblTitle", pictureFont(QStringLiteral("Noto Serif CJK SC"), 30, true),
        Qt::white, Qt::AlignCenter);
    lblSubject = overlay(this, "lblSubject", pictureFont(sans, 16, true), QColor(22, 70, 140),
        Qt::AlignLeft | Qt::AlignVCenter);
    lblRules = overlay(this, "lblRules", pictureFont(sans, 14, false), QColor(96, 104, 118),
        Qt::AlignLeft | Qt::AlignVCenter);
    lblRules->setWordWrap(true);
    // The described notice until a bank is counted.
    lblTitle->setText(QStringLiteral("机动车驾驶人科目一理论考试"));
    lblSubject->setText(subjectWords(BankInfo()));
    lblRules->setText(
        noticeRulesText(ExamRules(), PaperPlan { kPaperSize, kPaperSize, kPassMark }));

    btnOK = new QPushButton(QStringLiteral("确定"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setFont(tahomaFont(16, true));
    btnOK->resize(89, 33);
    btnOK->setDefault(true);

    onSignal(btnOK, &QPushButton::clicked, this, &TFrmQZMN1::btnOKClick);
    layOut();
}

void TFrmQZMN1::execMaximised()
{
    // Set before exec so the dialog first appears maximised.
    setWindowState(windowState() | Qt::WindowMaximized);
    exec();
}

void TFrmQZMN1::FormResize()
{
    // Placed by the outer frame's size, not the client size.
    btnOK->move(noticeButtonPos(frameGeometry().size()));
}

void TFrmQZMN1::showRules()
{
    const BankInfo info = openBankInfo();
    const ExamRules rules = examRules(info);
    const PaperPlan plan = planPaper(rules, countQuestions());
    lblTitle->setText(
        QStringLiteral("机动车驾驶人") + subjectWords(info) + QStringLiteral("理论考试"));
    lblSubject->setText(subjectWords(info));
    lblRules->setText(noticeRulesText(rules, plan));
    // A longer text takes a smaller size rather than leave its place.
    QFont font = lblRules->font();
    // Tries 14 down to 11 pixels and keeps the first size whose wrapped text fits kRulesPlace;
    // when none fits, the loop leaves the font at 10 without testing it, so 10 is the floor.
    for (font.setPixelSize(14); font.pixelSize() > 10; font.setPixelSize(font.pixelSize() - 1)) {
        const QRect needed = QFontMetrics(font).boundingRect(
            QRect(QPoint(), kRulesPlace.size()), Qt::TextWordWrap, lblRules->text());
        if (needed.height() <= kRulesPlace.height() && needed.width() <= kRulesPlace.width())
            break;
    }
    lblRules->setFont(font);
}

void TFrmQZMN1::layOut()
{
    // std::max keeps the box at zero rather than negative when the window is smaller than the
    // margins.
    Image1->setGeometry(QRect(QPoint(kPictureMargins.left(), kPictureMargins.top()),
        QSize(std::max(0, width() - kPictureMargins.left() - kPictureMargins.right()),
            std::max(0, height() - kPictureMargins.top() - kPictureMargins.bottom()))));
    placeLabels();
    FormResize();
}

void TFrmQZMN1::placeLabels()
{
    // Half the slack between box and picture each way: at the designed size (806 - 804) / 2 = 1,
    // so the origin is 25,17 and lblTitle lands at 45,20. In a box smaller than the picture the
    // origin falls left of or above it.
    const QPoint origin = Image1->geometry().topLeft()
        + QPoint((Image1->width() - kPictureSize.width()) / 2,
            (Image1->height() - kPictureSize.height()) / 2);
    lblTitle->setGeometry(kTitlePlace.translated(origin));
    lblSubject->setGeometry(kSubjectPlace.translated(origin));
    lblRules->setGeometry(kRulesPlace.translated(origin));
}

void TFrmQZMN1::showEvent(QShowEvent *event)
{
    // Only a showing the program asks for refills the labels; a restore by the window system keeps
    // them.
    if (!event->spontaneous()) {
        try {
            showRules();
        } catch (const std::exception &) { }
    }
    QDialog::showEvent(event);
    guarded([this] { layOut(); });
}

void TFrmQZMN1::btnOKClick()
{
    // Modal: returns once the exam window closes, with the notice still open beneath it.
    FrmQZMN2->execCentred();
}

void TFrmQZMN1::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    guarded([this] { layOut(); });
}

void TFrmQZMN1::moveEvent(QMoveEvent *event)
{
    QDialog::moveEvent(event);
    guarded([this] { layOut(); });
}

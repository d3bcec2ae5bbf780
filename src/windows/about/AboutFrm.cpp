/*
 * Builds the About dialog at a fixed size, with labels placed by hand beside a logo. The version
 * and bank lines are filled each time the program shows the dialog, not when the window system
 * reshows it. The logo and the address line both open the maker's address through openWebAddress.
 * Their handlers are connected with onSignal, and FormShow runs inside guarded.
 */
#include "windows/about/AboutFrm.h"

#include "bank/bank.h"
#include "core/bankidentity.h"
#include "core/bankinfo.h"
#include "core/captions.h"
#include "core/maker.h"
#include "core/version.h"
#include "platform/clicklabel.h"
#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/guard.h"
#include "platform/picturebox.h"
#include "platform/urlopener.h"

#include <QDir>
#include <QShowEvent>

namespace {

// The dialog's inner size; setFixedSize keeps it from being resized.
constexpr QSize kClientSize(462, 135);
// The address line's background.
const QColor kAddressBackground(192, 192, 192);

// Sets text and background colours in the palette. The background is painted only where
// autoFillBackground is on, as for the address line.
void setColors(QLabel *label, const QColor &text, const QColor &background)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Window, background);
    label->setPalette(p);
}

} // namespace

TFrmAbout::TFrmAbout(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmAbout"));
    setWindowTitle(QStringLiteral("关于"));
    setWindowFlags(
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(tahomaFont(12));
    setFixedSize(kClientSize);

    Image1 = new PictureBox(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setImage(QImage(QStringLiteral(":/logo.png")));
    Image1->setFit(PictureBox::Fit::Center);
    Image1->setGeometry(14, 20, 64, 64);
    // The logo is a link.
    Image1->setAccessibleName(QString::fromUtf8(kMakerName) + QStringLiteral("官方网站"));

    // Six lines beside the logo: the product, its version and bank, the
    // bank's path, the terms, the invitation and the address.
    constexpr int left = 92;
    // Each line runs from x 92 to 10 pixels short of the right edge: 462 − 92 − 10 = 360 pixels.
    const int lineWidth = kClientSize.width() - left - 10;
    // Lines are 20 pixels high unless stated. Each gets dark text on the dialog's own window
    // colour, and the label is returned so it can be stored in one step.
    auto line = [&](QLabel *label, const char *name, int y, int height = 20) {
        label->setObjectName(QLatin1String(name));
        label->setGeometry(left, y, lineWidth, height);
        setColors(label, kDarkShadow, palette().color(QPalette::Window));
        return label;
    };
    lblProduct = line(new QLabel(QStringLiteral("2013最新驾校科目一理论模拟考试系统"), this),
        "lblProduct", 4, 22);
    lblProduct->setFont(tahomaFont(14, true));
    lblVersion = line(new QLabel(this), "lblVersion", 27);
    lblBankPath = line(new QLabel(this), "lblBankPath", 47);
    lblLicense = line(
        new QLabel(
            QStringLiteral("本软件为免费软件，欢迎自由使用和传播，请勿用于商业用途。"), this),
        "lblLicense", 67);
    lblCaption = line(
        new QLabel(
            QStringLiteral("需要更多免费、绿色、简单、有用的软件请访问我们的官方网站>>"), this),
        "lblCaption", 87);
    // The address line goes through the common setup first. Its own colours follow, because line()
    // would otherwise overwrite them.
    lblUrl = new ClickLabel(
        QString::fromUtf8(kMakerName) + QStringLiteral(":   ") + QString::fromUtf8(kMakerAddress),
        this);
    line(lblUrl, "lblUrl", 109, 22);
    setColors(lblUrl, kGreen, kAddressBackground);
    lblUrl->setAutoFillBackground(true);
    // The grey lies behind the text only.
    lblUrl->resize(lblUrl->sizeHint().width() + 4, lblUrl->height());

    onSignal(Image1, &PictureBox::clicked, this, &TFrmAbout::Image1Click);
    onSignal(lblUrl, &ClickLabel::clicked, this, &TFrmAbout::lblUrlClick);
}

void TFrmAbout::FormShow()
{
    // The product as the bank names it, as in the main window's header.
    lblProduct->setText(titleLine(openBankInfo()));
    const BankIdentity bank = readBankIdentity(BankFilePath());
    // A long name or path is shortened in its middle; the tool tip has it whole.
    auto fit = [](QLabel *label, const QString &text) {
        // Elides to the label's width from the constructor, less 2 pixels, so a long text stays
        // inside the fixed dialog.
        label->setText(label->fontMetrics().elidedText(text, Qt::ElideMiddle, label->width() - 2));
        label->setToolTip(text);
    };
    fit(lblVersion,
        QStringLiteral("版本 ") + programVersion() + QStringLiteral("　　题库：")
            + bankCaption(bank));
    // toNativeSeparators shows the path with the platform's own separators, backslashes on
    // Windows.
    fit(lblBankPath, QStringLiteral("题库文件：") + QDir::toNativeSeparators(bank.path));
}

void TFrmAbout::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Only a show made by the program reads the bank again.
    if (!event->spontaneous())
        guarded([this] { FormShow(); });
}

void TFrmAbout::Image1Click()
{
    // The logo and the address line open the same address.
    openWebAddress(QString::fromUtf8(kMakerAddress));
}

void TFrmAbout::lblUrlClick()
{
    openWebAddress(QString::fromUtf8(kMakerAddress));
}

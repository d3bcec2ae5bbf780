#include "windows/exam/QZMNFrm1.h"

#include "core/examrules.h"
#include "platform/anchors.h"
#include "platform/fonts.h"
#include "platform/guard.h"
#include "platform/picturebox.h"
#include "windows/exam/QZMNFrm2.h"
#include "windows/forms.h"

#include <QPushButton>
#include <QResizeEvent>

namespace {

constexpr QSize kClientSize(856, 657);

} // namespace

TFrmQZMN1::TFrmQZMN1(QWidget *parent)
    : QDialog(parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
    , m_anchors(new AnchorLayout(kClientSize))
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
    Image1->setGeometry(24, 16, 806, 614);
    m_anchors->add(Image1,
        AnchorLayout::Left | AnchorLayout::Top | AnchorLayout::Right | AnchorLayout::Bottom);

    btnOK = new QPushButton(QStringLiteral("确定"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setFont(tahomaFont(16, true));
    btnOK->resize(89, 33);
    btnOK->setDefault(true);

    onSignal(btnOK, &QPushButton::clicked, this, &TFrmQZMN1::btnOKClick);
}

TFrmQZMN1::~TFrmQZMN1()
{
    delete m_anchors;
}

void TFrmQZMN1::execMaximised()
{
    setWindowState(windowState() | Qt::WindowMaximized);
    exec();
}

void TFrmQZMN1::FormResize()
{
    btnOK->move(noticeButtonPos(frameGeometry().size()));
}

void TFrmQZMN1::btnOKClick()
{
    FrmQZMN2->execCentred();
}

void TFrmQZMN1::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    m_anchors->apply(event->size());
    guarded([this] { FormResize(); });
}

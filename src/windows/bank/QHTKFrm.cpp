/*
 * The bank-switching dialog. Each time the program shows it, the dialog is centred and its list
 * rebuilt from listBanks, with every item carrying its bank's path. OK, or activating an item,
 * stores that path in chosenBank and accepts. Cancel rejects and leaves chosenBank alone.
 */
#include "windows/bank/QHTKFrm.h"

#include "bank/bank.h"
#include "core/banklist.h"
#include "platform/fonts.h"
#include "platform/guard.h"
#include "platform/windowplace.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>

namespace {

constexpr QSize kClientSize(420, 300);
// The role under which each item keeps its bank's path, apart from the shown text, which may carry
// "（当前）".
constexpr int kPathRole = Qt::UserRole;

} // namespace

TFrmQHTK::TFrmQHTK(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmQHTK"));
    setWindowTitle(QStringLiteral("切换题库"));
    setWindowFlags(
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(tahomaFont(12));
    setFixedSize(kClientSize);

    Label1 = new QLabel(QStringLiteral("请选择要使用的题库："), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(12, 10, 396, 22);
    lstBank = new QListWidget(this);
    lstBank->setObjectName(QStringLiteral("lstBank"));
    lstBank->setGeometry(12, 36, 396, 206);
    btnOK = new QPushButton(QStringLiteral("切换"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(232, 254, 84, 32);
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("取消"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(324, 254, 84, 32);

    onSignal(btnOK, &QPushButton::clicked, this, &TFrmQHTK::btnOKClick);
    onSignal(lstBank, &QListWidget::itemActivated, this, &TFrmQHTK::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TFrmQHTK::FormShow()
{
    lstBank->clear();
    // The open bank's path is made absolute so that a relative BankFilePath() can still equal an
    // entry's path.
    const QString open = QFileInfo(BankFilePath()).absoluteFilePath();
    for (const BankEntry &entry : listBanks(QDir::currentPath(), open)) {
        const bool current = entry.path == open;
        auto *item = new QListWidgetItem(
            bankEntryText(entry) + (current ? QStringLiteral("（当前）") : QString()), lstBank);
        item->setData(kPathRole, entry.path);
        item->setToolTip(QDir::toNativeSeparators(entry.path));
        // A bank with a problem stays in the list but is greyed out, and btnOKClick refuses it.
        if (!entry.problem.isEmpty())
            item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
        // The open bank starts selected, so pressing OK straight away chooses it again.
        if (current)
            lstBank->setCurrentItem(item);
    }
}

void TFrmQHTK::btnOKClick()
{
    const QListWidgetItem *item = lstBank->currentItem();
    // With no current item, or a disabled one, the dialog stays open and chosenBank is unchanged.
    if (!item || !(item->flags() & Qt::ItemIsEnabled))
        return;
    chosenBank = item->data(kPathRole).toString();
    accept();
}

void TFrmQHTK::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        // The dialog is centred using its fixed size plus the frame, before the list is filled.
        centreOnScreen(this);
        guarded([this] { FormShow(); });
    }
}

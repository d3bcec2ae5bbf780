/*
 * Builds a fixed-size dialog with a folder caption above an import button. Clicking the button
 * imports pictures from pictureFolder() into the bank file and reports the imported count in a
 * message. The caption is worked out in the constructor and again at every showing, so it names
 * the folder as it stands when the dialog appears. The dialog is centred on the screen each time
 * it is shown.
 */
#include "windows/import/ImportPicFrm.h"

#include "bank/bank.h"
#include "core/pictureimport.h"
#include "platform/fonts.h"
#include "platform/guard.h"
#include "platform/messages.h"
#include "platform/windowplace.h"
#include "windows/import/foldercaption.h"
#include "windows/import/folderlabel.h"

#include <QPushButton>

namespace {

constexpr QSize kClientSize(478, 146);
// The label across the top, the button below it, centred.
constexpr QRect kLabelRect(10, 4, 458, 70);
constexpr QRect kButtonRect(42, 76, 393, 65);

} // namespace

TFrmImportPic::TFrmImportPic(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmImportPic"));
    setWindowTitle(QStringLiteral("批量导入试题图片"));
    // With CustomizeWindowHint, only the title and the close button are given, so the frame offers
    // no minimise or maximise.
    setWindowFlags(
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(tahomaFont(12));
    setFixedSize(kClientSize);

    Label1 = new FolderLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(tahomaFont(24));
    // A line packed to the full width keeps clear of the edge.
    Label1->setContentsMargins(0, 0, 2, 0);
    Label1->setGeometry(kLabelRect);

    btnImport = new QPushButton(QStringLiteral("开始导入"), this);
    btnImport->setObjectName(QStringLiteral("btnImport"));
    btnImport->setGeometry(kButtonRect);

    // This must come after the label's font, margins and geometry are set, because folderCaption
    // measures the caption against exactly these.
    showFolder();
    onSignal(btnImport, &QPushButton::clicked, this, &TFrmImportPic::btnImportClick);
}

void TFrmImportPic::btnImportClick()
{
    const int count = importPictures(BankFilePath(), pictureFolder());
    showMessage(importedCountText(count));
}

void TFrmImportPic::showEvent(QShowEvent *event)
{
    // The caption is set before the base show handling, so the first paint already shows the
    // current folder.
    showFolder();
    QDialog::showEvent(event);
    centreOnScreen(this);
}

void TFrmImportPic::showFolder()
{
    const QString folder = pictureFolder();
    const FolderCaption caption
        = folderCaption(folder, Label1->font(), Label1->contentsRect().size());
    Label1->setText(caption.text);
    Label1->setWrapMode(caption.wrapMode);
    Label1->setToolTip(folder);
}

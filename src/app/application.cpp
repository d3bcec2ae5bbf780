#include "app/application.h"

#include "app/AboutFrm.h"
#include "app/MainFrm.h"
#include "import/ImportPicFrm.h"
#include "scope/CTLXFrm.h"
#include "scope/ZJLXFrm.h"
#include "scope/ZXLXFrm.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

TFrmMain *FrmMain = nullptr;
TFrmQZMN2 *FrmQZMN2 = nullptr;
TFrmImportPic *FrmImportPic = nullptr;
TFrmBigImg *FrmBigImg = nullptr;
TFrmZJLX *FrmZJLX = nullptr;
TFrmZXLX *FrmZXLX = nullptr;
TFrmCTLX *FrmCTLX = nullptr;
TFrmQZMN1 *FrmQZMN1 = nullptr;
TFrmSubmit *FrmSubmit = nullptr;
TFrmAbout *FrmAbout = nullptr;

void createWindows()
{
    FrmMain = new TFrmMain;
    FrmImportPic = new TFrmImportPic;
    FrmZJLX = new TFrmZJLX;
    FrmZXLX = new TFrmZXLX;
    FrmCTLX = new TFrmCTLX;
    FrmAbout = new TFrmAbout;
}

void destroyWindows()
{
    delete FrmMain;
    FrmMain = nullptr;
    delete FrmImportPic;
    FrmImportPic = nullptr;
    delete FrmZJLX;
    FrmZJLX = nullptr;
    delete FrmZXLX;
    FrmZXLX = nullptr;
    delete FrmCTLX;
    FrmCTLX = nullptr;
    delete FrmAbout;
    FrmAbout = nullptr;
}

// The pictures are compiled into the static library; pull them in.
static void loadPictures()
{
    Q_INIT_RESOURCE(assets);
}

void applySkin()
{
    loadPictures();
    // The program's skin: a calm light palette on Qt's Fusion style.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette palette = QApplication::style()->standardPalette();
    palette.setColor(QPalette::Window, QColor(0xEE, 0xF3, 0xF0));
    palette.setColor(QPalette::Button, QColor(0xE4, 0xEC, 0xE7));
    palette.setColor(QPalette::Highlight, QColor(0x1E, 0x6F, 0xC8));
    QApplication::setPalette(palette);
    QApplication::setApplicationDisplayName(QStringLiteral("驾校科目一理论模拟考试系统"));
}

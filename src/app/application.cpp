#include "app/application.h"

#include "windows/about/AboutFrm.h"
#include "windows/bank/QHTKFrm.h"
#include "windows/exam/QZMNFrm1.h"
#include "windows/exam/QZMNFrm2.h"
#include "windows/exam/SubmitFrm.h"
#include "windows/history/HistoryFrm.h"
#include "windows/import/ImportPicFrm.h"
#include "windows/main/MainFrm.h"
#include "windows/scope/CTLXFrm.h"
#include "windows/scope/ZJLXFrm.h"
#include "windows/scope/ZXLXFrm.h"
#include "windows/search/SearchFrm.h"
#include "windows/viewer/BigImgFrm.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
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
TFrmQHTK *FrmQHTK = nullptr;
TFrmHistory *FrmHistory = nullptr;
TFrmSearch *FrmSearch = nullptr;

namespace {

// The icon drawn at each size it comes in, so that small title bars get a
// picture made for them rather than a scaled-down one.
QIcon appIcon()
{
    QIcon icon(QStringLiteral(":/appicon.png"));
    for (int size : { 16, 24, 32, 48, 64, 128 }) {
        const QString file = QStringLiteral(":/appicon-%1.png").arg(size);
        if (QFile::exists(file))
            icon.addFile(file, QSize(size, size));
    }
    return icon;
}

} // namespace

void createWindows()
{
    FrmMain = new TFrmMain;
    FrmQZMN2 = new TFrmQZMN2;
    FrmImportPic = new TFrmImportPic;
    FrmBigImg = new TFrmBigImg;
    FrmZJLX = new TFrmZJLX;
    FrmZXLX = new TFrmZXLX;
    FrmCTLX = new TFrmCTLX;
    FrmQZMN1 = new TFrmQZMN1;
    FrmSubmit = new TFrmSubmit;
    FrmAbout = new TFrmAbout;
    FrmQHTK = new TFrmQHTK;
    FrmHistory = new TFrmHistory;
    FrmSearch = new TFrmSearch;
}

// In the reverse order of creation.
void destroyWindows()
{
    delete FrmSearch;
    FrmSearch = nullptr;
    delete FrmHistory;
    FrmHistory = nullptr;
    delete FrmQHTK;
    FrmQHTK = nullptr;
    delete FrmAbout;
    FrmAbout = nullptr;
    delete FrmSubmit;
    FrmSubmit = nullptr;
    delete FrmQZMN1;
    FrmQZMN1 = nullptr;
    delete FrmCTLX;
    FrmCTLX = nullptr;
    delete FrmZXLX;
    FrmZXLX = nullptr;
    delete FrmZJLX;
    FrmZJLX = nullptr;
    delete FrmBigImg;
    FrmBigImg = nullptr;
    delete FrmImportPic;
    FrmImportPic = nullptr;
    delete FrmQZMN2;
    FrmQZMN2 = nullptr;
    delete FrmMain;
    FrmMain = nullptr;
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
    // Every window takes the program's icon; the desktop entry's name ties the
    // windows to the entry on Wayland.
    QApplication::setWindowIcon(appIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("drvtrainer"));
    // What the program remembers between runs (QSettings) is filed under its name.
    QCoreApplication::setOrganizationName(QStringLiteral("drvtrainer"));
    QCoreApplication::setApplicationName(QStringLiteral("drvtrainer"));
}

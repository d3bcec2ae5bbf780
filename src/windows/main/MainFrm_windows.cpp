// The main window's ways to the other windows: the mock exam, the About
// window, the picture viewer, and the links to the maker's site.
#include "windows/main/MainFrm.h"

#include "core/maker.h"
#include "platform/picturebox.h"
#include "platform/urlopener.h"
#include "windows/about/AboutFrm.h"
#include "windows/exam/QZMNFrm1.h"
#include "windows/forms.h"
#include "windows/viewer/BigImgFrm.h"

void TFrmMain::sbtnQZMNClick()
{
    FrmQZMN1->execMaximised();
}

void TFrmMain::sbtnAboutClick()
{
    FrmAbout->exec();
}

// The practice picture at its own size in the viewer.
void TFrmMain::imgTestClick()
{
    if (imgTest->hasPicture())
        FrmBigImg->showPicture(imgTest->image());
}

void TFrmMain::lblNameClick()
{
    openWebAddress(QString::fromUtf8(kMakerAddress));
}

void TFrmMain::lblUrlClick()
{
    openWebAddress(QString::fromUtf8(kMakerAddress));
}

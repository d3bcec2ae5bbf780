// The main window's ways to the other windows: the mock exam, the About
// window, the progress window, the search, the picture viewer, and the links
// to the maker's site.
#include "windows/main/MainFrm.h"

#include "core/maker.h"
#include "platform/picturebox.h"
#include "platform/urlopener.h"
#include "windows/about/AboutFrm.h"
#include "windows/exam/QZMNFrm1.h"
#include "windows/forms.h"
#include "windows/history/HistoryFrm.h"
#include "windows/search/SearchFrm.h"
#include "windows/viewer/BigImgFrm.h"

void TFrmMain::sbtnQZMNClick()
{
    FrmQZMN1->execMaximised();
}

void TFrmMain::sbtnAboutClick()
{
    FrmAbout->exec();
}

// Each may hand over a list to practise; closed otherwise, practice stays.
void TFrmMain::sbtnHistoryClick()
{
    if (FrmHistory->exec() == QDialog::Accepted)
        practiseList(FrmHistory->TestType, FrmHistory->chosenIds);
}

void TFrmMain::sbtnSearchClick()
{
    if (FrmSearch->exec() == QDialog::Accepted)
        practiseList(FrmSearch->TestType, FrmSearch->chosenIds);
}

// The practice picture in the viewer, at its own size or as large as it is here.
void TFrmMain::imgTestClick()
{
    if (imgTest->hasPicture())
        FrmBigImg->showPicture(
            imgTest->image(), imgTest->pictureRect().size(), imgTest->accessibleName());
}

void TFrmMain::lblNameClick()
{
    openWebAddress(QString::fromUtf8(kMakerAddress));
}

void TFrmMain::lblUrlClick()
{
    openWebAddress(QString::fromUtf8(kMakerAddress));
}

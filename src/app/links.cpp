// The main window's way to the About window and its links to the maker's site.
#include "app/MainFrm.h"

#include "app/AboutFrm.h"
#include "app/application.h"
#include "app/maker.h"
#include "platform/urlopener.h"

void TFrmMain::sbtnAboutClick()
{
    FrmAbout->exec();
}

void TFrmMain::lblNameClick()
{
    openWebAddress(QString::fromUtf8(kMakerAddress));
}

void TFrmMain::lblUrlClick()
{
    openWebAddress(QString::fromUtf8(kMakerAddress));
}

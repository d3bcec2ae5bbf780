// The way into the mock exam from the main window's side bar.
#include "app/MainFrm.h"

#include "app/application.h"
#include "exam/QZMNFrm1.h"

void TFrmMain::sbtnQZMNClick()
{
    FrmQZMN1->execMaximised();
}

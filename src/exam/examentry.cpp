// The way into the mock exam from the main window's side bar.
#include "app/MainFrm.h"

#include "app/application.h"
#include "exam/QZMNFrm1.h"
#include "platform/guard.h"

void TFrmMain::sbtnQZMNClick()
{
    guarded([] { FrmQZMN1->execMaximised(); });
}

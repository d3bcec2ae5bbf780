// The practice picture's click: the picture at its own size in the viewer.
#include "app/MainFrm.h"

#include "app/application.h"
#include "platform/picturebox.h"
#include "practice/BigImgFrm.h"

void TFrmMain::imgTestClick()
{
    if (imgTest->hasPicture())
        FrmBigImg->showPicture(imgTest->image());
}

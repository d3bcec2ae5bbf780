#include "program.h"

#include "app/application.h"
#include "platform/stringgrid.h"
#include "windows/main/MainFrm.h"
#include "windows/main/PracticeCard.h"

void startProgram()
{
    static bool skinned = false;
    if (!skinned) {
        applySkin();
        skinned = true;
    }
    createWindows();
    FrmMain->show();
}

void stopProgram()
{
    destroyWindows();
}

QString currentCardText(QWidget *window)
{
    auto *grid = window->findChild<StringGrid *>(QStringLiteral("sg"));
    return grid ? grid->currentText() : QString();
}

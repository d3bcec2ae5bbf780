// Reading the question on the practice screen aloud.
#include "windows/main/MainFrm.h"

#include "platform/readaloud.h"

#include <QCheckBox>

void TFrmMain::btnSpeakClick()
{
    m_readAloud->speak();
}

void TFrmMain::cbAutoSpeakClick()
{
    m_readAloud->setAutoRead(cbAutoSpeak->isChecked());
}

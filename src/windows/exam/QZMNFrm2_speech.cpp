// Reading the exam question aloud.
#include "windows/exam/QZMNFrm2.h"

#include "platform/readaloud.h"

#include <QCheckBox>

// Hands the reading to m_readAloud, which holds the question last shown.
void TFrmQZMN2::btnSpeakClick()
{
    m_readAloud->speak();
}

// Passes the box's state after the click on to m_readAloud.
void TFrmQZMN2::cbAutoSpeakClick()
{
    m_readAloud->setAutoRead(cbAutoSpeak->isChecked());
}

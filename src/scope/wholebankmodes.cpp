// The two whole-bank practice modes of the side bar.
#include "app/MainFrm.h"

#include "bank/bank.h"
#include "practice/randomdraw.h"
#include "scope/modetext.h"

// The mode text goes first: selecting a cell reads it to know the card's form.
void TFrmMain::sbtnSXLXClick()
{
    setModeText(ModeText::Sequential);
    BuildAnswerCard(kBankQuestions);
    ClearUserAnswers();
    showAndSelect(QStringLiteral("1"), QStringLiteral("1"));
}

void TFrmMain::sbtnSJLXClick()
{
    setModeText(ModeText::Random);
    BuildAnswerCard(kBankQuestions);
    ClearUserAnswers();
    const QString n = QString::number(drawQuestionNumber());
    showAndSelect(n, n);
}

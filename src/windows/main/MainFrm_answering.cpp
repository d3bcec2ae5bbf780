// Judging and recording an answer on the practice screen.
#include "windows/main/MainFrm.h"

#include "bank/bank.h"
#include "core/cardtext.h"
#include "core/modetext.h"
#include "core/recordtrust.h"
#include "platform/picturebox.h"
#include "windows/history/recordnotice.h"
#include "windows/main/PracticeCard.h"

#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QPushButton>

void TFrmMain::AnswerQuestion(const QString &answer)
{
    const QString current = sg->currentText();
    if (isBlankCell(current))
        return;
    const CellRef ref = readCell(current);
    // The answer is for the question on screen, and only while its cell is
    // current: a cell whose question could not be shown takes none.
    if (ref.number != m_onScreen.number || ref.id != m_onScreen.id)
        return;
    const bool right = answer == lblAnswer->text();
    const QString mode = modeText();
    // Stored first, with its record: a write the bank refuses ends here,
    // before anything shows it.
    tellRecordRefusal();
    storeAnswer(ref.id, answer, right, mode, QDateTime::currentDateTime());
    lblUserAnswer->setText(answer);
    fitAnswerLabels();

    const CardMark mark = right ? CardMark::Right : CardMark::Wrong;
    // A plain numbered cell stays plain; a cell with a hidden id keeps it.
    const bool plain = isWholeBankMode(mode) && !withoutMark(current).contains(QLatin1Char(','));
    sg->setCell(sg->col(), sg->row(),
        plain ? wholeBankCellText(ref.id, mark) : listCellText(ref.number, ref.id, mark));
    imgCorrect->setVisible(right);
    imgWrong->setVisible(!right);
    // A wrong answer shows the right one, with its explanation.
    showCorrectAnswer();

    if (right) {
        if (isWrongBookMode(mode))
            UnmarkWrong(ref.id);
        if (cbRightAutoNext->isChecked())
            NextQuestion();
    } else {
        if (cbAutoSetWrong->isChecked())
            MarkWrong(ref.id);
        if (cbWrongAutoNext->isChecked())
            NextQuestion();
    }
}

// A multiple-answer question is judged on all its letters at once.
void TFrmMain::btnConfirmClick()
{
    const QString letters = answerButtons().pressedLetters();
    if (!letters.isEmpty())
        AnswerQuestion(letters);
}

void TFrmMain::btnSaveWrongClick()
{
    const QString current = sg->currentText();
    if (isBlankCell(current))
        return;
    // The hidden id where there is one, else the plain number.
    MarkWrong(readCell(current).id);
}

void TFrmMain::btnShowCorrectAnswerClick()
{
    const bool show = btnShowCorrectAnswer->text() == QStringLiteral("显示答案");
    btnShowCorrectAnswer->setText(show ? QStringLiteral("隐藏答案") : QStringLiteral("显示答案"));
    showCorrectAnswer();
}

// Moving between the questions of the practice screen: the card's selection
// handler, "下一题" and "上一题".
#include "windows/main/MainFrm.h"

#include "core/cardtext.h"
#include "core/modetext.h"
#include "core/randomdraw.h"
#include "platform/picturebox.h"
#include "windows/main/PracticeCard.h"

#include <QComboBox>
#include <QLabel>
#include <QScopeGuard>

namespace {

struct Target
{
    int position = 1;
    QString id;
};

} // namespace

void TFrmMain::sgSelectCell(int col, int row, bool &)
{
    // A whole-bank card holds plain numbers, or list cells for a bank whose
    // ids are not its positions; list modes always hold list cells.
    const QString text = sg->cell(col, row);
    const CellRef ref = isWholeBankMode(modeText()) ? readCell(text) : readSplitCell(text);
    if (ref.id.isEmpty())
        return;
    // A move that has just shown this very question need not load it again;
    // once another question came up on the way, the target is shown anew.
    if (ref.number == m_justShown.number && ref.id == m_justShown.id)
        return;
    m_justShown = {};
    ShowQuestion(ref.number, ref.id);
}

void TFrmMain::showAndSelect(const QString &position, const QString &id)
{
    if (!id.isEmpty())
        ShowQuestion(position, id);
    m_justShown = { position, id };
    const auto forget = qScopeGuard([this] { m_justShown = {}; });
    SelectCardCell(position);
}

QString TFrmMain::idAt(int position) const
{
    const QString text = sg->cellAt(position);
    return (isWholeBankMode(modeText()) ? readCell(text) : readSplitCell(text)).id;
}

void TFrmMain::clearAnswerDisplay()
{
    lblUserAnswer->clear();
    fitAnswerLabels();
    imgCorrect->hide();
    imgWrong->hide();
    showCorrectAnswer();
}

void TFrmMain::restartAutoNextCount()
{
    if (cbAutoNext->currentIndex() != 0)
        lblAutoNext->setText(QString::number(cbAutoNext->currentIndex() + 2));
}

void TFrmMain::NextQuestion()
{
    clearAnswerDisplay();
    const QString current = sg->currentText();
    if (isBlankCell(current)) {
        SelectCardCell(QStringLiteral("1"));
        return;
    }
    const QString mode = modeText();
    Target target;
    if (mode == ModeText::Random) {
        target.position = drawQuestionNumber(sg->questionCount());
    } else {
        const CellRef ref = isWholeBankMode(mode) ? readCell(current) : readSplitCell(current);
        target.position = ref.number.toInt() + 1;
        // A list (or a bank) that fills its last row has no blank cell after
        // its end: the move goes round to the first question.
        if (!sg->hasPosition(target.position))
            target.position = 1;
    }
    target.id = idAt(target.position);
    showAndSelect(QString::number(target.position), target.id);
    restartAutoNextCount();
}

void TFrmMain::btnPreClick()
{
    clearAnswerDisplay();
    const QString current = sg->currentText();
    if (isBlankCell(current)) {
        SelectCardCell(QStringLiteral("1"));
        return;
    }
    const QString mode = modeText();
    Target target;
    if (mode == ModeText::Random) {
        target.position = drawQuestionNumber(sg->questionCount());
    } else {
        // Question 1 stays where it is, marked or not.
        const CellRef ref = isWholeBankMode(mode) ? readCell(current) : readSplitCell(current);
        target.position = std::max(1, ref.number.toInt() - 1);
    }
    target.id = idAt(target.position);
    showAndSelect(QString::number(target.position), target.id);
    restartAutoNextCount();
}

// Answering and moving on the exam window: showing a question, judging and
// marking an answer, the exam card's selection and drawing, the picture click.
#include "windows/exam/QZMNFrm2.h"

#include "bank/bank.h"
#include "bank/recordstore.h"
#include "bank/statements.h"
#include "core/cardtext.h"
#include "core/examrules.h"
#include "core/picturedata.h"
#include "core/question.h"
#include "core/readingtext.h"
#include "core/recordtrust.h"
#include "platform/picturebox.h"
#include "platform/questionlabel.h"
#include "platform/readaloud.h"
#include "windows/exam/ExamCard.h"
#include "windows/forms.h"
#include "windows/history/recordnotice.h"
#include "windows/viewer/BigImgFrm.h"

#include <QDateTime>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kQuestionLabelHeight = 260;
constexpr int kQuestionLabelMargin = 170; // the window's outer width less the label's

} // namespace

void TFrmQZMN2::ShowExamQuestion(const QString &number, const QString &id)
{
    const ResultTable row = QueryBank(QLatin1String(kQuestionStatement), { idParam(id) });
    if (row.rowCount() == 0)
        return;

    // A display that fails halfway leaves no question to answer.
    m_onScreenNumber.clear();
    m_onScreenId.clear();
    lblUserAnswer->clear();
    imgCorrect->hide();
    imgWrong->hide();
    lblAnswerCaption->hide();
    lblAnswer->hide();
    lblSelect->show();
    lblQuestion->setGeometry(lblQuestion->x(), lblQuestion->y(),
        frameGeometry().width() - kQuestionLabelMargin, kQuestionLabelHeight);

    const Question q = readQuestion(row);
    lblTestType->setText(q.isMultiple() ? examMultiplePrompt() : examKindPrompt(q.isChoice()));
    // Shown anew, a multiple-answer question's toggles stand released.
    answerButtons().show(q.isChoice() ? AnswerButtons::Kind::Choice
            : q.isMultiple()          ? AnswerButtons::Kind::Multiple
                                      : AnswerButtons::Kind::TrueFalse,
        QString(), q.optionCount());

    lblQuestion->setText(examQuestionText(number, q));
    lblAnswer->setText(q.answer);
    lblUserAnswer->setText(q.userAnswer);
    fitAnswerLabels();
    m_onScreenNumber = number;
    m_onScreenId = id;

    // Shown again after an answer: the answer is fixed, and a wrong one
    // reveals the correct answer.
    const AnswerState state = answerState(q.userAnswer, q.answer);
    if (state != AnswerState::Unanswered) {
        lblSelect->hide();
        answerButtons().hideAll();
        const bool right = state == AnswerState::Right;
        imgCorrect->setVisible(right);
        imgWrong->setVisible(!right);
        lblAnswerCaption->setVisible(!right);
        lblAnswer->setVisible(!right);
    }

    // A new question: the old one is no longer read, the new one maybe.
    m_readAloud->questionShown(readingText(q));

    imgTest->setImage(questionPicture(q, row));
    // Screen readers name the picture by the question's words.
    imgTest->setAccessibleName(imgTest->hasPicture() ? q.question : QString());
}

void TFrmQZMN2::AnswerExamQuestion(const QString &answer)
{
    const QString text = sg->currentText();
    if (text.isEmpty())
        return;
    const CellRef ref = readCell(text);
    // The answer is for the question on screen, and only while its cell is current.
    if (ref.id.isEmpty() || ref.number != m_onScreenNumber || ref.id != m_onScreenId)
        return;
    // Both writes come first: a failed one is reported and leaves the
    // screen and the card as they were. The answer goes in with its record.
    const bool right = lblAnswer->text() == answer;
    tellRecordRefusal();
    storeAnswer(ref.id, answer, right, kExamRecordMode, QDateTime::currentDateTime());
    if (!right)
        MarkWrong(ref.id);

    lblUserAnswer->setText(answer);
    fitAnswerLabels();
    imgCorrect->setVisible(right);
    imgWrong->setVisible(!right);
    sg->setCell(sg->col(), sg->row(),
        examCellText(ref.number, ref.id, right ? CardMark::Right : CardMark::Wrong));
}

void TFrmQZMN2::SelectCardCell(const QString &number)
{
    sg->selectPosition(number);
}

void TFrmQZMN2::moveBy(int step)
{
    const CellRef current = readCell(sg->currentText());
    if (current.number.isEmpty() || current.id.isEmpty())
        return;
    const int n = current.number.toInt();
    int target = n + step;
    // The first and the last question of the paper are its ends.
    if (target < 1 || readCell(sg->cellAt(target)).isEmpty())
        target = n;
    if (target != n)
        SelectCardCell(QString::number(target));
    else
        ShowExamQuestion(current.number, current.id); // fixes an answered question
}

void TFrmQZMN2::letterClick(const QString &letter)
{
    // The letters of a multiple-answer question only toggle; "确定" answers.
    if (!answerButtons().toggling())
        AnswerExamQuestion(letter);
}

void TFrmQZMN2::btnAClick()
{
    letterClick(QStringLiteral("A"));
}

void TFrmQZMN2::btnBClick()
{
    letterClick(QStringLiteral("B"));
}

void TFrmQZMN2::btnCClick()
{
    letterClick(QStringLiteral("C"));
}

void TFrmQZMN2::btnDClick()
{
    letterClick(QStringLiteral("D"));
}

void TFrmQZMN2::btnConfirmClick()
{
    const QString letters = answerButtons().pressedLetters();
    if (!letters.isEmpty())
        AnswerExamQuestion(letters);
}

void TFrmQZMN2::btnCorrectClick()
{
    AnswerExamQuestion(QStringLiteral("对"));
}

void TFrmQZMN2::btnWrongClick()
{
    AnswerExamQuestion(QStringLiteral("错"));
}

void TFrmQZMN2::btnPreClick()
{
    moveBy(-1);
}

void TFrmQZMN2::btnNextClick()
{
    moveBy(1);
}

void TFrmQZMN2::sgSelectCell(int col, int row, bool &)
{
    // Runs inside the grid's move, which reports what this throws.
    const QString text = withoutMark(sg->cell(col, row));
    if (!text.contains(QLatin1Char(',')))
        return;
    const CellRef ref = readSplitCell(text);
    if (!ref.id.isEmpty())
        ShowExamQuestion(ref.number, ref.id);
}

void TFrmQZMN2::sgDrawCell(QPainter *painter, const QRect &rect, int col, int row, bool selected)
{
    sg->drawExamCell(painter, rect, col, row, selected);
}

void TFrmQZMN2::imgTestClick()
{
    if (imgTest->hasPicture())
        FrmBigImg->showPicture(
            imgTest->image(), imgTest->pictureRect().size(), imgTest->accessibleName());
}

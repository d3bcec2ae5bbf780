// Showing one question on the practice screen.
#include "windows/main/MainFrm.h"

#include "bank/bank.h"
#include "bank/statements.h"
#include "core/picturedata.h"
#include "core/question.h"
#include "core/readingtext.h"
#include "platform/picturebox.h"
#include "platform/questionlabel.h"
#include "platform/readaloud.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

void TFrmMain::ShowQuestion(const QString &number, const QString &id)
{
    const ResultTable row = QueryBank(QLatin1String(kQuestionStatement), { idParam(id) });
    if (row.rowCount() == 0)
        return;

    // A display that fails halfway leaves no question to answer.
    m_onScreen = {};
    lblUserAnswer->clear();
    imgCorrect->hide();
    imgWrong->hide();

    // The label's box follows the window's outer size.
    const QSize outer = frameGeometry().size();
    lblQuestion->setGeometry(
        lblQuestion->x(), lblQuestion->y(), outer.width() - 170, outer.height() - 340);

    const Question q = readQuestion(row);
    // A multiple-answer question's toggles stand pressed as last answered.
    answerButtons().show(q.isChoice() ? AnswerButtons::Kind::Choice
            : q.isMultiple()          ? AnswerButtons::Kind::Multiple
                                      : AnswerButtons::Kind::TrueFalse,
        q.userAnswer, q.optionCount());

    lblQuestion->setText(practiceQuestionText(number, q));
    lblAnswer->setText(q.answer);
    lblUserAnswer->setText(q.userAnswer);
    fitAnswerLabels();
    const QString explanation = explanationText(q);
    lblExplain->setText(explanation);
    lblExplain->setToolTip(explanation);
    m_onScreen = { number, id };
    m_explainAsked = false;

    switch (answerState(q.userAnswer, q.answer)) {
    case AnswerState::Right:
        imgCorrect->show();
        imgWrong->hide();
        break;
    case AnswerState::Wrong:
        imgCorrect->hide();
        imgWrong->show();
        break;
    case AnswerState::Unanswered:
        break;
    }

    // A new question: the old one is no longer read, the new one maybe.
    m_readAloud->questionShown(readingText(q));

    imgTest->setImage(questionPicture(q, row));
    // Screen readers name the picture by the question's words.
    imgTest->setAccessibleName(imgTest->hasPicture() ? q.question : QString());
    // After the picture: the explanation keeps clear of this question's.
    showCorrectAnswer();
}

void TFrmMain::showCorrectAnswer()
{
    const bool revealed = btnShowCorrectAnswer->text() == QStringLiteral("隐藏答案");
    const AnswerState state = answerState(lblUserAnswer->text(), lblAnswer->text());
    // A right answer's explanation when asked for ("看解析"), or always.
    const bool explainRight
        = state == AnswerState::Right && (m_explainAsked || cbExplainRight->isChecked());
    const bool shown = revealed || state == AnswerState::Wrong || explainRight;
    lblCorrectAnswerCaption->setVisible(shown);
    lblAnswer->setVisible(shown);
    // A bank without explanations shows none.
    const bool explained = !lblExplain->text().isEmpty();
    lblExplain->setVisible(shown && explained);
    // Offered only where it shows something: the skin draws a disabled
    // button like any other.
    btnExplain->setVisible(state == AnswerState::Right && !shown && explained);
    placeExplanation();
    lblQuestion->update();
}

void TFrmMain::btnExplainClick()
{
    m_explainAsked = true;
    showCorrectAnswer();
}

void TFrmMain::placeExplanation()
{
    // Laid out only when shown: most questions are shown without it.
    if (lblExplain->isHidden())
        return;
    constexpr int kGap = 6;
    const int left = lblQuestion->x();
    const int bottom = btnSaveWrong->y() - 4;
    const int right = imgTest->hasPicture() ? imgTest->x() - kGap : btnD->geometry().right();
    const int width = std::max(100, right - left);
    // Its least height first, at the foot of the question area: the question
    // text makes room for it above, in a smaller size if it must.
    const int least = lblExplain->leastHeight(width);
    lblExplain->setGeometry(left, bottom - least, width, least);
    // Then as high as its text needs, up to the question's last line; a text
    // higher than that scrolls.
    const QRect text = lblQuestion->textRect();
    const int textBottom = text.isEmpty() ? lblQuestion->y() : lblQuestion->y() + text.bottom() + 1;
    const int top = std::min(
        std::max(bottom - lblExplain->heightForWidth(width), textBottom + kGap), bottom - least);
    lblExplain->setGeometry(left, top, width, bottom - top);
}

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
        q.userAnswer);

    lblQuestion->setText(practiceQuestionText(number, q));
    lblAnswer->setText(q.answer);
    lblUserAnswer->setText(q.userAnswer);
    fitAnswerLabels();
    const QString explanation = explanationText(q);
    lblExplain->setText(explanation);
    lblExplain->setToolTip(explanation);
    m_onScreen = { number, id };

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
    const bool wrong = answerState(lblUserAnswer->text(), lblAnswer->text()) == AnswerState::Wrong;
    const bool shown = revealed || wrong;
    lblCorrectAnswerCaption->setVisible(shown);
    lblAnswer->setVisible(shown);
    // A bank without explanations shows none.
    lblExplain->setVisible(shown && !lblExplain->text().isEmpty());
    placeExplanation();
    lblQuestion->update();
}

void TFrmMain::placeExplanation()
{
    // Laid out only when shown: most questions are shown without it.
    if (lblExplain->isHidden())
        return;
    constexpr int kMostHeight = 150;
    const int left = lblQuestion->x();
    const int bottom = btnSaveWrong->y() - 4;
    const int right = imgTest->hasPicture() ? imgTest->x() - 6 : btnD->geometry().right();
    const int width = std::max(100, right - left);
    const int height = std::min(kMostHeight, lblExplain->heightForWidth(width));
    lblExplain->setGeometry(left, bottom - height, width, height);
}

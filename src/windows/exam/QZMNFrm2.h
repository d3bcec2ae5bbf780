#pragma once

#include "bank/recordstore.h"
#include "core/exampaper.h"
#include "platform/answerrow.h"

#include <QDateTime>
#include <QDialog>
#include <QString>
#include <optional>

class ExamCard;
struct ExamRules;
class PictureBox;
class QGroupBox;
class QLabel;
class QPainter;
class QPushButton;
class QTimer;
class QCheckBox;
class QuestionLabel;
class ReadAloud;

// The exam window: one exam under the bank's rules (the described ones: up
// to 100 questions, a 45-minute countdown, 1 point each, 90 to pass) with its
// own answer card. Like the practice screen it keeps its state in
// its controls: the paper in the card's cells (number and hidden id), the
// question on screen in the card's current cell, its correct answer in the
// hidden lblAnswer and the time left in lblTimeout's caption.
//
// Every showing starts a new exam (FormShow). The exam ends with its score
// (ScoreExam: after "交卷" and its confirmation, or when the time is up) or
// without one through the close box, which asks first ("放弃本次考试？",
// continuing the default); either way the countdown stops. Each answer and
// every scored exam go into the learner's record (bank/recordstore.h); an
// exam ended by the close box is not recorded.
//
// Its members are defined in the files named after it: QZMNFrm2.cpp (the
// frame and its controls, the start of an exam), QZMNFrm2_answering.cpp,
// QZMNFrm2_clock.cpp (the clock and the score), QZMNFrm2_keys.cpp and
// QZMNFrm2_speech.cpp.
class TFrmQZMN2 : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmQZMN2(QWidget *parent = nullptr);

    // Left column
    QGroupBox *GroupBox1 = nullptr;
    QLabel *Label3 = nullptr;
    QGroupBox *GroupBox2 = nullptr;
    PictureBox *Image1 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label8 = nullptr;
    QGroupBox *GroupBox3 = nullptr;
    QLabel *lblTimeout = nullptr;

    // Question area
    QGroupBox *gb = nullptr;
    QuestionLabel *lblQuestion = nullptr;
    PictureBox *imgTest = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *lblUserAnswer = nullptr;
    PictureBox *imgCorrect = nullptr;
    PictureBox *imgWrong = nullptr;
    QLabel *lblAnswerCaption = nullptr;
    QLabel *lblAnswer = nullptr;
    QLabel *lblSelect = nullptr;
    QPushButton *btnA = nullptr;
    QPushButton *btnB = nullptr;
    QPushButton *btnC = nullptr;
    QPushButton *btnD = nullptr;
    QPushButton *btnCorrect = nullptr;
    QPushButton *btnWrong = nullptr;
    // "确定": judges the letters chosen for a multiple-answer question.
    QPushButton *btnConfirm = nullptr;

    // Prompt, moving and handing in
    QGroupBox *GroupBox5 = nullptr;
    QLabel *lblTestType = nullptr;
    QPushButton *btnPre = nullptr;
    QPushButton *btnNext = nullptr;
    QPushButton *btnSubmit = nullptr;
    QPushButton *btnSpeak = nullptr; // "朗读"
    QCheckBox *cbAutoSpeak = nullptr; // "自动朗读"

    // Answer card and countdown
    QGroupBox *GroupBox6 = nullptr;
    ExamCard *sg = nullptr;
    QTimer *tmTimeout = nullptr;

    // Shows the window modally, centred on the screen: one exam. The stored
    // answers are cleared and the paper is drawn first: when either fails,
    // that goes to the caller and the window does not open.
    void execCentred();

    // Window-level steps
    void FormCreate();
    void FormShow();

    // Answering and moving. These and the handlers below throw what the
    // bank throws; the guard around each connection reports it.
    void ShowExamQuestion(const QString &number, const QString &id);
    void AnswerExamQuestion(const QString &answer);
    void SelectCardCell(const QString &number);

    // The clock and the score
    void ScoreExam();

    // Event handlers
    void btnAClick();
    void btnBClick();
    void btnCClick();
    void btnDClick();
    void btnCorrectClick();
    void btnWrongClick();
    void btnConfirmClick();
    void btnPreClick();
    void btnNextClick();
    void btnSubmitClick();
    void imgTestClick();
    void btnSpeakClick();
    void cbAutoSpeakClick();
    void tmTimeoutTimer();
    void sgSelectCell(int col, int row, bool &canSelect);
    void sgDrawCell(QPainter *painter, const QRect &rect, int col, int row, bool selected);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createControls();
    void connectControls();
    // The answer and navigation keys.
    void connectKeys();
    // Moves by step from the current question, staying on the first and the
    // last question of the paper.
    void moveBy(int step);
    AnswerButtons answerButtons() const;
    // A letter's button: its answer, or its toggle for a multiple-answer question.
    void letterClick(const QString &letter);
    // The answer labels sized to their answers, the icons beside the given one.
    void fitAnswerLabels();

    // The exam as the record keeps it, from its paper on the card.
    ExamResult examResult(int score, bool passed) const;
    // An exam's start on the bank: its stored answers cleared, its paper
    // drawn. Throws what the bank throws.
    static ExamPaper prepareExam(const ExamRules &rules);
    // The window as no exam leaves it: no paper, no question, no clock.
    void clearExam();

    ReadAloud *m_readAloud = nullptr;
    // The exam under way: when it started, the countdown's minutes; none
    // once it is scored or closed.
    bool m_underWay = false;
    QDateTime m_startedAt;
    int m_minutes = 0;
    // The question on screen, as the cell it was shown for reads (number and
    // id): an answer is taken only while that cell is current. Empty at the
    // start of an exam and while a display is under way.
    QString m_onScreenNumber;
    QString m_onScreenId;
    // The paper execCentred drew for the showing it starts.
    std::optional<ExamPaper> m_prepared;
};

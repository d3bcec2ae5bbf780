#pragma once

#include "platform/answerrow.h"
#include "platform/explanationbox.h"

#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;
class QToolButton;
class AnchorLayout;
class ClickLabel;
class PictureBox;
class PracticeCard;
class QuestionLabel;
class ReadAloud;
class ScopeDialog;

// The main window: the practice screen. It keeps its state in its controls:
// the question list in the answer card's cells, the mode text in the caption
// of lblTestType, the correct answer of the question on screen in lblAnswer.
//
// Its members are defined in the files named after it, one for each part of
// the practice screen: MainFrm.cpp (frame, layout, the window's own events),
// MainFrm_display.cpp, MainFrm_card.cpp, MainFrm_navigation.cpp,
// MainFrm_answering.cpp, MainFrm_clock.cpp, MainFrm_modes.cpp,
// MainFrm_speech.cpp, MainFrm_windows.cpp (the ways to the other windows)
// and MainFrm_bank.cpp.
class TFrmMain : public QWidget
{
    Q_OBJECT
public:
    explicit TFrmMain(QWidget *parent = nullptr);
    ~TFrmMain() override;

    // Header and side bar
    QLabel *Image1 = nullptr;
    ClickLabel *lblName = nullptr;
    QLabel *Label2 = nullptr;
    ClickLabel *lblUrl = nullptr;
    QLabel *lblTips = nullptr;
    QFrame *Bevel1 = nullptr;
    QFrame *Bevel3 = nullptr;
    QLabel *lblTimeout = nullptr;
    QToolButton *sbtnSXLX = nullptr;
    QToolButton *sbtnSJLX = nullptr;
    QToolButton *sbtnZJLX = nullptr;
    QToolButton *sbtnZXLX = nullptr;
    QToolButton *sbtnCTLX = nullptr;
    QToolButton *sbtnQZMN = nullptr;
    QToolButton *sbtnAbout = nullptr;
    // "切换题库": the banks beside the open one, to switch to.
    QToolButton *sbtnBank = nullptr;
    // "学习记录": the learner's progress; "搜索题目": questions by their words.
    QToolButton *sbtnHistory = nullptr;
    QToolButton *sbtnSearch = nullptr;

    // Question area
    QLabel *lblTiku = nullptr;
    QLabel *lblTestType = nullptr;
    QPushButton *btnSpeak = nullptr; // "朗读"
    QCheckBox *cbAutoSpeak = nullptr; // "自动朗读"
    // "答对也显示解析": a right answer shows the correct answer and its
    // explanation at once, as a wrong one does.
    QCheckBox *cbExplainRight = nullptr;
    QuestionLabel *lblQuestion = nullptr;
    PictureBox *imgTest = nullptr;

    // Answer row
    QPushButton *btnSaveWrong = nullptr;
    QPushButton *btnShowCorrectAnswer = nullptr;
    QPushButton *btnPre = nullptr;
    QPushButton *btnNext = nullptr;
    QPushButton *btnA = nullptr;
    QPushButton *btnB = nullptr;
    QPushButton *btnC = nullptr;
    QPushButton *btnD = nullptr;
    QPushButton *btnCorrect = nullptr;
    QPushButton *btnWrong = nullptr;
    // "确定": judges the letters chosen for a multiple-answer question.
    QPushButton *btnConfirm = nullptr;
    QLabel *Label8 = nullptr;
    QLabel *lblUserAnswer = nullptr;
    PictureBox *imgCorrect = nullptr;
    PictureBox *imgWrong = nullptr;
    QFrame *Bevel2 = nullptr;
    QLabel *lblCorrectAnswerCaption = nullptr;
    QLabel *lblAnswer = nullptr;
    // "看解析" (key E): the explanation of the question on screen, answered
    // right; shown while there is one to show that is not shown already.
    QPushButton *btnExplain = nullptr;
    // The explanation of the answer and its source, shown with the correct
    // answer where the bank has one; it stands at the foot of the question
    // area, below the question text, and scrolls where it has no room.
    ExplanationBox *lblExplain = nullptr;

    // Options row and answer card
    QLabel *lblAutoNext = nullptr;
    QComboBox *cbAutoNext = nullptr;
    QCheckBox *cbAutoSetWrong = nullptr;
    QCheckBox *cbRightAutoNext = nullptr;
    QCheckBox *cbWrongAutoNext = nullptr;
    PracticeCard *sg = nullptr;
    QTimer *tmTimeout = nullptr;
    QTimer *tmAutoNext = nullptr;

    // The mode text: the caption of lblTestType.
    QString modeText() const;
    void setModeText(const QString &text);

    // Names the bank in use in the window's title (and a demo bank as such).

    // Window-level handlers
    void FormCreate();
    void FormShow();
    void FormResize();
    void sbtnQZMNClick(); // the mock exam

    // Question display
    void ShowQuestion(const QString &number, const QString &id);

    // Answer card
    void BuildAnswerCard(int count);
    void LoadQuestionList(const QString &idStatement, const QString &count);
    void SelectCardCell(const QString &position);
    void FitCardColumns();
    void sgDrawCell(QPainter *painter, const QRect &rect, int col, int row, bool selected);

    // Whole-bank practice modes
    void sbtnSXLXClick();
    void sbtnSJLXClick();

    // Navigation
    void NextQuestion();
    void btnPreClick();

    // Answering, the wrong-question book and the answer reveal
    void AnswerQuestion(const QString &answer);
    void btnConfirmClick();
    void btnSaveWrongClick();
    void btnShowCorrectAnswerClick();
    void btnExplainClick();

    // Scope dialogs
    void sbtnZJLXClick();
    void sbtnZXLXClick();
    void sbtnCTLXClick();

    // Practice clock and timed advance
    void tmTimeoutTimer();
    void cbAutoNextChange();
    void tmAutoNextTimer();

    // Reading the question aloud
    void btnSpeakClick();
    void cbAutoSpeakClick();

    // Picture viewer, About window and links
    void imgTestClick();
    void sbtnAboutClick();

    // The progress window and the search: each may end in a list practice
    // over the questions it chose (practiseList).
    void sbtnHistoryClick();
    void sbtnSearchClick();
    // Starts a list practice under mode over these question ids, in this
    // order, as a scope dialog's choice does: the stored answers cleared, the
    // mode text set, the card filled and its first question shown. An empty
    // list leaves an empty card and the question on screen.
    void practiseList(const QString &mode, const QStringList &ids);

    // The bank: "切换题库", and the one place where the open bank changes
    // while the program runs (start-up chooses the first one in main()).
    // switchBank checks that path holds a question table, makes it the bank
    // of every bank routine (setBankFile), keeps the choice for the next
    // desktop start and starts this window anew on it (FormShow: sequential
    // practice, its card and captions); the other windows read the bank when
    // they are shown. It throws when the file is no bank, and the open bank
    // stays then.
    void sbtnBankClick();
    void switchBank(const QString &path);
    void lblNameClick();
    void lblUrlClick();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void createControls();
    void connectControls();
    void sgSelectCell(int col, int row, bool &canSelect);
    void connectAnswerKeys();
    // The answer row's check boxes, "答对也显示解析" and the delay list as the
    // learner left them at the last run; each choice is kept as it is made.
    void restoreOptions();
    void practiseScope(ScopeDialog *dialog);
    // A practice mode starts: its mode text, and the learner out of the card.
    void beginMode(const QString &text);
    // The card for the whole bank as it is (whole-bank modes).
    void loadWholeBank();
    // lblTiku, the title line and the window title for the open bank.
    void showBankCaptions();
    // The id held by the cell of a position, read as the mode's card holds
    // it; empty for a blank cell or a position past the card.
    QString idAt(int position) const;
    void clearAnswerDisplay();
    // The correct answer and its explanation are shown while the reveal is
    // on ("显示答案" pressed: the button reads "隐藏答案") and for a question
    // on screen whose answer is wrong; hidden otherwise.
    void showCorrectAnswer();
    // lblExplain's place: on the answer row, from the question's left edge
    // to the picture (or the answer row's right end), as high as its text.
    void placeExplanation();
    // The first question of the list just loaded on the card.
    void showFirstOfList();
    AnswerButtons answerButtons() const;
    // The answer labels sized to their answers ("ABCD"), the icons beside
    // the given one.
    void fitAnswerLabels();
    void restartAutoNextCount();
    // Shows a question, then selects its position on the card.
    void showAndSelect(const QString &position, const QString &id);

    AnchorLayout *m_anchors = nullptr;
    ReadAloud *m_readAloud = nullptr;
    struct Shown
    {
        QString number;
        QString id;
    };
    Shown m_justShown;
    // The question on screen, as the cell it was shown for reads: an answer
    // is taken only while that cell is current. Empty before the first
    // question is shown and while a display is under way.
    Shown m_onScreen;
    bool m_shown = false;
    // "看解析" was pressed for the question on screen.
    bool m_explainAsked = false;
    // A move of the timed advance is running (or its error is on screen).
    bool m_autoNextMoving = false;
};

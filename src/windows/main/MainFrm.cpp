#include "windows/main/MainFrm.h"

#include "bank/bank.h"
#include "bank/bankerror.h"
#include "bank/statements.h"
#include "core/bankidentity.h"
#include "core/bankinfo.h"
#include "core/captions.h"
#include "core/cardtext.h"
#include "core/maker.h"
#include "core/recordtrust.h"
#include "platform/anchors.h"
#include "platform/answerkeyfilter.h"
#include "platform/clicklabel.h"
#include "platform/colors.h"
#include "platform/explanationbox.h"
#include "platform/fonts.h"
#include "platform/guard.h"
#include "platform/messages.h"
#include "platform/picturebox.h"
#include "platform/preference.h"
#include "platform/questionlabel.h"
#include "platform/readaloud.h"
#include "platform/textsize.h"
#include "platform/windowplace.h"
#include "windows/main/PracticeCard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QShortcut>
#include <QShowEvent>
#include <QTimer>
#include <QToolButton>

namespace {

constexpr QSize kClientSize(939, 668);

// The bank the window was designed for: its card stands until a bank is read.
constexpr int kDesignedQuestions = 902;
constexpr int kTestTypeX = 503;
// The answer labels' designed width, and where the result icons stand.
constexpr int kAnswerWidth = 25;
constexpr int kIconX = 201;

// The explanation's pale ground, set apart from the window's.
const QColor kExplainGround(0xFF, 0xF8, 0xDC);

const QString kTikuCaption
    = QStringLiteral("【小车类（科目一）：902题（准驾车型：C1、C2、C3、C4、C5）】");

} // namespace

TFrmMain::TFrmMain(QWidget *parent)
    : QWidget(parent)
    , m_anchors(new AnchorLayout(kClientSize))
{
    setObjectName(QStringLiteral("FrmMain"));
    setWindowTitle(programTitle(BankInfo()));
    setFont(tahomaFont(11));
    setTextColor(this, kDarkShadow);
    resize(kClientSize);
    setMinimumSize(kClientSize);
    createControls();
    connectControls();
    restoreOptions();
    FormCreate();
}

TFrmMain::~TFrmMain()
{
    delete m_anchors;
}

// One step for each group of the window's controls, at their designed places.
void TFrmMain::createControls()
{
    using A = AnchorLayout;
    auto place = [this](QWidget *w, const char *name, int x, int y, int width, int height,
                     int anchors = A::Left | A::Top) {
        w->setObjectName(QLatin1String(name));
        w->setGeometry(x, y, width, height);
        m_anchors->add(w, anchors);
    };
    auto label = [&](const char *name, const QString &caption, int x, int y, const QFont &font,
                     const QColor &color) {
        // Any label can report a click; the header's links do.
        auto *l = new ClickLabel(caption, this);
        l->setFont(font);
        setTextColor(l, color);
        const QSize hint = l->sizeHint();
        place(l, name, x, y, hint.width(), hint.height());
        return l;
    };
    auto line
        = [&](const char *name, QFrame::Shape shape, int x, int y, int w, int h, int anchors) {
              auto *f = new QFrame(this);
              f->setFrameShape(shape);
              f->setFrameShadow(QFrame::Sunken);
              place(f, name, x, y, w, h, anchors);
              return f;
          };

    // Header and side bar
    Image1 = new QLabel(this);
    Image1->setPixmap(QPixmap(QStringLiteral(":/car.png")));
    place(Image1, "Image1", 0, 0, 142, 80);
    lblName = label("lblName", QString::fromUtf8(kMakerName), 154, 11, titleFont(45), kGreen);
    Label2 = label("Label2", titleLine(BankInfo()), 359, 11, titleFont(24), kGreen);
    // Faces differ in how high they sit in their line: put the large title's
    // baseline where the designed face has it, clear of the address below.
    lblName->move(lblName->x(), 11 + qRound(45 * 0.86) - lblName->fontMetrics().ascent());
    // The calligraphic face is not everywhere the same width: keep the two apart.
    if (Label2->x() < lblName->geometry().right() + 8)
        Label2->move(lblName->geometry().right() + 8, Label2->y());
    lblUrl = label("lblUrl", QStringLiteral(" ") + QString::fromUtf8(kMakerAddress), 160, 53,
        tahomaFont(13), kGreen);
    lblTips = label("lblTips",
        QStringLiteral("珍惜自己和尊重他人的生命，请认真练车和学习驾驶员理论知识！"), 365, 53,
        tahomaFont(13), kGreen);
    Bevel1 = line("Bevel1", QFrame::HLine, 0, 78, 940, 2, A::Left | A::Top | A::Right);
    Bevel3 = line("Bevel3", QFrame::VLine, 113, 79, 2, 592, A::Left | A::Top | A::Bottom);
    lblTimeout
        = label("lblTimeout", QStringLiteral("00:00:00"), 9, 90, tahomaFont(20, true), kGreen);

    const QIcon glyph(QStringLiteral(":/sidebutton.png"));
    auto side = [&](const char *name, const QString &caption, int y, int height = 50) {
        auto *b = new QToolButton(this);
        b->setText(caption);
        b->setIcon(glyph);
        b->setIconSize(QSize(20, 20));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFont(tahomaFont(12));
        place(b, name, 0, y, 110, height);
        return b;
    };
    sbtnSXLX = side("sbtnSXLX", QStringLiteral("顺序练习"), 130);
    sbtnSJLX = side("sbtnSJLX", QStringLiteral("随机练习"), 190);
    sbtnZJLX = side("sbtnZJLX", QStringLiteral("章节练习"), 254);
    sbtnZXLX = side("sbtnZXLX", QStringLiteral("专项练习"), 310);
    sbtnCTLX = side("sbtnCTLX", QStringLiteral("错题练习"), 370);
    sbtnQZMN = side("sbtnQZMN", QStringLiteral("全真模拟"), 430);
    sbtnAbout = side("sbtnAbout", QStringLiteral("关于软件"), 490);
    // Below the designed column, in steps of 42.
    sbtnBank = side("sbtnBank", QStringLiteral("切换题库"), 544, 40);
    sbtnHistory = side("sbtnHistory", QStringLiteral("学习记录"), 586, 40);
    sbtnSearch = side("sbtnSearch", QStringLiteral("搜索题目"), 628, 40);

    // Question area
    lblTiku = label("lblTiku", kTikuCaption, 138, 90, font(), kDarkShadow);
    lblTestType
        = label("lblTestType", QStringLiteral("lblTestType"), kTestTypeX, 90, font(), kDarkShadow);
    lblTestType->resize(200, lblTestType->height());
    if (lblTestType->x() < lblTiku->geometry().right() + 8)
        lblTestType->move(lblTiku->geometry().right() + 8, lblTestType->y());
    // Read-aloud, at the right end of the same row.
    cbAutoSpeak = new QCheckBox(QStringLiteral("自动朗读"), this);
    const int autoWidth = cbAutoSpeak->sizeHint().width();
    place(cbAutoSpeak, "cbAutoSpeak", 933 - autoWidth, 86, autoWidth, 20, A::Top | A::Right);
    btnSpeak = new QPushButton(QStringLiteral("朗读"), this);
    place(btnSpeak, "btnSpeak", cbAutoSpeak->x() - 8 - 60, 84, 60, 24, A::Top | A::Right);
    m_readAloud = new ReadAloud(btnSpeak, cbAutoSpeak);
    // How answers are shown, beside how questions are read.
    cbExplainRight = new QCheckBox(QStringLiteral("答对也显示解析"), this);
    const int explainWidth = cbExplainRight->sizeHint().width();
    place(cbExplainRight, "cbExplainRight", btnSpeak->x() - 12 - explainWidth, 86, explainWidth, 20,
        A::Top | A::Right);
    // The mode text ends before it.
    lblTestType->resize(std::min(lblTestType->width(), cbExplainRight->x() - 8 - lblTestType->x()),
        lblTestType->height());
    lblQuestion = new QuestionLabel(this);
    lblQuestion->setText(QStringLiteral("题目"));
    lblQuestion->setDesignedFont(tahomaFont(24));
    setTextColor(lblQuestion, kGreen);
    lblQuestion->setWordWrap(true);
    place(lblQuestion, "lblQuestion", 138, 109, 176, 27, A::Left | A::Top | A::Right);
    imgTest = new PictureBox(this);
    // A round sign stays round: the picture keeps its proportions in the box.
    imgTest->setFit(PictureBox::Fit::Contain);
    place(imgTest, "imgTest", 586, 199, 345, 169, A::Top | A::Right);

    // Answer row
    auto button = [&](const char *name, const QString &caption, int x, int width) {
        auto *b = new QPushButton(caption, this);
        place(b, name, x, 376, width, 30, A::Top | A::Right);
        return b;
    };
    btnSaveWrong = button("btnSaveWrong", QStringLiteral("设为错题"), 383, 75);
    btnShowCorrectAnswer = button("btnShowCorrectAnswer", QStringLiteral("显示答案"), 465, 75);
    btnPre = button("btnPre", QStringLiteral("上一题"), 547, 75);
    btnNext = button("btnNext", QStringLiteral("下一题"), 628, 75);
    btnA = button("btnA", QStringLiteral("A"), 715, 50);
    btnB = button("btnB", QStringLiteral("B"), 772, 50);
    btnC = button("btnC", QStringLiteral("C"), 826, 50);
    btnD = button("btnD", QStringLiteral("D"), 882, 50);
    btnCorrect = button("btnCorrect", QStringLiteral("对"), 827, 50);
    btnWrong = button("btnWrong", QStringLiteral("错"), 883, 50);
    // The two sets lie over each other: until a question picks its set (a
    // bank that cannot be read never does), the window shows the choice set.
    btnCorrect->hide();
    btnWrong->hide();
    for (QPushButton *b : { btnA, btnB, btnC, btnD, btnCorrect, btnWrong }) {
        b->setFont(tahomaFont(16, true));
        setTextColor(b, Qt::black);
    }
    // The answer labels and icons keep to the left edge, under the question:
    // anchored right like the buttons, the correct answer would land on the
    // options row (the delay list and the check boxes) of a wider window.
    // "确定" of a multiple-answer question stands left of the answer row's
    // buttons, clear of a long answer and its icon.
    btnConfirm = button("btnConfirm", QStringLiteral("确定"), 300, 75);
    btnConfirm->hide();
    Label8 = label("Label8", QStringLiteral("您的答案:____"), 119, 393, font(), kDarkShadow);
    lblUserAnswer
        = label("lblUserAnswer", QStringLiteral("A"), 176, 383, tahomaFont(19, true), kGreen);
    lblUserAnswer->resize(kAnswerWidth, lblUserAnswer->height());
    imgCorrect = new PictureBox(this);
    imgCorrect->setImage(QImage(QStringLiteral(":/tick.png")));
    imgCorrect->setFit(PictureBox::Fit::Stretch);
    imgCorrect->setAccessibleName(QStringLiteral("答对"));
    place(imgCorrect, "imgCorrect", kIconX, 382, 24, 24);
    imgCorrect->hide();
    imgWrong = new PictureBox(this);
    imgWrong->setImage(QImage(QStringLiteral(":/cross.png")));
    imgWrong->setFit(PictureBox::Fit::Stretch);
    imgWrong->setAccessibleName(QStringLiteral("答错"));
    place(imgWrong, "imgWrong", kIconX, 382, 24, 24);
    imgWrong->hide();
    Bevel2 = line("Bevel2", QFrame::HLine, 116, 413, 823, 2, A::Left | A::Top | A::Right);
    lblCorrectAnswerCaption = label(
        "lblCorrectAnswerCaption", QStringLiteral("正确答案:____"), 119, 426, font(), kDarkShadow);
    lblAnswer = label("lblAnswer", QStringLiteral("A"), 176, 416, tahomaFont(19, true), kGreen);
    lblAnswer->resize(kAnswerWidth, lblAnswer->height());
    // Right of the correct answer, however long, and clear of the delay's count.
    btnExplain = new QPushButton(QStringLiteral("看解析"), this);
    place(btnExplain, "btnExplain", 262, 416, 64, 24);
    btnExplain->hide();
    lblExplain = new ExplanationBox(this);
    lblExplain->setObjectName(QStringLiteral("lblExplain"));
    lblExplain->setFont(tahomaFont(13));
    QPalette paper = lblExplain->palette();
    paper.setColor(QPalette::Window, kExplainGround);
    paper.setColor(QPalette::WindowText, kDarkShadow);
    lblExplain->setPalette(paper);
    lblExplain->hide();

    // Options row and answer card
    lblAutoNext = label("lblAutoNext", QStringLiteral("0"), 362, 421, tahomaFont(16, true), kGreen);
    lblAutoNext->resize(22, lblAutoNext->height());
    lblAutoNext->hide();
    cbAutoNext = new QComboBox(this);
    cbAutoNext->addItem(QStringLiteral("不自动跳转"));
    for (int seconds = 3; seconds <= 25; ++seconds)
        cbAutoNext->addItem(QString::number(seconds) + QStringLiteral("秒后自动跳转"));
    cbAutoNext->addItem(QString());
    cbAutoNext->setCurrentIndex(0);
    place(cbAutoNext, "cbAutoNext", 385, 419, 116, 22);
    auto check = [&](const char *name, const QString &caption, int x) {
        auto *c = new QCheckBox(caption, this);
        place(c, name, x, 421, c->sizeHint().width(), 20);
        return c;
    };
    cbAutoSetWrong = check("cbAutoSetWrong", QStringLiteral("答错自动设为错题"), 521);
    cbRightAutoNext = check("cbRightAutoNext", QStringLiteral("答对自动转到下一题"), 650);
    cbWrongAutoNext = check("cbWrongAutoNext", QStringLiteral("答错也自动转到下一题"), 793);

    sg = new PracticeCard(this);
    place(sg, "sg", 119, 444, 820, 224, A::Left | A::Top | A::Right | A::Bottom);

    tmTimeout = new QTimer(this);
    tmTimeout->setObjectName(QStringLiteral("tmTimeout"));
    tmTimeout->setInterval(1000);
    tmTimeout->start();
    tmAutoNext = new QTimer(this);
    tmAutoNext->setObjectName(QStringLiteral("tmAutoNext"));

    // The question text flows around the picture and the explanation and
    // stops above the answer row.
    lblQuestion->flowAround(imgTest, btnSaveWrong);
    lblQuestion->flowAroundAlso(lblExplain);
}

void TFrmMain::connectControls()
{
    sg->setSelectCallback(
        [this](int col, int row, bool &canSelect) { sgSelectCell(col, row, canSelect); });
    sg->setDrawCallback([this](QPainter *painter, const QRect &rect, int col, int row,
                            bool selected) { sgDrawCell(painter, rect, col, row, selected); });

    onSignal(sbtnSXLX, &QToolButton::clicked, this, &TFrmMain::sbtnSXLXClick);
    onSignal(sbtnSJLX, &QToolButton::clicked, this, &TFrmMain::sbtnSJLXClick);
    onSignal(sbtnZJLX, &QToolButton::clicked, this, &TFrmMain::sbtnZJLXClick);
    onSignal(sbtnZXLX, &QToolButton::clicked, this, &TFrmMain::sbtnZXLXClick);
    onSignal(sbtnCTLX, &QToolButton::clicked, this, &TFrmMain::sbtnCTLXClick);
    onSignal(sbtnQZMN, &QToolButton::clicked, this, &TFrmMain::sbtnQZMNClick);
    onSignal(sbtnAbout, &QToolButton::clicked, this, &TFrmMain::sbtnAboutClick);
    onSignal(sbtnBank, &QToolButton::clicked, this, &TFrmMain::sbtnBankClick);
    onSignal(sbtnHistory, &QToolButton::clicked, this, &TFrmMain::sbtnHistoryClick);
    onSignal(sbtnSearch, &QToolButton::clicked, this, &TFrmMain::sbtnSearchClick);
    onSignal(btnNext, &QPushButton::clicked, this, &TFrmMain::NextQuestion);
    onSignal(btnPre, &QPushButton::clicked, this, &TFrmMain::btnPreClick);
    onSignal(btnSaveWrong, &QPushButton::clicked, this, &TFrmMain::btnSaveWrongClick);
    onSignal(
        btnShowCorrectAnswer, &QPushButton::clicked, this, &TFrmMain::btnShowCorrectAnswerClick);
    const std::pair<QPushButton *, QString> answers[] = { { btnA, QStringLiteral("A") },
        { btnB, QStringLiteral("B") }, { btnC, QStringLiteral("C") }, { btnD, QStringLiteral("D") },
        { btnCorrect, QStringLiteral("对") }, { btnWrong, QStringLiteral("错") } };
    for (const auto &[button, answer] : answers)
        onSignal(button, &QPushButton::clicked, this, [this, answer = answer] {
            // The letters of a multiple-answer question only toggle.
            if (!answerButtons().toggling())
                AnswerQuestion(answer);
        });
    onSignal(btnConfirm, &QPushButton::clicked, this, &TFrmMain::btnConfirmClick);
    onSignal(btnExplain, &QPushButton::clicked, this, &TFrmMain::btnExplainClick);
    onSignal(cbExplainRight, &QCheckBox::clicked, this, &TFrmMain::showCorrectAnswer);
    // A new text size moves the question's last line, and the explanation with it.
    onSignal(textSizePreference(), &Preference::changed, this, &TFrmMain::placeExplanation);
    answerButtons().prepare(this);
    connectAnswerKeys();
    addTextSizeKeys(this);

    onSignal(btnSpeak, &QPushButton::clicked, this, &TFrmMain::btnSpeakClick);
    onSignal(cbAutoSpeak, &QCheckBox::clicked, this, &TFrmMain::cbAutoSpeakClick);
    onSignal(lblName, &ClickLabel::clicked, this, &TFrmMain::lblNameClick);
    onSignal(lblUrl, &ClickLabel::clicked, this, &TFrmMain::lblUrlClick);
    onSignal(imgTest, &PictureBox::clicked, this, &TFrmMain::imgTestClick);
    onSignal(tmTimeout, &QTimer::timeout, this, &TFrmMain::tmTimeoutTimer);
    onSignal(tmAutoNext, &QTimer::timeout, this, &TFrmMain::tmAutoNextTimer);
    onSignal(cbAutoNext, &QComboBox::currentIndexChanged, this, &TFrmMain::cbAutoNextChange);
}

// The keyboard stands in for the buttons: A-D or 1-4 answer, Page Down / Page
// Up (and Right / Left away from the card) move.
void TFrmMain::connectAnswerKeys()
{
    btnA->setToolTip(QStringLiteral("快捷键：A 或 1"));
    btnB->setToolTip(QStringLiteral("快捷键：B 或 2"));
    btnC->setToolTip(QStringLiteral("快捷键：C 或 3"));
    btnD->setToolTip(QStringLiteral("快捷键：D 或 4"));
    btnCorrect->setToolTip(QStringLiteral("快捷键：A 或 1"));
    btnWrong->setToolTip(QStringLiteral("快捷键：B 或 2"));
    btnNext->setToolTip(QStringLiteral("快捷键：Page Down，或 →（答题卡外）"));
    btnPre->setToolTip(QStringLiteral("快捷键：Page Up，或 ←（答题卡外）"));
    btnConfirm->setToolTip(QStringLiteral("快捷键：Enter"));
    btnExplain->setToolTip(QStringLiteral("答对后看本题解析（快捷键：E）"));
    auto *explainKey = new QShortcut(QKeySequence(Qt::Key_E), this);
    onSignal(explainKey, &QShortcut::activated, this, [this] {
        if (btnExplain->isVisible() && btnExplain->isEnabled())
            btnExplain->click();
    });
    auto *keys = new AnswerKeyFilter(
        this, sg, { btnA, btnB, btnC, btnD, btnCorrect, btnWrong, btnNext, btnPre, btnConfirm });
    // The card pages with its keys only once the learner has moved into it:
    // the focus it is left with (a dialog closed over it) does not count.
    keys->setCardKeepsKeys([this] { return sg->userInside(); });
}

void TFrmMain::restoreOptions()
{
    // Only the learner's own clicks are kept: what a program sets is no choice.
    const std::pair<QCheckBox *, const char *> boxes[] = {
        { cbAutoSetWrong, "practice/autoSetWrong" }, { cbRightAutoNext, "practice/rightAutoNext" },
        { cbWrongAutoNext, "practice/wrongAutoNext" }, { cbExplainRight, "practice/explainRight" }
    };
    for (const auto &[box, key] : boxes) {
        Preference *kept = Preference::of(QLatin1String(key));
        box->setChecked(kept->value(false).toBool());
        onSignal(box, &QCheckBox::clicked, this,
            [box = box, kept] { kept->setValue(box->isChecked()); });
    }
    Preference *delay = Preference::of(QStringLiteral("practice/autoNext"));
    const int index = delay->value(0).toInt();
    cbAutoNext->setCurrentIndex(index > 0 && index < cbAutoNext->count() ? index : 0);
    onSignal(cbAutoNext, &QComboBox::activated, this,
        [this, delay] { delay->setValue(cbAutoNext->currentIndex()); });
}

AnswerButtons TFrmMain::answerButtons() const
{
    return { btnA, btnB, btnC, btnD, btnCorrect, btnWrong, btnConfirm };
}

void TFrmMain::fitAnswerLabels()
{
    fitAnswerLabel(lblUserAnswer, kAnswerWidth, { imgCorrect, imgWrong }, kIconX);
    fitAnswerLabel(lblAnswer, kAnswerWidth, {}, 0);
}

QString TFrmMain::modeText() const
{
    return lblTestType->text();
}

void TFrmMain::setModeText(const QString &text)
{
    lblTestType->setText(text);
}

void TFrmMain::beginMode(const QString &text)
{
    setModeText(text);
    // A new practice: the keys move through it, not through the card, until
    // the learner goes into the card again.
    sg->setUserOutside();
}

void TFrmMain::FormCreate()
{
    lblTiku->setText(kTikuCaption);
}

void TFrmMain::FormShow()
{
    lblUserAnswer->clear();
    fitAnswerLabels();
    lblCorrectAnswerCaption->hide();
    lblAnswer->hide();
    lblExplain->setText(QString());
    lblExplain->hide();
    // The mode text goes first, so that a bank that cannot be read still
    // leaves the described practice mode on screen.
    beginMode(QStringLiteral("顺序练习"));
    // The boxes name the described subject until the bank names its own.
    setBoxTitle(boxTitle(BankInfo()));
    try {
        ClearUserAnswers();
        // The bank as it is: its own card, captions and first question.
        loadWholeBank();
        // Whether this bank may hold the learner's record, looked at once.
        openRecord();
    } catch (const BankError &error) {
        // The card as designed, the answer card's own first step, stays
        // when the bank cannot be read, and the title names the file.
        BuildAnswerCard(kDesignedQuestions);
        setWindowTitle(mainWindowTitle(programTitle(BankInfo()), readBankIdentity(BankFilePath())));
        // No bank at all: say where it was looked for and how to get one.
        if (QFileInfo::exists(BankFilePath()))
            throw;
        throw BankError(error.text() + QLatin1Char('\n') + missingBankHint(BankFilePath()));
    } catch (...) {
        BuildAnswerCard(kDesignedQuestions);
        throw;
    }
    showBankCaptions();
    // Practice starts at the first question, its cell current: after a
    // switch of banks too, where the card was elsewhere on the old bank.
    showAndSelect(QStringLiteral("1"), readCell(sg->cellAt(1)).id);
}

void TFrmMain::showBankCaptions()
{
    const BankInfo info = openBankInfo();
    setWindowTitle(mainWindowTitle(programTitle(info), bankIdentity(info, BankFilePath())));
    Label2->setText(titleLine(info));
    setBoxTitle(boxTitle(info));
    Label2->resize(Label2->sizeHint());
    lblTiku->setText(tikuCaption(info, sg->questionCount()));
    lblTiku->resize(lblTiku->sizeHint());
    // The mode text stays right of the caption, however long it is.
    lblTestType->move(std::max(kTestTypeX, lblTiku->geometry().right() + 8), lblTestType->y());
    lblTestType->resize(
        std::max(0, cbExplainRight->x() - 8 - lblTestType->x()), lblTestType->height());
}

void TFrmMain::FormResize()
{
    FitCardColumns();
}

void TFrmMain::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        // Centred on the screen at its first showing.
        centreOnScreen(this);
        guarded([this] { FormShow(); });
    }
}

void TFrmMain::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_anchors->apply(event->size());
    placeExplanation();
    guarded([this] { FormResize(); });
}

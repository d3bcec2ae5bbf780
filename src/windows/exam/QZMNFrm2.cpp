// The exam window's frame: its controls at their designed places, the
// creation step and the start of an exam at every showing.
#include "windows/exam/QZMNFrm2.h"

#include "bank/bank.h"
#include "core/bankinfo.h"
#include "core/captions.h"
#include "core/cardtext.h"
#include "core/exampaper.h"
#include "core/examrules.h"
#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/guard.h"
#include "platform/messages.h"
#include "platform/picturebox.h"
#include "platform/questionlabel.h"
#include "platform/readaloud.h"
#include "platform/textsize.h"
#include "platform/windowplace.h"
#include "windows/exam/ExamCard.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <utility>

namespace {

constexpr QSize kClientSize(1004, 658);
// The answer labels' designed width, and where the result icons stand.
constexpr int kAnswerWidth = 22;
constexpr int kIconX = 129;

} // namespace

TFrmQZMN2::TFrmQZMN2(QWidget *parent)
    : QDialog(parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FrmQZMN2"));
    setWindowTitle(QStringLiteral("驾驶理论考试系统【小车类 （科目一）】"));
    setFont(tahomaFont(12));
    setFixedSize(kClientSize);
    createControls();
    connectControls();
    FormCreate();
}

// One step for each group of controls, at their designed places.
void TFrmQZMN2::createControls()
{
    auto place = [](QWidget *w, const char *name, int x, int y, int width, int height) {
        w->setObjectName(QLatin1String(name));
        w->setGeometry(x, y, width, height);
    };
    auto group = [&](const char *name, const QString &caption, int x, int y, int w, int h) {
        auto *box = new QGroupBox(caption, this);
        place(box, name, x, y, w, h);
        return box;
    };
    // A label sized to its caption; centred in its box when x is negative.
    auto label = [&](QWidget *parent, const char *name, const QString &caption, int x, int y,
                     const QFont &font, const QColor &color = Qt::black) {
        auto *l = new QLabel(caption, parent);
        l->setFont(font);
        setTextColor(l, color);
        const QSize hint = l->sizeHint();
        place(l, name, x >= 0 ? x : (parent->width() - hint.width()) / 2, y, hint.width(),
            hint.height());
        return l;
    };
    auto picture = [&](QWidget *parent, const char *name, const QString &resource, int x, int y,
                       int w, int h) {
        auto *p = new PictureBox(parent);
        if (!resource.isEmpty())
            p->setImage(QImage(resource));
        p->setFit(PictureBox::Fit::Stretch);
        place(p, name, x, y, w, h);
        return p;
    };

    // Left column: station, examinee, time left
    GroupBox1 = group("GroupBox1", QStringLiteral("Vestrel软件"), 8, 8, 125, 57);
    Label3 = label(GroupBox1, "Label3", QStringLiteral("第01考台"), -1, 26, tahomaFont(13));
    GroupBox2 = group("GroupBox2", QStringLiteral("考生信息"), 8, 75, 125, 272);
    Image1 = picture(GroupBox2, "Image1", QStringLiteral(":/examinee.png"), 9, 27, 105, 121);
    Image1->setAccessibleName(QStringLiteral("考生照片"));
    const QStringList facts { QStringLiteral("考生姓名:  Vestrel软件"),
        QStringLiteral("性      别:  X"), QStringLiteral("考试科目:  X X X"),
        QStringLiteral("考试车型:  X X"), QStringLiteral("考试原因:  X X X") };
    QLabel **factLabels[] = { &Label4, &Label5, &Label6, &Label7, &Label8 };
    const char *factNames[] = { "Label4", "Label5", "Label6", "Label7", "Label8" };
    // The fonts here are wider than the designed one: the examinee's facts
    // share the largest size up to 12 pixels at which the longest one fits.
    QFont factFont = tahomaFont(12);
    for (const QString &fact : facts)
        while (QFontMetrics(factFont).horizontalAdvance(fact) > GroupBox2->width() - 10
            && factFont.pixelSize() > 9)
            factFont.setPixelSize(factFont.pixelSize() - 1);
    for (int i = 0; i < facts.size(); ++i)
        *factLabels[i] = label(GroupBox2, factNames[i], facts[i], 5, 158 + 22 * i, factFont);
    GroupBox3 = group("GroupBox3", QStringLiteral("剩余时间"), 8, 356, 125, 57);
    lblTimeout = label(GroupBox3, "lblTimeout", QString::fromLatin1(kExamDuration), -1, 22,
        tahomaFont(20, true), kRed);

    // Question area
    gb = group("gb", QStringLiteral("考试题目"), 139, 8, 857, 337);
    lblQuestion = new QuestionLabel(gb);
    lblQuestion->setText(QStringLiteral("题目"));
    lblQuestion->setDesignedFont(tahomaFont(24, true));
    setTextColor(lblQuestion, Qt::black);
    lblQuestion->setWordWrap(true);
    place(lblQuestion, "lblQuestion", 12, 17, kClientSize.width() - 170, 260);
    imgTest = picture(gb, "imgTest", QString(), 497, 67, 352, 198);
    imgTest->setFit(PictureBox::Fit::Contain); // the question picture keeps its proportions
    Label1 = label(gb, "Label1", QStringLiteral("您的答案:"), 10, 302, tahomaFont(19, true));
    lblUserAnswer = label(gb, "lblUserAnswer", QString(), 106, 301, tahomaFont(20, true));
    lblUserAnswer->resize(kAnswerWidth, QFontMetrics(lblUserAnswer->font()).height());
    imgCorrect = picture(gb, "imgCorrect", QStringLiteral(":/tick.png"), kIconX, 301, 24, 24);
    imgCorrect->setAccessibleName(QStringLiteral("答对"));
    imgCorrect->hide();
    imgWrong = picture(gb, "imgWrong", QStringLiteral(":/cross.png"), kIconX, 301, 24, 24);
    imgWrong->setAccessibleName(QStringLiteral("答错"));
    imgWrong->hide();
    lblAnswerCaption = label(
        gb, "lblAnswerCaption", QStringLiteral("正确答案:"), 226, 301, tahomaFont(19, true));
    lblAnswerCaption->hide();
    lblAnswer = label(gb, "lblAnswer", QString(), 322, 300, tahomaFont(20, true));
    lblAnswer->resize(kAnswerWidth, QFontMetrics(lblAnswer->font()).height());
    lblAnswer->hide();
    lblSelect = label(gb, "lblSelect", QStringLiteral("选择:"), 554, 301, tahomaFont(19, true));

    auto answerButton = [&](const char *name, const QString &caption, int x, const QString &keys) {
        auto *b = new QPushButton(caption, gb);
        b->setFont(tahomaFont(16, true));
        b->setToolTip(QStringLiteral("快捷键：") + keys);
        place(b, name, x, 285, 55, 40);
        return b;
    };
    btnA = answerButton("btnA", QStringLiteral("A"), 610, QStringLiteral("A 或 1"));
    btnB = answerButton("btnB", QStringLiteral("B"), 671, QStringLiteral("B 或 2"));
    btnC = answerButton("btnC", QStringLiteral("C"), 732, QStringLiteral("C 或 3"));
    btnD = answerButton("btnD", QStringLiteral("D"), 793, QStringLiteral("D 或 4"));
    btnCorrect = answerButton("btnCorrect", QStringLiteral("√"), 732, QStringLiteral("A 或 1"));
    btnWrong = answerButton("btnWrong", QStringLiteral("X"), 794, QStringLiteral("B 或 2"));
    // The signs read aloud as what they answer.
    btnCorrect->setAccessibleName(QStringLiteral("对"));
    btnWrong->setAccessibleName(QStringLiteral("错"));
    // In the answer row between the correct answer's place and "选择:".
    btnConfirm = answerButton("btnConfirm", QStringLiteral("确定"), 470, QStringLiteral("Enter"));
    btnConfirm->resize(75, 40);
    btnConfirm->hide();

    // The question text wraps beside the picture and stops above the answer row.
    lblQuestion->flowAround(imgTest, btnA);

    // Prompt, moving and handing in
    GroupBox5 = group("GroupBox5", QStringLiteral("提示信息"), 141, 356, 364, 57);
    lblTestType = label(GroupBox5, "lblTestType", QStringLiteral("lblTestType"), 10, 26, font());
    lblTestType->resize(GroupBox5->width() - 20, lblTestType->height());
    auto moveButton = [&](const char *name, const QString &caption, int x, const QString &tip) {
        auto *b = new QPushButton(caption, this);
        b->setFont(tahomaFont(14));
        if (!tip.isEmpty())
            b->setToolTip(tip);
        place(b, name, x, 362, 80, 45);
        return b;
    };
    btnPre = moveButton("btnPre", QStringLiteral("上一题"), 698,
        QStringLiteral("快捷键：Page Up，或 ←（答题卡外）"));
    btnNext = moveButton("btnNext", QStringLiteral("下一题"), 802,
        QStringLiteral("快捷键：Page Down，或 →（答题卡外）"));
    btnSubmit = moveButton("btnSubmit", QStringLiteral("交卷"), 907, QString());
    // Read-aloud, between the prompt and the moving buttons.
    btnSpeak = moveButton("btnSpeak", QStringLiteral("朗读"), 512, QString());
    btnSpeak->resize(72, 45);
    cbAutoSpeak = new QCheckBox(QStringLiteral("自动朗读"), this);
    place(cbAutoSpeak, "cbAutoSpeak", 592, 374, 100, 22);
    m_readAloud = new ReadAloud(btnSpeak, cbAutoSpeak);

    // Answer card: 20 x 5 cells of 46 x 38 and grid lines of 2, all in view.
    GroupBox6 = group("GroupBox6", QStringLiteral("答题信息"), 8, 419, 988, 231);
    sg = new ExamCard(GroupBox6);
    place(sg, "sg", 11, 18, 965, 205);

    tmTimeout = new QTimer(this);
    tmTimeout->setObjectName(QStringLiteral("tmTimeout"));
    tmTimeout->setInterval(1000);
}

void TFrmQZMN2::connectControls()
{
    onSignal(btnA, &QPushButton::clicked, this, &TFrmQZMN2::btnAClick);
    onSignal(btnB, &QPushButton::clicked, this, &TFrmQZMN2::btnBClick);
    onSignal(btnC, &QPushButton::clicked, this, &TFrmQZMN2::btnCClick);
    onSignal(btnD, &QPushButton::clicked, this, &TFrmQZMN2::btnDClick);
    onSignal(btnCorrect, &QPushButton::clicked, this, &TFrmQZMN2::btnCorrectClick);
    onSignal(btnWrong, &QPushButton::clicked, this, &TFrmQZMN2::btnWrongClick);
    onSignal(btnConfirm, &QPushButton::clicked, this, &TFrmQZMN2::btnConfirmClick);
    answerButtons().prepare(this);
    onSignal(btnPre, &QPushButton::clicked, this, &TFrmQZMN2::btnPreClick);
    onSignal(btnNext, &QPushButton::clicked, this, &TFrmQZMN2::btnNextClick);
    onSignal(btnSubmit, &QPushButton::clicked, this, &TFrmQZMN2::btnSubmitClick);
    onSignal(imgTest, &PictureBox::clicked, this, &TFrmQZMN2::imgTestClick);
    onSignal(btnSpeak, &QPushButton::clicked, this, &TFrmQZMN2::btnSpeakClick);
    onSignal(cbAutoSpeak, &QCheckBox::clicked, this, &TFrmQZMN2::cbAutoSpeakClick);
    onSignal(tmTimeout, &QTimer::timeout, this, &TFrmQZMN2::tmTimeoutTimer);
    sg->setSelectCallback(
        [this](int col, int row, bool &canSelect) { sgSelectCell(col, row, canSelect); });
    sg->setDrawCallback([this](QPainter *painter, const QRect &rect, int col, int row,
                            bool selected) { sgDrawCell(painter, rect, col, row, selected); });
    connectKeys();
    addTextSizeKeys(this);
}

AnswerButtons TFrmQZMN2::answerButtons() const
{
    return { btnA, btnB, btnC, btnD, btnCorrect, btnWrong, btnConfirm };
}

void TFrmQZMN2::fitAnswerLabels()
{
    fitAnswerLabel(lblUserAnswer, kAnswerWidth, { imgCorrect, imgWrong }, kIconX);
    fitAnswerLabel(lblAnswer, kAnswerWidth, {}, 0);
}

void TFrmQZMN2::execCentred()
{
    m_prepared = prepareExam(examRules(openBankInfo()));
    centreOnScreen(this);
    exec();
}

ExamPaper TFrmQZMN2::prepareExam(const ExamRules &rules)
{
    ClearUserAnswers();
    // A bank with fewer questions (of a kind) than the rules ask gives a
    // shorter paper, with the pass mark scaled to it.
    return drawPaper(rules);
}

void TFrmQZMN2::clearExam()
{
    tmTimeout->stop();
    m_underWay = false;
    m_onScreenNumber.clear();
    m_onScreenId.clear();
    sg->fill(ExamPaper());
    lblQuestion->setText(QString());
    lblUserAnswer->clear();
    for (QWidget *w :
        std::initializer_list<QWidget *> { imgCorrect, imgWrong, lblAnswerCaption, lblAnswer })
        w->hide();
    answerButtons().hideAll();
    imgTest->setImage(QImage());
}

void TFrmQZMN2::FormCreate()
{
    // At start-up the main window's first showing clears the answers again
    // right after this and reports a bank it cannot reach, so a failure here
    // stays unreported: one bank fault, one box.
    try {
        ClearUserAnswers();
    } catch (const std::exception &) { }
}

void TFrmQZMN2::FormShow()
{
    // Nothing of the new exam is on screen yet.
    m_onScreenNumber.clear();
    m_onScreenId.clear();
    // The bank's own rules, the described ones where it has none.
    const BankInfo info = openBankInfo();
    const ExamRules rules = examRules(info);
    setWindowTitle(examWindowTitle(info));
    lblTimeout->setText(rules.duration());
    // As wide as its first caption ("45:00", or "1:30:00" for an exam of
    // an hour and more), centred in its box as designed.
    const int width = lblTimeout->sizeHint().width();
    lblTimeout->setGeometry((GroupBox3->width() - width) / 2, lblTimeout->y(), width,
        lblTimeout->height());
    // An exam starts only on cleared answers and a new paper. When either
    // fails, nothing of the exam before stays on the window (its card and
    // marks, which handing in would score and record again): the window is
    // left empty and closes once the error is told.
    std::optional<ExamPaper> paper = std::exchange(m_prepared, std::nullopt);
    if (!paper) {
        try {
            paper = prepareExam(rules);
        } catch (...) {
            clearExam();
            QTimer::singleShot(0, this, &QDialog::reject);
            throw;
        }
    }
    m_startedAt = QDateTime::currentDateTime();
    m_minutes = rules.minutes;
    m_underWay = true;
    tmTimeout->start(1000);
    sg->fill(*paper);
    SelectCardCell(QStringLiteral("1"));
    const CellRef first = readCell(sg->currentText());
    if (!first.isEmpty())
        ShowExamQuestion(first.number, first.id);
}

void TFrmQZMN2::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A window restored by the window system is the same exam.
    if (!event->spontaneous())
        guarded([this] { FormShow(); });
}

void TFrmQZMN2::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // However the window goes away, its countdown goes with it: no result of
    // an abandoned exam appears later.
    if (!event->spontaneous()) {
        tmTimeout->stop();
        m_readAloud->stop();
        m_underWay = false;
    }
}

void TFrmQZMN2::closeEvent(QCloseEvent *event)
{
    // The close box (the window system's close) asks before an exam under
    // way is given up; the program's own closing does not ask.
    if (event->spontaneous() && m_underWay
        && !askQuestion(QStringLiteral("放弃本次考试？"), QStringLiteral("放弃考试"),
            QStringLiteral("继续考试"))) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

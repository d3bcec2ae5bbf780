// The progress window's frame, its readiness and counts, and the progress by
// chapter and by kind.
#include "windows/history/HistoryFrm.h"

#include "core/bankinfo.h"
#include "core/captions.h"
#include "core/examrules.h"
#include "core/progress.h"
#include "core/questioncounts.h"
#include "core/readiness.h"
#include "core/readinesswords.h"
#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/guard.h"
#include "platform/windowplace.h"
#include "windows/history/recordnotice.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

namespace {

// The size on opening; the constructor lets the window be resized or maximised down to 760 by 560.
constexpr QSize kClientSize(940, 660);
// A question picture in the review's rows, small enough for a row of text.
constexpr QSize kReviewThumbnail(120, 68);

// Makes a label carrying an object name and a font; the caller puts it into a layout.
QLabel *namedLabel(const char *name, QWidget *parent, const QFont &font)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    return label;
}

// Makes a read-only table with one column per header and no rows yet, selecting whole single rows
// and hiding the row numbers; callers fill the rows and may turn selection off.
QTableWidget *table(const char *name, const QStringList &headers, QWidget *parent)
{
    auto *t = new QTableWidget(0, int(headers.size()), parent);
    t->setObjectName(QLatin1String(name));
    t->setHorizontalHeaderLabels(headers);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->verticalHeader()->hide();
    t->setWordWrap(true);
    return t;
}

QChartView *chartView(const char *name, QWidget *parent)
{
    auto *view = new QChartView(parent);
    view->setObjectName(QLatin1String(name));
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(300, 220);
    return view;
}

// The alignment given is combined with vertical centring, so a left-aligned name still sits in the
// middle of a tall row.
QTableWidgetItem *cellItem(const QString &text, Qt::Alignment align = Qt::AlignCenter)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(align | Qt::AlignVCenter);
    return item;
}

// Unknown, and any value the switch does not return for, falls through to the dark shadow colour,
// so that level shows as neither red, amber nor green.
QColor readinessColor(ReadinessLevel level)
{
    switch (level) {
    case ReadinessLevel::Low:
        return kRed;
    case ReadinessLevel::Middle:
        return kAmber;
    case ReadinessLevel::High:
        return kGreen;
    case ReadinessLevel::Unknown:
        break;
    }
    return kDarkShadow;
}

// Rounds to a whole percent: a share of 0.586 gives "59%".
QString percent(double share)
{
    return QStringLiteral("%1%").arg(qRound(share * 100));
}

} // namespace

// The controls are built before any connection, because the connections name them. The review
// table's double-click needs only the row, so it is wrapped in a lambda around guarded. Close
// rejects the dialog.
TFrmHistory::TFrmHistory(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmHistory"));
    setWindowTitle(QStringLiteral("学习记录"));
    // CustomizeWindowHint drops every hint that is not listed, so the title bar has close and
    // maximise but no minimise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    setFont(tahomaFont(12));
    resize(kClientSize);
    setMinimumSize(760, 560);
    createControls();
    onSignal(sgExams, &QTableWidget::itemSelectionChanged, this, &TFrmHistory::sgExamsSelect);
    // A double-click on an exam row opens the review, and its first click has already put that
    // exam under review through itemSelectionChanged.
    onSignal(sgExams, &QTableWidget::cellDoubleClicked, this, &TFrmHistory::btnReviewClick);
    connect(sgReview, &QTableWidget::cellDoubleClicked, this,
        [this](int row, int) { guarded([&] { sgReviewDoubleClick(row); }); });
    onSignal(btnReview, &QPushButton::clicked, this, &TFrmHistory::btnReviewClick);
    onSignal(btnPractiseWrong, &QPushButton::clicked, this, &TFrmHistory::btnPractiseWrongClick);
    onSignal(
        sbtnReadinessMethod, &QToolButton::clicked, this, &TFrmHistory::sbtnReadinessMethodClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

void TFrmHistory::createControls()
{
    // Readiness, the figure large, and the counts beside it.
    gbReadiness = new QGroupBox(QStringLiteral("下次模拟考试的通过概率"), this);
    gbReadiness->setObjectName(QStringLiteral("gbReadiness"));
    // The figure is shown at 30 points bold. The basis beside it wraps, so long text grows
    // downwards instead of widening the box.
    lblReadiness = namedLabel("lblReadiness", gbReadiness, tahomaFont(30, true));
    lblReadinessBasis = namedLabel("lblReadinessBasis", gbReadiness, tahomaFont(13));
    lblReadinessBasis->setWordWrap(true);
    // The method for those who ask: on the tool tip, and on a click for
    // those who do not wait for one.
    sbtnReadinessMethod = new QToolButton(gbReadiness);
    sbtnReadinessMethod->setObjectName(QStringLiteral("sbtnReadinessMethod"));
    sbtnReadinessMethod->setText(QStringLiteral("?"));
    sbtnReadinessMethod->setFont(tahomaFont(12, true));
    sbtnReadinessMethod->setAutoRaise(true);
    // The same method text is used for the tip and for the accessible description, so screen
    // readers get it without hovering.
    sbtnReadinessMethod->setToolTip(readinessMethodText());
    sbtnReadinessMethod->setAccessibleName(QStringLiteral("怎样估计"));
    sbtnReadinessMethod->setAccessibleDescription(readinessMethodText());
    auto *readiness = new QHBoxLayout(gbReadiness);
    readiness->addWidget(lblReadiness);
    readiness->addSpacing(12);
    readiness->addWidget(lblReadinessBasis, 1);
    // Keeps the "?" at the top while the basis wraps over several lines.
    readiness->addWidget(sbtnReadinessMethod, 0, Qt::AlignTop);

    gbCounts = new QGroupBox(QStringLiteral("答题情况"), this);
    gbCounts->setObjectName(QStringLiteral("gbCounts"));
    lblAnswered = namedLabel("lblAnswered", gbCounts, tahomaFont(13));
    lblNeverAnswered = namedLabel("lblNeverAnswered", gbCounts, tahomaFont(13));
    lblWrongLast = namedLabel("lblWrongLast", gbCounts, tahomaFont(13));
    auto *counts = new QVBoxLayout(gbCounts);
    for (QLabel *l : { lblAnswered, lblNeverAnswered, lblWrongLast })
        counts->addWidget(l);

    auto *top = new QHBoxLayout;
    // With stretch 3 to 1, the readiness box takes three quarters of the row's spare width.
    top->addWidget(gbReadiness, 3);
    top->addWidget(gbCounts, 1);

    tabHistory = new QTabWidget(this);
    tabHistory->setObjectName(QStringLiteral("tabHistory"));

    // The exams: the chart above the table.
    auto *examsPage = new QWidget;
    chtScores = chartView("chtScores", examsPage);
    sgExams = table("sgExams",
        { QStringLiteral("考试时间"), QStringLiteral("得分"), QStringLiteral("及格分"),
            QStringLiteral("用时"), QStringLiteral("结果") },
        examsPage);
    sgExams->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    btnReview = new QPushButton(QStringLiteral("查看试卷"), examsPage);
    btnReview->setObjectName(QStringLiteral("btnReview"));
    auto *examsButtons = new QHBoxLayout;
    examsButtons->addStretch(1);
    examsButtons->addWidget(btnReview);
    auto *exams = new QVBoxLayout(examsPage);
    // The chart takes three fifths of the page's height and the table two fifths.
    exams->addWidget(chtScores, 3);
    exams->addWidget(sgExams, 2);
    exams->addLayout(examsButtons);
    tabHistory->addTab(examsPage, QStringLiteral("考试成绩"));

    // By chapter and by kind: the table beside the bars.
    auto *groupsPage = new QWidget;
    sgGroups = table("sgGroups",
        { QStringLiteral("章节 / 题型"), QStringLiteral("题数"), QStringLiteral("练过"),
            QStringLiteral("作答"), QStringLiteral("答对"), QStringLiteral("正确率") },
        groupsPage);
    // Progress rows are only read, so they cannot be selected.
    sgGroups->setSelectionMode(QAbstractItemView::NoSelection);
    sgGroups->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The name column takes the spare width; the number columns are only as wide as their
    // contents.
    sgGroups->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    chtShares = chartView("chtShares", groupsPage);
    auto *groups = new QHBoxLayout(groupsPage);
    groups->addWidget(sgGroups, 5);
    groups->addWidget(chtShares, 4);
    tabHistory->addTab(groupsPage, QStringLiteral("章节与题型"));

    // One exam under review.
    auto *reviewPage = new QWidget;
    lblReview = namedLabel("lblReview", reviewPage, tahomaFont(13));
    lblReview->setWordWrap(true);
    sgReview = table("sgReview",
        { QStringLiteral("题号"), QStringLiteral("结果"), QStringLiteral("您的答案"),
            QStringLiteral("正确答案"), QStringLiteral("题目"), QStringLiteral("解析") },
        reviewPage);
    sgReview->setSelectionMode(QAbstractItemView::NoSelection);
    QHeaderView *reviewHeader = sgReview->horizontalHeader();
    reviewHeader->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The question and explanation columns share the spare width, and the rows grow to fit their
    // wrapped text.
    reviewHeader->setSectionResizeMode(4, QHeaderView::Stretch);
    reviewHeader->setSectionResizeMode(5, QHeaderView::Stretch);
    sgReview->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Row icons are drawn at thumbnail size, so a picture question's row stays close to the height
    // of a row of text.
    sgReview->setIconSize(kReviewThumbnail);
    btnPractiseWrong = new QPushButton(QStringLiteral("练习本次错题"), reviewPage);
    btnPractiseWrong->setObjectName(QStringLiteral("btnPractiseWrong"));
    auto *reviewTop = new QHBoxLayout;
    reviewTop->addWidget(lblReview, 1);
    reviewTop->addWidget(btnPractiseWrong);
    auto *review = new QVBoxLayout(reviewPage);
    review->addLayout(reviewTop);
    review->addWidget(sgReview, 1);
    tabHistory->addTab(reviewPage, QStringLiteral("试卷回顾"));

    btnClose = new QPushButton(QStringLiteral("关闭"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    // With autoDefault off, none of the three buttons becomes the default button that Enter would
    // click.
    for (QPushButton *b : { btnReview, btnPractiseWrong, btnClose }) {
        b->setAutoDefault(false);
        b->setMinimumSize(110, 32);
    }
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(btnClose);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(tabHistory, 1);
    layout->addLayout(bottom);
}

void TFrmHistory::FormShow()
{
    // Whatever a previous showing left behind is dropped first: the practice ids, the exams read
    // and the paper under review. This way an earlier visit's wrong questions are never handed on
    // again.
    chosenIds.clear();
    m_exams.clear();
    m_review.clear();
    tabHistory->setCurrentIndex(0);
    tellRecordRefusal();
    // The figures come first, then the exams, which per the header also put the newest exam under
    // review.
    showFigures();
    showExams();
}

void TFrmHistory::showFigures()
{
    const BankInfo info = openBankInfo();
    // The readiness, the counts and the group table all come from this single read of the
    // histories.
    const QVector<QuestionHistory> histories = readHistories();

    const ExamRules rules = examRules(info);
    const Readiness readiness = readinessFor(histories, rules);
    lblReadiness->setText(readinessText(readiness));
    setTextColor(lblReadiness, readinessColor(readinessLevel(readiness)));
    // The basis gathers the answers the readiness counted, the right answers summed over every
    // question, and the paper planned from the bank's rules and its question counts;
    // readinessBasisText turns these into words.
    ReadinessBasis basis;
    basis.answers = readiness.answers;
    for (const QuestionHistory &h : histories)
        basis.right += h.right;
    basis.plan = planPaper(rules, countQuestions());
    lblReadinessBasis->setText(readinessBasisText(readiness, basis));

    const AnswerCounts counts = answerCounts(histories);
    lblAnswered->setText(QStringLiteral("答过的题：%1题").arg(counts.answered));
    lblNeverAnswered->setText(QStringLiteral("从未答过：%1题").arg(counts.never));
    lblWrongLast->setText(QStringLiteral("上次答错：%1题").arg(counts.wrongLast));

    // Chapter rows come first and kind rows after them, all in one table and one chart.
    const QVector<GroupProgress> groups
        = chapterProgress(histories, chapterNames(info)) + kindProgress(histories);
    sgGroups->setRowCount(int(groups.size()));
    QStringList names;
    QVector<double> shares;
    for (int row = 0; row < groups.size(); ++row) {
        const GroupProgress &g = groups.at(row);
        // A group with no answers shows a dash instead of a percentage, which tells "not tried"
        // apart from "all wrong"; its bar still gets the rounded share.
        const QString share = g.answers > 0 ? percent(g.rightShare()) : QStringLiteral("—");
        sgGroups->setItem(row, 0, cellItem(g.name, Qt::AlignLeft));
        sgGroups->setItem(row, 1, cellItem(QString::number(g.questions)));
        sgGroups->setItem(row, 2, cellItem(QString::number(g.tried)));
        sgGroups->setItem(row, 3, cellItem(QString::number(g.answers)));
        sgGroups->setItem(row, 4, cellItem(QString::number(g.right)));
        sgGroups->setItem(row, 5, cellItem(share));
        names << g.name;
        // The chart takes whole percents, so a share of 0.583 becomes 58.
        shares << qRound(g.rightShare() * 100);
    }
    showGroupChart(names, shares);
}

void TFrmHistory::sbtnReadinessMethodClick()
{
    QToolTip::showText(sbtnReadinessMethod->mapToGlobal(sbtnReadinessMethod->rect().bottomLeft()),
        sbtnReadinessMethod->toolTip(), sbtnReadinessMethod);
}

// A new chart is built on every call and swapped in, instead of updating the old one.
void TFrmHistory::showGroupChart(const QStringList &names, const QVector<double> &shares)
{
    auto *set = new QBarSet(QStringLiteral("正确率（%）"));
    set->setColor(kTeal);
    // The bars top to bottom as the table's rows.
    for (qsizetype i = shares.size() - 1; i >= 0; --i)
        *set << shares.at(i);
    // The names are reversed like the shares, so each name stays with its value. A horizontal bar
    // series draws its first category at the bottom, so after the reversal the table's first row
    // is at the top.
    QStringList categories;
    for (qsizetype i = names.size() - 1; i >= 0; --i)
        categories << names.at(i);
    auto *series = new QHorizontalBarSeries;
    series->append(set);
    series->setLabelsVisible(true);
    // "@value" is replaced by each bar's value, giving labels such as "58%".
    series->setLabelsFormat(QStringLiteral("@value%"));
    auto *chart = new QChart;
    chart->addSeries(series);
    chart->setTitle(QStringLiteral("各章节、题型的正确率"));
    chart->legend()->hide();
    auto *categoryAxis = new QBarCategoryAxis;
    categoryAxis->append(categories);
    auto *valueAxis = new QValueAxis;
    // The axis is fixed at 0 to 100, so bars stay comparable between showings; "%d%%" prints ticks
    // as "0%" to "100%".
    valueAxis->setRange(0, 100);
    valueAxis->setLabelFormat(QStringLiteral("%d%%"));
    chart->addAxis(categoryAxis, Qt::AlignLeft);
    chart->addAxis(valueAxis, Qt::AlignBottom);
    series->attachAxis(categoryAxis);
    series->attachAxis(valueAxis);
    // setChart releases the previous chart without deleting it, so the old one is deleted here
    // once the view holds the new one; otherwise every showing would leak a chart.
    QChart *old = chtShares->chart();
    chtShares->setChart(chart);
    delete old;
}

void TFrmHistory::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only a show the program asks for centres the window and reads the record anew. A spontaneous
    // one from the window system, such as restoring from minimised, keeps what is on screen.
    if (!event->spontaneous()) {
        centreOnScreen(this);
        guarded([this] { FormShow(); });
    }
}

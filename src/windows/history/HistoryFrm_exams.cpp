// The progress window's exams: the table, the chart of their scores over
// time beside the pass line, and the choice of the exam to review.
#include "windows/history/HistoryFrm.h"

#include "platform/colors.h"

#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QValueAxis>
#include <algorithm>

namespace {

constexpr int kExamIdRole = Qt::UserRole;
// A long record is shown by its newest exams: nobody reads thousands of rows
// at once, and the window opens at once whatever the record's length.
constexpr int kShownExams = 200;

QString usedText(int seconds)
{
    return QStringLiteral("%1分%2秒").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QTableWidgetItem *examItem(const QString &text, qint64 examId)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    item->setData(kExamIdRole, examId);
    return item;
}

} // namespace

void TFrmHistory::showExams()
{
    m_exams = readNewestExams(kShownExams);
    // Newest first; the newest is under review.
    sgExams->clearSelection();
    sgExams->setRowCount(int(m_exams.size()));
    for (int i = 0; i < m_exams.size(); ++i) {
        const ExamEntry &e = m_exams.at(m_exams.size() - 1 - i);
        const QString when = e.startedAt.isValid()
            ? e.startedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm"))
            : QStringLiteral("—");
        sgExams->setItem(i, 0, examItem(when, e.id));
        sgExams->setItem(i, 1, examItem(QString::number(e.score), e.id));
        sgExams->setItem(i, 2, examItem(QString::number(e.passMark), e.id));
        sgExams->setItem(i, 3, examItem(usedText(e.secondsUsed), e.id));
        QTableWidgetItem *result
            = examItem(e.passed ? QStringLiteral("通过") : QStringLiteral("未通过"), e.id);
        result->setForeground(e.passed ? kGreen : kRed);
        sgExams->setItem(i, 4, result);
    }
    btnReview->setEnabled(!m_exams.isEmpty());
    showScoreChart();
    if (m_exams.isEmpty())
        reviewExam(0);
    else
        sgExams->selectRow(0);
}

void TFrmHistory::showScoreChart()
{
    auto *chart = new QChart;
    const int all = m_exams.size() < kShownExams ? int(m_exams.size()) : examCount();
    chart->setTitle(m_exams.isEmpty()
            ? QStringLiteral("还没有考试记录：参加一次全真模拟考试后，成绩显示在这里")
            : all > m_exams.size()
            ? QStringLiteral("模拟考试成绩（最近%1次，共%2次）").arg(m_exams.size()).arg(all)
            : QStringLiteral("模拟考试成绩"));
    if (!m_exams.isEmpty()) {
        auto *scores = new QLineSeries;
        scores->setName(QStringLiteral("得分"));
        scores->setPointsVisible(true);
        scores->setColor(kTeal);
        auto *passLine = new QLineSeries;
        passLine->setName(QStringLiteral("及格线"));
        QPen dashed(kRed);
        dashed.setStyle(Qt::DashLine);
        dashed.setWidth(2);
        passLine->setPen(dashed);
        int top = 0;
        for (const ExamEntry &e : m_exams) {
            const qreal at = qreal(e.startedAt.toMSecsSinceEpoch());
            scores->append(at, e.score);
            passLine->append(at, e.passMark);
            top = std::max({ top, e.points, e.score });
        }
        // The time axis a little wider than the exams, so that one exam has
        // a line to stand on and the first and last points are not cut.
        const QDateTime first = m_exams.first().startedAt;
        const QDateTime last = m_exams.last().startedAt;
        const qint64 margin = std::max<qint64>(3600, first.secsTo(last) / 20);
        const QDateTime from = first.addSecs(-margin);
        const QDateTime to = last.addSecs(margin);
        passLine->insert(0, QPointF(qreal(from.toMSecsSinceEpoch()), m_exams.first().passMark));
        passLine->append(qreal(to.toMSecsSinceEpoch()), m_exams.last().passMark);
        chart->addSeries(passLine);
        chart->addSeries(scores);
        auto *timeAxis = new QDateTimeAxis;
        timeAxis->setFormat(
            first.daysTo(last) > 0 ? QStringLiteral("MM-dd") : QStringLiteral("MM-dd HH:mm"));
        timeAxis->setRange(from, to);
        timeAxis->setTickCount(5);
        auto *scoreAxis = new QValueAxis;
        scoreAxis->setRange(0, std::max(1, top));
        scoreAxis->setLabelFormat(QStringLiteral("%d"));
        chart->addAxis(timeAxis, Qt::AlignBottom);
        chart->addAxis(scoreAxis, Qt::AlignLeft);
        for (QLineSeries *series : { passLine, scores }) {
            series->attachAxis(timeAxis);
            series->attachAxis(scoreAxis);
        }
    }
    QChart *old = chtScores->chart();
    chtScores->setChart(chart);
    delete old;
}

void TFrmHistory::sgExamsSelect()
{
    const QList<QTableWidgetItem *> selected = sgExams->selectedItems();
    if (!selected.isEmpty())
        reviewExam(selected.first()->data(kExamIdRole).toLongLong());
}

void TFrmHistory::btnReviewClick()
{
    if (!m_exams.isEmpty())
        tabHistory->setCurrentIndex(2);
}

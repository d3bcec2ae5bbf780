// The progress window's exams: the table, the chart of their scores one
// after the other beside the pass line, and the choice of the exam to review.
#include "windows/history/HistoryFrm.h"

#include "platform/colors.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QTabWidget>
#include <QTableWidget>
#include <QValueAxis>
#include <algorithm>

namespace {

constexpr int kExamIdRole = Qt::UserRole;
// A long record is shown by its newest exams: nobody reads thousands of rows
// at once, and the window opens at once whatever the record's length.
constexpr int kShownExams = 200;
// At most this many exams are named under the chart, and their scores
// written at their points up to this many exams.
constexpr int kExamLabels = 10;
constexpr int kLabelledScores = 30;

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
        // The exams one after the other (first, second, ...), each at its own
        // place however close in time, so that every score can be seen.
        const int n = int(m_exams.size());
        auto *scores = new QLineSeries;
        scores->setName(QStringLiteral("得分"));
        QPen line(kTeal);
        line.setWidth(2);
        scores->setPen(line);
        // Each exam a dot, its score written above it while there is room
        // (a line's own labels would lie under its dots).
        auto *marks = new QScatterSeries;
        marks->setMarkerShape(QScatterSeries::MarkerShapeCircle);
        marks->setMarkerSize(11);
        marks->setColor(kTeal);
        marks->setBorderColor(kTeal);
        marks->setPointLabelsVisible(n <= kLabelledScores);
        marks->setPointLabelsFormat(QStringLiteral("@yPoint"));
        marks->setPointLabelsClipping(false);
        auto *passLine = new QLineSeries;
        passLine->setName(QStringLiteral("及格线"));
        QPen dashed(kRed);
        dashed.setStyle(Qt::DashLine);
        dashed.setWidth(2);
        passLine->setPen(dashed);
        int top = 0;
        passLine->append(0.5, m_exams.first().passMark);
        for (int i = 0; i < n; ++i) {
            const ExamEntry &e = m_exams.at(i);
            scores->append(i + 1, e.score);
            marks->append(i + 1, e.score);
            passLine->append(i + 1, e.passMark);
            top = std::max({ top, e.points, e.score });
        }
        passLine->append(n + 0.5, m_exams.last().passMark);
        chart->addSeries(passLine);
        chart->addSeries(scores);
        chart->addSeries(marks);
        // The legend beside the plot, which keeps the height for the scores;
        // the dots are the scores' own.
        chart->legend()->setAlignment(Qt::AlignRight);
        chart->legend()->markers(marks).constFirst()->setVisible(false);
        // Each labelled exam by its number and date; a long record labels
        // some of them, evenly, the last always.
        auto *examAxis = new QCategoryAxis;
        examAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        examAxis->setRange(0.5, n + 0.5);
        examAxis->setStartValue(0.5);
        const int step = (n + kExamLabels - 1) / kExamLabels;
        for (int i = (n - 1) % step; i < n; i += step) {
            const QDateTime at = m_exams.at(i).startedAt;
            examAxis->append(
                QStringLiteral("第%1次<br>%2")
                    .arg(i + 1)
                    .arg(at.isValid() ? at.toString(QStringLiteral("MM-dd")) : QStringLiteral("—")),
                i + 1);
        }
        auto *scoreAxis = new QValueAxis;
        scoreAxis->setRange(0, std::max(1, top));
        scoreAxis->setLabelFormat(QStringLiteral("%d"));
        scoreAxis->setTickCount(6);
        chart->addAxis(examAxis, Qt::AlignBottom);
        chart->addAxis(scoreAxis, Qt::AlignLeft);
        for (QXYSeries *series : std::initializer_list<QXYSeries *> { passLine, scores, marks }) {
            series->attachAxis(examAxis);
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

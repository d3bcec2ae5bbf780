#pragma once

#include "core/history.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QVector>

class QChartView;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;

// "学习记录": what the learner's record in the bank says. At the top the
// readiness (the chance of passing the next exam, coloured by its level, with
// what it rests on, and how it is found behind a "?") and the counts of questions answered,
// never answered and answered wrong last time; below, on three tabs: the
// scored exams (a table, and their scores over time beside the pass line),
// progress by chapter and by kind (a table and the right shares as bars),
// and the review of one exam (its questions with the answer given, the right
// answer and the explanation, the wrong ones first). "练习本次错题" closes
// it accepted with that exam's wrong questions in chosenIds and the mode
// text in TestType, for the main window's list practice (practiseList).
//
// Its members are defined in HistoryFrm.cpp (the frame and the figures),
// HistoryFrm_exams.cpp and HistoryFrm_review.cpp.
class TFrmHistory : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmHistory(QWidget *parent = nullptr);

    // Readiness and counts
    QGroupBox *gbReadiness = nullptr;
    QLabel *lblReadiness = nullptr; // "58%" or "数据不足", red, amber or green
    QLabel *lblReadinessBasis = nullptr; // the answers, the share right, the pass
    QToolButton *sbtnReadinessMethod = nullptr; // "?": how the figure is found
    QGroupBox *gbCounts = nullptr;
    QLabel *lblAnswered = nullptr;
    QLabel *lblNeverAnswered = nullptr;
    QLabel *lblWrongLast = nullptr;

    QTabWidget *tabHistory = nullptr;
    // The exams: newest first; the chart oldest to newest.
    QTableWidget *sgExams = nullptr;
    QChartView *chtScores = nullptr;
    QPushButton *btnReview = nullptr; // "查看试卷"
    // By chapter and by kind.
    QTableWidget *sgGroups = nullptr;
    QChartView *chtShares = nullptr;
    // One exam's review; a picture question's cell shows its picture in
    // small, and a double-click on its row shows it large.
    QLabel *lblReview = nullptr;
    QTableWidget *sgReview = nullptr;
    QPushButton *btnPractiseWrong = nullptr; // "练习本次错题"
    QPushButton *btnClose = nullptr;

    // The wrong questions of the exam under review, for the practice.
    QStringList chosenIds;
    QString TestType;

    // Reads the record anew: figures, exams (the newest under review).
    void FormShow();
    // The exam of a row of sgExams under review.
    void sgExamsSelect();
    // Shows the review tab.
    void btnReviewClick();
    void btnPractiseWrongClick();
    // A picture question of the review: its picture in the picture viewer.
    void sgReviewDoubleClick(int row);
    // Shows how the readiness is found.
    void sbtnReadinessMethodClick();

    // The exams as read at the last showing (the newest ones of a long
    // record), oldest first.
    const QVector<ExamEntry> &exams() const { return m_exams; }
    // Reviews the exam with that id (one of exams()).
    void reviewExam(qint64 examId);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void createControls();
    void showFigures();
    void showExams();
    void showScoreChart();
    void showGroupChart(const QStringList &names, const QVector<double> &shares);

    QVector<ExamEntry> m_exams;
    // The paper under review, in the order asked.
    QVector<ReviewItem> m_review;
};

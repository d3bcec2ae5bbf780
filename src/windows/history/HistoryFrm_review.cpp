// The progress window's review of one exam (a picture question with its
// picture in small, and large on a double-click) and the practice of its
// wrong questions.
#include "windows/history/HistoryFrm.h"

#include "bank/bankerror.h"
#include "core/bankpicture.h"
#include "core/modetext.h"
#include "core/question.h"
#include "platform/colors.h"
#include "windows/forms.h"
#include "windows/viewer/BigImgFrm.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>

namespace {

// The question with its options, as the practice screen lists them.
QString questionCell(const ReviewItem &item)
{
    if (!item.inBank)
        return QStringLiteral("（题库中已没有这道题）");
    const Question &q = item.question;
    QString text = q.question.trimmed();
    if (q.hasOptions()) {
        const QString options[] = { q.optionA, q.optionB, q.optionC, q.optionD };
        for (int i = 0; i < 4; ++i)
            text += QStringLiteral("\n%1. ").arg(QChar(u'A' + i)) + options[i];
    }
    return text;
}

// A review row's question, for the picture viewer.
constexpr int kQuestionIdRole = Qt::UserRole;
constexpr int kPictureRole = Qt::UserRole + 1; // the question has a picture to show
// The time one review may spend on making thumbnails.
constexpr qint64 kThumbnailMilliseconds = 1500;

bool hasPicture(const ReviewItem &item)
{
    return item.inBank && !item.question.isTextQuestion();
}

// The picture in small, for the question's cell; null without a picture or
// when it cannot be read (a double-click then says why).
QPixmap thumbnail(const ReviewItem &item, QSize size)
{
    if (!hasPicture(item))
        return {};
    try {
        const QImage picture = bankQuestionPicture(item.id);
        if (picture.isNull())
            return {};
        return QPixmap::fromImage(
            picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    } catch (const BankError &) {
        return {};
    }
}

QTableWidgetItem *reviewItem(const QString &text, Qt::Alignment align = Qt::AlignCenter)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(align | Qt::AlignVCenter);
    return item;
}

} // namespace

void TFrmHistory::reviewExam(qint64 examId)
{
    const auto exam = std::find_if(
        m_exams.cbegin(), m_exams.cend(), [&](const ExamEntry &e) { return e.id == examId; });
    m_review = exam == m_exams.cend() ? QVector<ReviewItem>() : readExamReview(examId);
    const QVector<ReviewItem> ordered = reviewOrder(m_review);
    // Pictures are a bank's to size: the thumbnails are made while they take
    // little time, and the rows after that go without (a double-click still
    // shows each picture).
    QElapsedTimer thumbnails;
    thumbnails.start();
    int wrong = 0;
    int unanswered = 0;
    sgReview->setRowCount(int(ordered.size()));
    for (int row = 0; row < ordered.size(); ++row) {
        const ReviewItem &item = ordered.at(row);
        const QString result = item.right ? QStringLiteral("答对")
            : item.answered()             ? QStringLiteral("答错")
                                          : QStringLiteral("未答");
        wrong += !item.right && item.answered();
        unanswered += !item.answered();
        QTableWidgetItem *resultItem = reviewItem(result);
        resultItem->setForeground(item.right ? kGreen : kRed);
        sgReview->setItem(row, 0, reviewItem(QString::number(item.position)));
        sgReview->setItem(row, 1, resultItem);
        sgReview->setItem(row, 2, reviewItem(item.given));
        sgReview->setItem(row, 3, reviewItem(item.question.answer));
        QTableWidgetItem *questionItem = reviewItem(questionCell(item), Qt::AlignLeft);
        questionItem->setData(kQuestionIdRole, item.id);
        questionItem->setData(kPictureRole, hasPicture(item));
        const QPixmap small = thumbnails.elapsed() < kThumbnailMilliseconds
            ? thumbnail(item, sgReview->iconSize())
            : QPixmap();
        if (!small.isNull()) {
            questionItem->setData(Qt::DecorationRole, small);
            questionItem->setToolTip(QStringLiteral("双击看大图"));
        }
        sgReview->setItem(row, 4, questionItem);
        sgReview->setItem(row, 5, reviewItem(explanationText(item.question), Qt::AlignLeft));
    }
    if (exam == m_exams.cend()) {
        lblReview->setText(QStringLiteral("选择一次考试，即可查看它的试卷。"));
    } else {
        const QString when = exam->startedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        lblReview->setText(
            QStringLiteral("%1 的考试：%2分（%3分及格），%4；答错%5题，未答%6题")
                .arg(when)
                .arg(exam->score)
                .arg(exam->passMark)
                .arg(exam->passed ? QStringLiteral("通过") : QStringLiteral("未通过"))
                .arg(wrong)
                .arg(unanswered));
    }
    btnPractiseWrong->setEnabled(!wrongIds(m_review).isEmpty());
}

void TFrmHistory::btnPractiseWrongClick()
{
    chosenIds = wrongIds(m_review);
    if (chosenIds.isEmpty())
        return;
    TestType = ModeText::ExamWrongSequential;
    accept();
}

void TFrmHistory::sgReviewDoubleClick(int row)
{
    const QTableWidgetItem *item = sgReview->item(row, 4);
    if (!item || !item->data(kPictureRole).toBool())
        return;
    const QImage picture = bankQuestionPicture(item->data(kQuestionIdRole).toString());
    if (!picture.isNull())
        FrmBigImg->showPicture(picture, QSize(), item->text().section(QLatin1Char('\n'), 0, 0));
}

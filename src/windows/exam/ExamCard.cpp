/*
 * Lays a drawn exam paper onto the answer grid and reads the exam back from it. fill writes each
 * question's number and id into the cells and keeps the points and pass mark beside them. score,
 * unansweredPositions and paperQuestions then read cells by position 1..paperSize and pair them
 * with m_points, so fill must come first. drawExamCell paints a cell from its text alone.
 */
#include "windows/exam/ExamCard.h"

#include "core/cardtext.h"
#include "core/exampaper.h"
#include "core/examrules.h"
#include "platform/fonts.h"

#include <QPainter>

namespace {

// The rows shown without scrolling: the grid is built with this many, and fill compares the
// paper's rows against it.
constexpr int kDesignedRows = 5;

} // namespace

ExamCard::ExamCard(QWidget *parent)
    : CardGrid(kCardColumns, kDesignedRows, parent)
{
    setFont(tahomaFont(16, true));
    QPalette colors = palette();
    colors.setColor(QPalette::Base, Qt::white);
    colors.setColor(QPalette::Text, Qt::black);
    setPalette(colors);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setMultiLine(true);
    setGridLineWidth(2);
    setColumnWidths(46);
    cells()->setSpokenName(cellSpokenName);
    setRowHeights(38);
}

void ExamCard::fill(const ExamPaper &paper)
{
    // Kept alive until fill returns, so every cell write below falls inside one batch of the
    // model.
    const StringGridModel::Batch batch(cells());
    const int size = int(paper.questions.size());
    setRowCount(cardRowsFor(size));
    // Five rows are all in view; a paper of more than 100 questions scrolls.
    setVerticalScrollBarPolicy(
        rowCount() > kDesignedRows ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    m_points.clear();
    m_passMark = paper.passMark;
    // Numbers run row by row: with 20 columns, question 21 lands at column 0, row 1. Only filled
    // cells add to m_points, so index k-1 holds question k's points and paperSize() equals the
    // paper's size.
    int number = 1;
    for (int row = 0; row < rowCount(); ++row) {
        for (int col = 0; col < colCount(); ++col, ++number) {
            if (number > size) {
                setCell(col, row, QString());
                continue;
            }
            const ExamPaper::Question &q = paper.questions.at(number - 1);
            setCell(col, row, examCellText(QString::number(number), q.id));
            m_points.append(q.points);
        }
    }
}

int ExamCard::score() const
{
    QStringList byPosition;
    // Index k-1 of the list is position k, matching m_points, which examScore receives alongside
    // it.
    for (int position = 1; position <= paperSize(); ++position)
        byPosition << cellAt(position);
    return examScore(byPosition, m_points);
}

QVector<int> ExamCard::unansweredPositions() const
{
    QVector<int> positions;
    for (int position = 1; position <= paperSize(); ++position) {
        const QString text = cellAt(position);
        // A cell counts as answered once it holds either mark, whatever else its text holds.
        if (!text.contains(kRightMark) && !text.contains(kWrongMark))
            positions.append(position);
    }
    return positions;
}

QVector<ExamResult::Question> ExamCard::paperQuestions() const
{
    QVector<ExamResult::Question> paper;
    for (int position = 1; position <= paperSize(); ++position) {
        const QString text = cellAt(position);
        paper.append({ readCell(text).id, m_points.at(position - 1), text.contains(kRightMark) });
    }
    return paper;
}

QStringList ExamCard::texts() const
{
    QStringList all;
    // Column is the outer loop, so this order differs from the row-by-row numbering that fill
    // uses.
    for (int col = 0; col < colCount(); ++col)
        for (int row = 0; row < rowCount(); ++row)
            all << cell(col, row);
    return all;
}

void ExamCard::drawExamCell(
    QPainter *painter, const QRect &rect, int col, int row, bool selected) const
{
    const QString text = cell(col, row);
    QColor ground = Qt::white;
    QColor color = palette().color(QPalette::Text);
    const bool right = text.contains(kRightMark);
    if (right || text.contains(kWrongMark)) {
        const MarkStyle style = markStyle(right);
        ground = style.fill;
        color = style.text;
    }
    painter->fillRect(rect, ground);
    // Lines as the cell text breaks them: the number, under it the mark; the
    // id lies below the cell's height and is cut off.
    QString lines = text;
    // Carriage returns become line feeds so drawText breaks the cell into its lines.
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    painter->setFont(font());
    painter->setPen(color);
    painter->drawText(rect.adjusted(kFrameWidth, 1, 0, 0),
        Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, lines);
    // Drawn after the text, so the frame lies over it.
    if (selected)
        drawCurrentFrame(painter, rect);
}

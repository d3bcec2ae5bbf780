/*
 * Builds an exam paper from bank queries: one query over the whole bank, or one query per kind in
 * the order true/false, choice, multiple. Each returned row is appended with its points by take,
 * and the paper's size and total points then go through paperPassMark and paperShortened, the same
 * routines the notice's plan uses.
 */
#include "core/exampaper.h"

#include "bank/bank.h"
#include "bank/statements.h"
#include "core/examrules.h"

namespace {

// Reads rows until the table ends, adding each id and its points to the paper's total; with kinds
// false every question gets pointsChoice, which uniformPoints has made equal to the other kinds'
// points.
void take(ExamPaper &paper, ResultTable &rows, const ExamRules &rules, bool kinds)
{
    const int uniform = rules.pointsChoice;
    for (; !rows.eof(); rows.next()) {
        const int points = kinds ? rules.pointsFor(rows.text(QStringLiteral("testType"))) : uniform;
        paper.questions.append({ rows.text(QStringLiteral("id")), points });
        paper.points += points;
    }
}

} // namespace

ExamPaper drawPaper(const ExamRules &rules)
{
    ExamPaper paper;
    if (!rules.mixed) {
        // Kinds are read only where they change the points.
        const bool kinds = !rules.uniformPoints();
        ResultTable rows = QueryBank(
            kinds ? paperWithKindsStatement(rules.questions) : paperStatement(rules.questions));
        take(paper, rows, rules, kinds);
    } else {
        // All three kind queries go through this one connection on BankFilePath().
        BankConnection bank(BankFilePath());
        const std::pair<const char *, int> parts[]
            = { { "2", rules.trueFalse }, { "1", rules.choice }, { "3", rules.multiple } };
        for (const auto &[testType, count] : parts) {
            // A kind asked for 0 times or fewer gets no query, so it adds nothing to the paper.
            if (count <= 0)
                continue;
            ResultTable rows = bank.query(kindPaperStatement(QLatin1String(testType), count));
            take(paper, rows, rules, true);
        }
    }
    const int size = int(paper.questions.size());
    paper.passMark = paperPassMark(rules, size, paper.points);
    paper.shortened = paperShortened(rules, size, paper.points);
    return paper;
}

/*
 * Turns a readiness estimate into what the window shows. The level comes from the same rounded
 * percentage the figure displays. The basis sentence gives the answers, the share right and what
 * the pass needs. The method text is fixed. Both the level and the basis sentence return early
 * when the estimate rests on too few answers.
 */
#include "core/readinesswords.h"

#include <QtGlobal>

namespace {

int percentOf(qint64 part, qint64 whole)
{
    // Rounds to the nearest whole percent, e.g. 7 of 9 gives 78; a zero or negative whole gives 0
    // rather than a division by it.
    return whole > 0 ? qRound(100.0 * double(part) / double(whole)) : 0;
}

} // namespace

ReadinessLevel readinessLevel(const Readiness &readiness)
{
    if (!readiness.enough)
        return ReadinessLevel::Unknown;
    // readinessText's own rounding: "<1%" and ">99%" fall in the ends anyway.
    const int shown = qRound(readiness.chance * 100.0);
    if (shown < 50)
        return ReadinessLevel::Low;
    if (shown < 80)
        return ReadinessLevel::Middle;
    return ReadinessLevel::High;
}

QString readinessBasisText(const Readiness &readiness, const ReadinessBasis &basis)
{
    if (!readiness.enough)
        return QStringLiteral("依据您的%1次作答：至少%2次作答才能估计")
            .arg(basis.answers)
            .arg(kReadinessMinimumAnswers);
    const int rightPercent = percentOf(basis.right, basis.answers);
    QString text
        = QStringLiteral("依据您的%1次作答，其中答对%2%。").arg(basis.answers).arg(rightPercent);
    const PaperPlan &plan = basis.plan;
    // With no questions or no points there is no pass to describe, so only the share right is
    // said.
    if (plan.questions <= 0 || plan.points <= 0)
        return text;
    const int passPercent = percentOf(plan.passMark, plan.points);
    // Equal points and questions means one point a question, so the pass is put as a count of
    // questions; otherwise it is put in points out of the full mark.
    if (plan.points == plan.questions)
        text += QStringLiteral("及格要答对%1题中的%2题（%3%）。")
                    .arg(plan.questions)
                    .arg(plan.passMark)
                    .arg(passPercent);
    else
        text += QStringLiteral("及格要在%1题中得到%2分（满分%3分，%4%）。")
                    .arg(plan.questions)
                    .arg(plan.passMark)
                    .arg(plan.points)
                    .arg(passPercent);
    // The usual surprise: a good share right that is still short of the pass.
    if (100 * qint64(basis.right) < qint64(passPercent) * basis.answers)
        text += QStringLiteral("您的正确率低于及格所需，所以通过的概率低。");
    return text;
}

QString readinessMethodText()
{
    return QStringLiteral(
        "怎样估计：先按您在每道题上答对、答错的次数，估计下次遇到它时答对的可能；"
        "答得少的题，多参考您的总正确率。再按本题库的组卷规则（题数、每题分值、及格分），"
        "算出下次模拟考试得分达到及格分的概率。正确率只比及格所需低一点，"
        "这个概率也会很低：一百道题里多错几题就不及格。");
}

/*
 * Turns a bank's info into exam rules and derives from them what an exam needs without a window:
 * countdown captions, rule checks, pass marks scaled to a shortened paper, the notice text, the
 * list of unanswered questions, scores and messages. examRules fills ExamRules, with the described
 * rules as fallbacks. planPaper and drawPaper's totals both go through paperShortened and
 * paperPassMark, so the notice announces the pass mark the exam then uses. fullPoints, mostPoints
 * and mixPoints feed rulesProblems and the notice's share.
 */
#include "core/examrules.h"

#include "core/bankinfo.h"
#include "core/cardtext.h"
#include "core/questioncounts.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <stdexcept>

int countdownSeconds(const QString &caption)
{
    // The hour part is taken only before two-digit minutes and seconds, so "1:05:30" reads 3930
    // seconds while "1:5:30" and "0:05:30" match nothing; without an hour one- or two-digit fields
    // pass, as "5:3" for 303.
    static const QRegularExpression time(
        QStringLiteral("^(?:([1-9]):(?=\\d\\d:\\d\\d$))?(\\d{1,2}):(\\d{1,2})$"));
    const QRegularExpressionMatch match = time.match(caption);
    if (!match.hasMatch())
        return -1;
    const int minutes = match.captured(2).toInt();
    const int seconds = match.captured(3).toInt();
    // The pattern lets two-digit values up to 99 through, so 60 and above are refused here.
    if (minutes > 59 || seconds > 59)
        return -1;
    // An absent hour capture converts to 0, leaving minutes and seconds alone.
    return match.captured(1).toInt() * 3600 + minutes * 60 + seconds;
}

namespace {

// A countdown's caption: "mm:ss" below an hour, "h:mm:ss" from an hour.
QString countdownText(int seconds)
{
    // seconds / 60 % 60 keeps only the minutes within the hour: 3930 gives "05:30", and being an
    // hour or more, "1:05:30".
    const QString minutesSeconds = QStringLiteral("%1:%2")
                                       .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                                       .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return seconds < 3600 ? minutesSeconds
                          : QString::number(seconds / 3600) + QLatin1Char(':') + minutesSeconds;
}

} // namespace

QString countdownStep(const QString &caption)
{
    const int shown = countdownSeconds(caption);
    if (shown < 0) {
        const QString text
            = QStringLiteral("'00:") + caption + QStringLiteral("' is not a valid time");
        throw std::runtime_error(text.toStdString());
    }
    // Before "00:00" comes a time of the day before, of which only the
    // minutes and seconds show, as they always did.
    if (shown == 0)
        return QStringLiteral("59:59");
    // "10:00" is 600 seconds, one less is 599, written "09:59".
    return countdownText(shown - 1);
}

namespace {

// Rounded up without leaving whole numbers.
int ceilShare(qint64 whole, qint64 have, qint64 full)
{
    // Full must be above 0; paperPassMark calls this only for a paper short of the rules' full
    // one. With passScore 90 and 31 of 100 questions: (2790 + 99) / 100 = 28, where 27.9 rounds
    // up.
    return int((whole * have + full - 1) / full);
}

} // namespace

int ExamRules::pointsFor(const QString &testType) const
{
    if (testType == QLatin1String("1"))
        return pointsChoice;
    if (testType == QLatin1String("3"))
        return pointsMultiple;
    return pointsTrueFalse;
}

bool ExamRules::uniformPoints() const
{
    return pointsTrueFalse == pointsChoice && pointsChoice == pointsMultiple;
}

int ExamRules::mixPoints() const
{
    return trueFalse * pointsTrueFalse + choice * pointsChoice + multiple * pointsMultiple;
}

// With a mix only the kinds asked for count, so a kind of no questions cannot raise the result,
// which is 0 when none is asked; without a mix any kind may be drawn, so the highest of the three.
int ExamRules::mostPoints() const
{
    if (mixed) {
        int most = 0;
        for (const auto &[count, points] : { std::pair { trueFalse, pointsTrueFalse },
                 std::pair { choice, pointsChoice }, std::pair { multiple, pointsMultiple } })
            if (count > 0)
                most = std::max(most, points);
        return most;
    }
    return uniformPoints() ? pointsChoice
                           : std::max({ pointsTrueFalse, pointsChoice, pointsMultiple });
}

qint64 ExamRules::fullPoints() const
{
    // Without a mix, 100 questions with points 1, 2 and 1 give 200, since every drawn question may
    // be of the 2-point kind.
    return mixed ? qint64(mixPoints()) : qint64(questions) * mostPoints();
}

QString ExamRules::duration() const
{
    // 45 minutes gives "45:00", 90 gives "1:30:00".
    return countdownText(minutes * 60);
}

ExamRules examRules(const BankInfo &info)
{
    using namespace InfoName;
    ExamRules rules;
    rules.questions = infoNumber(info, ExamQuestions, rules.questions);
    rules.minutes = infoNumber(info, ExamMinutes, rules.minutes);
    rules.passScore = infoNumber(info, PassScore, rules.passScore);
    rules.pointsTrueFalse = infoNumber(info, PointsTrueFalse, 1);
    rules.pointsChoice = infoNumber(info, PointsChoice, 1);
    rules.pointsMultiple = infoNumber(info, PointsMultiple, 1);
    rules.trueFalse = infoNumber(info, ExamTrueFalse, 0);
    rules.choice = infoNumber(info, ExamChoice, 0);
    rules.multiple = infoNumber(info, ExamMultiple, 0);
    // With any of the mix given, the kinds not given have none.
    rules.mixed = false;
    // A second read with -1 as the fallback tells a name given as 0 from one not given; any one
    // given name turns the mix on.
    for (const QString &name : { ExamTrueFalse, ExamChoice, ExamMultiple })
        rules.mixed = rules.mixed || infoNumber(info, name, -1) >= 0;
    return rules;
}

QStringList rulesProblems(const ExamRules &rules)
{
    // The checks run in this order and only the first problem found is returned.
    const qint64 full = rules.fullPoints();
    if (full == 0)
        return { QStringLiteral("the mix asks for no question at all; no exam can be passed") };
    if (rules.passScore > full) {
        return { QStringLiteral("passScore %1 is more than the %2 points of a full paper; no exam "
                                "can be passed")
                     .arg(rules.passScore)
                     .arg(full) };
    }
    // A pass mark that the points of one question reach, on a paper of more.
    const int most = rules.mostPoints();
    const int questions
        = rules.mixed ? rules.trueFalse + rules.choice + rules.multiple : rules.questions;
    // A one-question paper is left out, as its one answer is the whole paper; 100 questions with
    // most points 2 and passScore 2 fail here, since one right 2-point answer passes.
    if (questions > 1 && rules.passScore <= most) {
        return { QStringLiteral("passScore %1 is no more than the %2 points of one question of a "
                                "%3-question paper; one right answer passes")
                     .arg(rules.passScore)
                     .arg(most)
                     .arg(questions) };
    }
    return {};
}

bool paperShortened(const ExamRules &rules, int size, int points)
{
    // With a mix the points decide, because any kind the bank lacks lowers them: mix points 100
    // and paper points 80 is shortened; without a mix the count decides.
    return rules.mixed ? points < rules.mixPoints() : size < rules.questions;
}

int paperPassMark(const ExamRules &rules, int size, int points)
{
    if (!paperShortened(rules, size, points))
        return rules.passScore;
    // With a mix the share is taken of points: passScore 45 of mixPoints 50 with 41 points drawn
    // gives (1845 + 49) / 50 = 37; without a mix the share is taken of questions.
    return rules.mixed ? ceilShare(rules.passScore, points, rules.mixPoints())
                       : ceilShare(rules.passScore, size, rules.questions);
}

PaperPlan planPaper(const ExamRules &rules, const QuestionCounts &counts)
{
    PaperPlan plan;
    if (rules.mixed) {
        // Each kind is capped by the bank's count of it, as drawPaper can draw no more than the
        // bank holds.
        const int trueFalse = std::min(rules.trueFalse, counts.trueFalse);
        const int choice = std::min(rules.choice, counts.choice);
        const int multiple = std::min(rules.multiple, counts.multiple);
        plan.questions = trueFalse + choice + multiple;
        plan.points = trueFalse * rules.pointsTrueFalse + choice * rules.pointsChoice
            + multiple * rules.pointsMultiple;
    } else {
        plan.questions = std::min(rules.questions, counts.questions);
        // Without a mix the pass mark and shortening go by the count alone, so these points do not
        // affect them.
        plan.points = plan.questions * rules.pointsChoice;
    }
    plan.passMark = paperPassMark(rules, plan.questions, plan.points);
    plan.shortened = paperShortened(rules, plan.questions, plan.points);
    return plan;
}

QString noticeRulesText(const ExamRules &rules, const PaperPlan &plan)
{
    QString questions = QStringLiteral("试题数量：%1题").arg(plan.questions);
    if (rules.uniformPoints() && rules.pointsChoice != 1)
        questions += QStringLiteral("，每题%1分").arg(rules.pointsChoice);
    QString text = QStringLiteral("考试时间：%1分钟\n").arg(rules.minutes) + questions
        + QStringLiteral("\n合格标准：%1分").arg(plan.passMark);
    if (plan.shortened) {
        // The share of the full paper's points that passes, as the rules set it.
        const qint64 full
            = rules.mixed ? rules.mixPoints() : qint64(rules.questions) * rules.pointsChoice;
        const double percent = 100.0 * rules.passScore / double(full);
        // The percent has no decimal when whole and one otherwise: 2 of 3 points gives "66.7".
        text += QStringLiteral("\n（题库不足，按%1%计）")
                    .arg(QString::number(percent, 'f', percent == std::floor(percent) ? 0 : 1));
    }
    return text;
}

QString unansweredText(const QVector<int> &positions)
{
    if (positions.isEmpty())
        return QStringLiteral("全部试题均已作答。");
    QStringList runs;
    // A run grows while each next position is one more; three or more (end - i >= 2) become a
    // range, shorter runs single numbers: 3, 7, 8, 61, 62, 63 gives 3、7、8、61～63.
    for (qsizetype i = 0; i < positions.size();) {
        qsizetype end = i;
        while (end + 1 < positions.size() && positions.at(end + 1) == positions.at(end) + 1)
            ++end;
        if (end - i >= 2) {
            runs << QStringLiteral("%1～%2").arg(positions.at(i)).arg(positions.at(end));
        } else {
            for (qsizetype k = i; k <= end; ++k)
                runs << QString::number(positions.at(k));
        }
        i = end + 1;
    }
    return QStringLiteral("尚有%1题未作答：第").arg(positions.size())
        + runs.join(QStringLiteral("、")) + QStringLiteral("题");
}

int examScore(const QStringList &cellTexts)
{
    int score = 0;
    // Each cell holding the right mark counts one, wherever the mark sits in its text.
    for (const QString &text : cellTexts)
        if (text.contains(kRightMark))
            ++score;
    return score;
}

int examScore(const QStringList &cellTexts, const QVector<int> &points)
{
    int score = 0;
    for (qsizetype i = 0; i < cellTexts.size(); ++i)
        if (cellTexts.at(i).contains(kRightMark))
            score += points.value(i, 1);
    return score;
}

bool examPassed(int score)
{
    return score >= kPassMark;
}

bool examPassed(int score, int passMark, int paperSize)
{
    return paperSize > 0 && score >= passMark;
}

QString examResultText(int score)
{
    return examResultText(score, examPassed(score));
}

QString examResultText(int score, bool passed)
{
    if (passed)
        return QStringLiteral("恭喜您!您本次考试得分:") + QString::number(score)
            + QStringLiteral("\r\r考试通过了,Vestrel软件代表全国人民祝贺您!继续保持哦!!");
    return QStringLiteral("OMG!   您本次考试得分:") + QString::number(score)
        + QStringLiteral("\r\r革命尚未成功同志仍需努力!");
}

QString examKindPrompt(bool choice)
{
    return choice ? QStringLiteral("选择题，请在备选答案中选择您认为正确的答案!")
                  : QStringLiteral("判断题，请判断对错!");
}

QString examMultiplePrompt()
{
    return QStringLiteral("多选题，请选择全部正确答案后点击确定！");
}

QPoint noticeButtonPos(QSize outerSize)
{
    // nearbyint in the default rounding mode sends halves to the even neighbour.
    const int centreX = int(std::nearbyint(outerSize.width() / 2.0));
    const int centreY = int(std::nearbyint(outerSize.height() / 2.0));
    // An 801-wide window has its centre at 400.5, which goes to 400, so the button's x is 470.
    return { centreX + 70, centreY + 35 };
}

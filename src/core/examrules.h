#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <QVector>

class BankInfo;
struct QuestionCounts;

// The mock exam's rules that need no window: the paper, the countdown, the
// score and its message, the notice's text and its button's place.

// The described rules: a paper of up to 100 questions drawn at random from
// the whole bank, 45 minutes, 1 point a question, 90 to pass.
inline constexpr int kPaperSize = 100;
inline constexpr int kPassMark = 90;
inline constexpr const char *kExamDuration = "45:00";
inline constexpr const char *kTimeUp = "00:00";

// The limits of a bank's rules (bankinfo.h): a paper of at most this many
// questions, of at most this many points each, so that any paper's points
// and a pass mark stay whole numbers of an int; a countdown of up to two
// hours.
inline constexpr int kMostQuestions = 100000;
inline constexpr int kMostPoints = 100;
inline constexpr int kMostPassScore = kMostPoints * kMostQuestions;
inline constexpr int kMostExamMinutes = 120;

// A bank's exam rules: tb_info's names where the bank gives them as sound
// numbers, the described rules for the rest.
struct ExamRules
{
    int questions = kPaperSize; // examQuestions: the paper's size without a mix
    int minutes = 45; // examMinutes, 1 to 120
    int passScore = kPassMark;
    int pointsTrueFalse = 1;
    int pointsChoice = 1;
    int pointsMultiple = 1;
    // The paper's mix (examTrueFalse, examChoice, examMultiple): with any of
    // them given, the paper holds that many questions of each kind and the
    // kinds not given none; questions is not used then.
    bool mixed = false;
    int trueFalse = 0;
    int choice = 0;
    int multiple = 0;

    // The points of a question of this testType ("1" choice, "3" multiple
    // answers, anything else true/false, as the screens show them).
    int pointsFor(const QString &testType) const;
    bool uniformPoints() const;
    // Points of the full paper the rules ask for (with a mix).
    int mixPoints() const;
    // The highest points of one question the paper can hold.
    int mostPoints() const;
    // The points of the fullest paper the rules allow: the mix's points, or
    // the paper's size at the highest points of a question.
    qint64 fullPoints() const;
    // The countdown's start: "mm:00" below an hour, else "h:mm:00".
    QString duration() const;
};

ExamRules examRules(const BankInfo &info);

// What makes a bank's rules unusable although each value is in range, in
// English (one text, or none when they are sound): a pass mark that no paper
// can reach (above the fullest paper's points, or a mix of no questions at
// all), or one that a single right answer reaches on a paper of more
// questions. (A bank that cannot fill the paper gets the same share of fewer
// points.) drvbank check and rules judge by it.
QStringList rulesProblems(const ExamRules &rules);

// The pass mark of a paper drawn under the rules: size questions worth
// points in all. A paper that holds all the rules ask for keeps passScore;
// a shorter one (the bank had fewer questions of a kind) gets the same share
// of its points, rounded up: 90 of 100 becomes 27 of 30.
int paperPassMark(const ExamRules &rules, int size, int points);
bool paperShortened(const ExamRules &rules, int size, int points);

// The paper the notice announces: what the rules ask, as far as the bank's
// counts reach.
struct PaperPlan
{
    int questions = 0;
    int points = 0; // meaningful when the rules' points are uniform or mixed
    int passMark = 0;
    bool shortened = false;
};
PaperPlan planPaper(const ExamRules &rules, const QuestionCounts &counts);

// The notice's lines: time, questions, pass mark, and for a shortened paper
// how its pass mark came about. For the described rules on a bank of at
// least 100 questions: "考试时间：45分钟\n试题数量：100题\n合格标准：90分".
QString noticeRulesText(const ExamRules &rules, const PaperPlan &plan);

// One second off a countdown caption "mm:ss", read as a time of day with zero
// hours; the result is written back as "mm:ss". Before midnight ("00:00")
// comes 23:59:59, which reads "59:59". A caption of an hour or more,
// "h:mm:ss" (an exam longer than 59 minutes), counts down the same way and
// reads "mm:ss" again below an hour ("1:00:00", "59:59"). Throws
// std::runtime_error ("'00:<caption>' is not a valid time") for a caption
// that is no time.
QString countdownStep(const QString &caption);

// The seconds a countdown caption "mm:ss" (minutes 0 to 59) or "h:mm:ss"
// (hours 1 to 9) shows; -1 for a caption that is no such time.
int countdownSeconds(const QString &caption);

// What the hand-in confirmation says of the questions not yet answered, by
// their numbers in the paper (ascending): "全部试题均已作答。", or
// "尚有5题未作答：第3、7、61～63题" with runs of three or more as ranges.
QString unansweredText(const QVector<int> &positions);

// The number of card cells whose text holds the right mark "√".
int examScore(const QStringList &cellTexts);
// The points of the cells with the right mark, each cell worth points[i].
int examScore(const QStringList &cellTexts, const QVector<int> &points);
// The described pass mark: 90.
bool examPassed(int score);
// Against a paper's pass mark; a paper without questions is never passed.
bool examPassed(int score, int passMark, int paperSize);
// The result message for a score, exactly as the result box shows it.
QString examResultText(int score);
QString examResultText(int score, bool passed);

// The kind prompt of the exam window for a choice or a true/false question.
QString examKindPrompt(bool choice);
// The prompt of a multiple-answer question.
QString examMultiplePrompt();

// Where the notice's "确定" goes for a window of that outer size: 70 right of
// and 35 below the centre, halves of the centre going to the even neighbour.
QPoint noticeButtonPos(QSize outerSize);

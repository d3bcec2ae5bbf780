#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

// The mock exam's rules that need no window: the paper, the countdown, the
// score and its message, the notice button's place.

// A paper holds up to 100 questions (bank/statements.h draws it).
inline constexpr int kPaperSize = 100;
inline constexpr int kPassMark = 90;
inline constexpr const char *kExamDuration = "45:00";
inline constexpr const char *kTimeUp = "00:00";

// One second off a countdown caption "mm:ss", read as a time of day with zero
// hours; the result is written back as "mm:ss". Before midnight ("00:00")
// comes 23:59:59, which reads "59:59". Throws std::runtime_error
// ("'00:<caption>' is not a valid time") for a caption that is no time.
QString countdownStep(const QString &caption);

// The number of card cells whose text holds the right mark "√".
int examScore(const QStringList &cellTexts);
bool examPassed(int score);
// The result message for a score, exactly as the result box shows it.
QString examResultText(int score);

// The kind prompt of the exam window for a choice or a true/false question.
QString examKindPrompt(bool choice);

// Where the notice's "确定" goes for a window of that outer size: 70 right of
// and 35 below the centre, halves of the centre going to the even neighbour.
QPoint noticeButtonPos(QSize outerSize);

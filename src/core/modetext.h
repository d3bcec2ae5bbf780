#pragma once

#include <QString>

// The mode text: the caption of the main window's lblTestType, the one record
// of the current practice mode. Readers compare it with these values exactly.
namespace ModeText {
inline const QString Sequential = QStringLiteral("顺序练习");
inline const QString Random = QStringLiteral("随机练习");
inline const QString ChapterSequential = QStringLiteral("章节练习-顺序练习");
inline const QString ChapterRandom = QStringLiteral("章节练习-随机练习");
inline const QString KindSequential = QStringLiteral("专项练习-顺序练习");
inline const QString KindRandom = QStringLiteral("专项练习-随机练习");
inline const QString WrongSequential = QStringLiteral("错题练习-顺序练习");
inline const QString WrongRandom = QStringLiteral("错题练习-随机练习");
// The lists handed over by the progress window (one exam's wrong questions)
// and by the search (its matches).
inline const QString ExamWrongSequential = QStringLiteral("考试错题-顺序练习");
inline const QString SearchSequential = QStringLiteral("搜索练习-顺序练习");
} // namespace ModeText

// Whole-bank modes: card cells hold plain numbers that are also the ids.
// Every other mode text is a list mode.
inline bool isWholeBankMode(const QString &mode)
{
    return mode == ModeText::Sequential || mode == ModeText::Random;
}

inline bool isWrongBookMode(const QString &mode)
{
    return mode == ModeText::WrongSequential || mode == ModeText::WrongRandom;
}

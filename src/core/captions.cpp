/*
 * Builds the texts that name the bank and count its questions from a BankInfo. subjectWords is the
 * common core: the title when one is given, otherwise the words chosen by isSubjectFour. The title
 * and caption functions wrap those words in fixed frames. Chapter and kind captions pair fixed
 * names with counts through caption, which numbers them with kNumerals.
 */
#include "core/captions.h"

#include "core/bankinfo.h"
#include "core/maker.h"
#include "core/questioncounts.h"

namespace {

// Indexed 0 to 4 by the two caption builders below: four chapters and five kinds.
const QString kNumerals[] = { QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"),
    QStringLiteral("四"), QStringLiteral("五") };

QString caption(int index, const QString &name, int count)
{
    // Example: caption(1, "交通信号", 269) gives "二、交通信号(269题)", with ASCII parentheses around the
    // count.
    return kNumerals[index] + QStringLiteral("、") + name + QStringLiteral("(")
        + QString::number(count) + QStringLiteral("题)");
}

} // namespace

bool isSubjectFour(const BankInfo &info)
{
    // The fallback 1 makes a missing or unusable subject count as subject one; only a valid 4
    // gives true.
    return infoNumber(info, InfoName::Subject, 1) == 4;
}

QString subjectWords(const BankInfo &info)
{
    const QString title = info.value(InfoName::Title).trimmed();
    // A title made only of blanks trims to empty and falls back to the subject words.
    if (!title.isEmpty())
        return title;
    return isSubjectFour(info) ? QStringLiteral("科目四") : QStringLiteral("科目一");
}

QString tikuCaption(const BankInfo &info, int questions)
{
    // Empty or blank classes give the fixed C1 to C5 list.
    const QString classes = info.value(InfoName::Classes).trimmed();
    return QStringLiteral("【小车类（") + subjectWords(info) + QStringLiteral("）：")
        + QString::number(questions) + QStringLiteral("题（准驾车型：")
        + (classes.isEmpty() ? QStringLiteral("C1、C2、C3、C4、C5") : classes)
        + QStringLiteral("）】");
}

QString titleLine(const BankInfo &info)
{
    const QString title = info.value(InfoName::Title).trimmed();
    // The fixed year line appears only when neither a title nor a subject row is present. A
    // subject of 1 therefore gives the framed "驾校科目一理论模拟考试系统" instead.
    if (title.isEmpty() && !info.has(InfoName::Subject))
        return QStringLiteral("2013最新驾校科目一理论模拟考试系统");
    // A title that already holds a word of the frame is a whole title: framed
    // again, that word would stand twice ("驾校驾校随堂测验…").
    if (title.contains(QStringLiteral("驾校")) || title.contains(QStringLiteral("考试系统")))
        return title;
    // Example: the title "科目四" gives "驾校科目四理论模拟考试系统".
    return QStringLiteral("驾校") + subjectWords(info) + QStringLiteral("理论模拟考试系统");
}

QString programTitle(const BankInfo &info)
{
    return titleLine(info) + QStringLiteral(" - ") + QString::fromUtf8(kMakerName);
}

QString examWindowTitle(const BankInfo &info)
{
    return QStringLiteral("驾驶理论考试系统【小车类 （") + subjectWords(info)
        + QStringLiteral("）】");
}

QString boxTitle(const BankInfo &info)
{
    return QStringLiteral("驾校") + subjectWords(info) + QStringLiteral("理论模拟考试系统");
}

QStringList chapterNames(const BankInfo &info)
{
    // Subject four's syllabus, in four parts as the dialog has four lines.
    static const QStringList subjectOne = { QStringLiteral("道路交通安全法律、法规和规章"),
        QStringLiteral("交通信号"), QStringLiteral("安全行车、文明驾驶基础知识"),
        QStringLiteral("机动车驾驶操作相关基础知识") };
    static const QStringList subjectFour = { QStringLiteral("安全行车、文明驾驶常识"),
        QStringLiteral("道路交通信号综合应用"), QStringLiteral("恶劣气候和复杂道路驾驶常识"),
        QStringLiteral("紧急避险与事故处置常识") };
    // Both lists hold exactly four names, matching the four captions that chapterCaptions builds.
    return isSubjectFour(info) ? subjectFour : subjectOne;
}

QStringList kindNames()
{
    return { QStringLiteral("文字题"), QStringLiteral("图片题"), QStringLiteral("选择题"),
        QStringLiteral("判断题"), QStringLiteral("多选题") };
}

QStringList chapterCaptions(const BankInfo &info, const QuestionCounts &counts)
{
    const QStringList names = chapterNames(info);
    QStringList captions;
    // counts.chapters[i] is chapter i+1. For a bank of the designed counts, i = 0 gives
    // "一、道路交通安全法律、法规和规章(337题)".
    for (int i = 0; i < 4; ++i)
        captions << caption(i, names.at(i), counts.chapters[i]);
    return captions;
}

QStringList kindCaptions(const QuestionCounts &counts)
{
    const QStringList names = kindNames();
    // This order must match kindNames, since each name is paired with the count at the same index.
    const int kinds[]
        = { counts.text, counts.picture, counts.choice, counts.trueFalse, counts.multiple };
    QStringList captions;
    for (int i = 0; i < names.size(); ++i)
        captions << caption(i, names.at(i), kinds[i]);
    return captions;
}

/*
 * Checks a question row as the open text format holds it and turns it into a bank question.
 * rowProblems gathers every problem of a row, each in Chinese with its column first, instead of
 * stopping at the first one. bankQuestion converts without checks, so it relies on a row that has
 * no problems. takeChoiceAsTrueFalse rewrites a two-option choice row whose options are a
 * right/wrong pair into a true/false row. The text checks keep stored characters within code page
 * 936 and free of control characters other than newline and tab.
 */
#include "rowcheck.h"

#include "answerforms.h"
#include "bank/codepage.h"
#include "core/question.h"
#include "core/pictureimport.h"

namespace {

// Only ASCII digits count, so signs, blanks and full-width digits are refused, and empty text is
// not a number. The value must fit a signed 32-bit int: "2147483648" is refused, and too many
// digits make toLongLong fail. Leading zeros pass, so "03" is 3.
bool isWholeNumber(const QString &text, qint64 *value)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    bool ok = false;
    *value = text.toLongLong(&ok);
    return ok && *value <= 0x7fffffff;
}

// Names the first character below U+0020 other than newline and tab; a carriage return gives
// "U+000D".
QString controlCharacter(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 && c != QLatin1Char('\n') && c != QLatin1Char('\t'))
            return QStringLiteral("U+")
                + QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0'));
    }
    return {};
}

// Adds at most two problems: one for the first character outside code page 936 and one for the
// first control character.
void checkText(const char *column, const QString &text, QStringList &problems)
{
    const QString missing = characterWithoutCodePage(text);
    if (!missing.isEmpty()) {
        problems << QStringLiteral("%1: 字符%2不在 GBK（code page 936）里，题库存不下它")
                        .arg(QLatin1String(column), missing);
    }
    const QString control = controlCharacter(text);
    if (!control.isEmpty()) {
        problems << QStringLiteral("%1: 含有控制字符 %2（除换行和制表符外，文字里不能有控制字符）")
                        .arg(QLatin1String(column), control);
    }
}

// Any kind but choice and multiple is worded as true/false; rowProblems calls this only for choice
// or multiple rows.
QString kindWords(const QString &kind)
{
    if (kind == QLatin1String(kKindChoice))
        return QStringLiteral("单选题（choice）");
    if (kind == QLatin1String(kKindMultiple))
        return QStringLiteral("多选题（multiple）");
    return QStringLiteral("判断题（truefalse）");
}

// Why a multiple-answer question's answer, written as written, cannot be
// kept; letters is its canonical form (empty: it has none).
QString multipleProblem(const QString &letters, const QString &written)
{
    // Canonical letters that pass multipleAnswerProblem are kept. A single letter gets its own
    // wording, and every other case, empty letters included, gets the general one.
    if (!letters.isEmpty() && multipleAnswerProblem(letters).isEmpty())
        return {};
    if (letters.size() == 1) {
        return QStringLiteral("answer: “%1”只有一个字母：多选题（multiple）的答案是二到四个字母"
                              "（只有一个对的，就是单选题 choice）")
            .arg(written);
    }
    return QStringLiteral("answer: “%1”不是按 A 到 D 的顺序、各不相同的二到四个字母（如 ABD、"
                          "A,B,D 或 A、B、D），这道多选题永远答不对")
        .arg(written);
}

} // namespace

QString characterWithoutCodePage(const QString &text)
{
    // Character by character, so that the first one without a form is named.
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A high surrogate followed by another unit is taken with it, so a character outside the
        // BMP is converted whole; a lone high surrogate at the end is taken alone.
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        // The form must also be one that drvbank check takes for code page
        // 936: the converter writes "€" as the lone byte 0x80, for one.
        const QByteArray bytes = toCodePage(character);
        // A character is refused when conversion gives no bytes, gives bytes that are not valid
        // code page 936, or gives bytes that do not convert back to the same character.
        if (bytes.isEmpty() || !isValidCodePage(bytes) || fromCodePage(bytes) != character) {
            const QString code = QString::number(character.toUcs4().value(0), 16).toUpper();
            return QStringLiteral("\u201C%1\u201D (U+%2)")
                .arg(character, code.rightJustified(4, QLatin1Char('0')));
        }
        // Steps past the low surrogate of a pair.
        i += length - 1;
    }
    return {};
}

// Each character's index in ABCD must be strictly above the one before. "ABD" (0, 1, 3) passes.
// "BA" (1, then 0), "AA" and "AX" (X gives -1) fail. A first character outside ABCD gives -1,
// which is not above the starting -1. Strict ascent allows at most four letters, and an empty
// answer starts out refused.
QString multipleAnswerProblem(const QString &answer)
{
    static const QString kLetters = QStringLiteral("ABCD");
    qsizetype last = -1;
    bool ascending = !answer.isEmpty();
    for (const QChar c : answer) {
        const qsizetype at = kLetters.indexOf(c);
        ascending = ascending && at > last;
        last = at;
    }
    if (ascending && answer.size() == 1)
        return QStringLiteral("answer \"%1\" has one letter: a multiple-answer question has two "
                              "to four right letters (with one it is a choice question)")
            .arg(answer);
    if (ascending)
        return {};
    return QStringLiteral("answer \"%1\" is not two to four of the letters A to D in ascending "
                          "order (as \"ABD\"), so the multiple-answer question could never be "
                          "answered right")
        .arg(answer);
}

// Types 1 and 3 (choice and multiple, as bankQuestion maps them) count the options together with
// the question; any other type counts the question alone. Lengths are UTF-16 units, so a character
// outside the BMP counts as two.
qsizetype labelTextLength(const QString &question, const std::array<QString, 4> &options,
    int testType)
{
    qsizetype shown = question.size();
    if (testType == 1 || testType == 3) {
        for (const QString &option : options)
            shown += option.size();
    }
    return shown;
}

QStringList rowProblems(const QuestionText &row, int position)
{
    QStringList problems;
    qint64 number = 0;
    // The id is optional, but when given it must equal the position: "3" on the fourth row is
    // refused, while "03" on the third row passes.
    if (!row.id.isEmpty() && (!isWholeNumber(row.id, &number) || number != position)) {
        problems << QStringLiteral("id: “%1”不是这道题的位置 %2：题号按文件里的顺序是 1、2、3……"
                                   "（这一列也可以留空）")
                        .arg(row.id)
                        .arg(position);
    }
    if (!isWholeNumber(row.chapter, &number) || number < 1 || number > 4)
        problems << QStringLiteral("chapter: 章节“%1”不是 1、2、3 或 4").arg(row.chapter);

    // canonicalKind gives empty for a kind it does not know. Then none of the three flags holds,
    // so the option and answer checks tied to a kind are skipped.
    const QString kind = canonicalKind(row.kind);
    const bool choice = kind == QLatin1String(kKindChoice);
    const bool trueFalse = kind == QLatin1String(kKindTrueFalse);
    const bool multiple = kind == QLatin1String(kKindMultiple);
    if (kind.isEmpty()) {
        problems << QStringLiteral("kind: 题型“%1”不是 choice（单选）、truefalse（判断）或 "
                                   "multiple（多选）")
                        .arg(row.kind);
    }
    if (row.question.trimmed().isEmpty())
        problems << QStringLiteral("question: 题目是空的");
    checkText("question", row.question, problems);

    static const char *const optionNames[] = { "optionA", "optionB", "optionC", "optionD" };
    // A choice question may have two or three options: A and B, or A to C.
    const int optionCount = choice
        ? choiceOptionCount(row.options[0], row.options[1], row.options[2], row.options[3])
        : 4;
    for (size_t i = 0; i < row.options.size(); ++i) {
        const QString &option = row.options[i];
        // A choice row must fill only its first optionCount options; a multiple row must fill all
        // four.
        if ((choice || multiple) && int(i) < optionCount && option.trimmed().isEmpty()) {
            problems << QStringLiteral("%1: 选项是空的：%2有四个选项")
                            .arg(QLatin1String(optionNames[i]), kindWords(kind));
        }
        // isEmpty, not trimmed, so even blanks in an option of a true/false row are refused.
        if (trueFalse && !option.isEmpty()) {
            problems << QStringLiteral("%1: 判断题（truefalse）没有选项，这一格要空着")
                            .arg(QLatin1String(optionNames[i]));
        }
        checkText(optionNames[i], option, problems);
    }

    const qsizetype shown = labelTextLength(row.question, row.options, choice ? 1 : multiple ? 3 : 2);
    if (shown > kQuestionTextShown) {
        problems << QStringLiteral("question: 题目%1共 %2 个字，题目框最多显示约 %3 个字，"
                                   "其余的显示不出来：请缩短 (too long)")
                        .arg(choice || multiple ? QStringLiteral("和选项") : QString())
                        .arg(shown)
                        .arg(kQuestionTextShown);
    }

    const QString answer = canonicalAnswer(kind, row.answer);
    if (choice && answer.isEmpty()) {
        problems << QStringLiteral(
            "answer: “%1”不是 A、B、C 或 D（大小写都可以），这道单选题永远答不对")
                        .arg(row.answer);
    }
    // The answer's letter is compared as an index from 'A'. With three options, D (index 3) points
    // past them and is refused.
    if (choice && !answer.isEmpty() && answer.at(0).unicode() - 'A' >= optionCount) {
        problems << QStringLiteral("answer: “%1”指向空着的 option%2：这道单选题只有 %3 个选项，"
                                   "永远答不对")
                        .arg(row.answer, answer)
                        .arg(optionCount);
    }
    if (trueFalse && answer.isEmpty()) {
        problems << QStringLiteral("answer: “%1”不是 对、错、正确、错误、√、×、T 或 F，"
                                   "这道判断题永远答不对")
                        .arg(row.answer);
    }
    if (multiple) {
        const QString problem = multipleProblem(answer, row.answer);
        if (!problem.isEmpty())
            problems << problem;
    }
    // Frequency may be empty, which means 0, or a whole number up to 2147483647.
    if (!row.frequency.isEmpty() && !isWholeNumber(row.frequency, &number)) {
        problems << QStringLiteral("frequency: “%1”不是 0 或正整数（出现频率；空着就是 0）")
                        .arg(row.frequency);
    }

    if (!row.picture.isEmpty()) {
        const QString leaves = pictureNameProblem(row.picture);
        if (!leaves.isEmpty())
            problems << QStringLiteral("picture: 图片名会走出图片文件夹 (%1)").arg(leaves);
        // The break keeps it to one extension problem per picture name.
        for (const char *extension : { ".jpeg", ".jpg", ".png" }) {
            if (row.picture.endsWith(QLatin1String(extension), Qt::CaseInsensitive)) {
                problems << QStringLiteral("picture: “%1”带着扩展名：只写名字，文件“名字.jpg”"
                                           "“名字.JPEG”或“名字.png”由名字找到")
                                .arg(row.picture);
                break;
            }
        }
        if (row.picture.trimmed() != row.picture)
            problems << QStringLiteral("picture: 图片名“%1”的开头或结尾有空格").arg(row.picture);
        checkText("picture", row.picture, problems);
    }
    checkText("explanation", row.explanation, problems);
    checkText("source", row.source, problems);
    return problems;
}

// Only a choice row with options C and D empty qualifies, and A and B must be a pair at the same
// index of the two lists (正确/错误, 对/错, √/×) in either order. For example, A "对", B "错" and answer
// "B" become a truefalse row with answer "错". An answer that is neither A nor B is left as written
// for rowProblems to judge. The options are cleared because a true/false row must have none.
bool takeChoiceAsTrueFalse(QuestionText &row)
{
    if (canonicalKind(row.kind) != QLatin1String(kKindChoice) || !row.options[2].isEmpty()
        || !row.options[3].isEmpty())
        return false;
    static const QStringList right
        = { QStringLiteral("正确"), QStringLiteral("对"), QStringLiteral("√") };
    static const QStringList wrong
        = { QStringLiteral("错误"), QStringLiteral("错"), QStringLiteral("×") };
    const QString a = row.options[0].trimmed(), b = row.options[1].trimmed();
    const bool rightFirst = right.contains(a) && wrong.indexOf(b) == right.indexOf(a);
    const bool wrongFirst = wrong.contains(a) && right.indexOf(b) == wrong.indexOf(a);
    if (!rightFirst && !wrongFirst)
        return false;
    const QString letter = canonicalAnswer(QLatin1String(kKindChoice), row.answer);
    if (letter == QLatin1String("A"))
        row.answer = a;
    else if (letter == QLatin1String("B"))
        row.answer = b;
    row.kind = QLatin1String(kKindTrueFalse);
    row.options = {};
    return true;
}

// The id is the position, not the written id. Chapter and frequency are converted without checks.
// Any kind but choice and multiple becomes type 2, which keeps no options.
BankQuestion bankQuestion(const QuestionText &row, int position)
{
    BankQuestion q;
    q.id = position;
    q.chapter = row.chapter.toInt();
    const QString kind = canonicalKind(row.kind);
    q.testType = kind == QLatin1String(kKindChoice) ? 1
        : kind == QLatin1String(kKindMultiple)      ? 3
                                                    : 2;
    q.question = row.question;
    if (q.testType != 2)
        q.options = row.options;
    q.answer = canonicalAnswer(kind, row.answer);
    q.frequency = row.frequency.toLongLong();
    q.picture = row.picture;
    q.explanation = row.explanation;
    q.source = row.source;
    return q;
}

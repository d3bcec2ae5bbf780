#include "rowcheck.h"

#include "bank/codepage.h"
#include "core/pictureimport.h"

namespace {

const QStringList kChoiceAnswers = { "A", "B", "C", "D" };
const QStringList kTrueFalseAnswers = { QStringLiteral("对"), QStringLiteral("错") };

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

QString controlCharacter(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 && c != QLatin1Char('\n') && c != QLatin1Char('\t'))
            return QStringLiteral("U+")
                + QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0'));
    }
    return {};
}

void checkText(const char *field, const QString &text, QStringList &problems)
{
    const QString missing = characterWithoutCodePage(text);
    if (!missing.isEmpty()) {
        problems << QStringLiteral("%1: the character %2 has no code page 936 form")
                        .arg(QLatin1String(field), missing);
    }
    const QString control = controlCharacter(text);
    if (!control.isEmpty()) {
        problems << QStringLiteral("%1 holds the control character %2")
                        .arg(QLatin1String(field), control);
    }
}

} // namespace

QString characterWithoutCodePage(const QString &text)
{
    // Character by character, so that the first one without a form is named.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        // The form must also be one that drvbank check takes for code page
        // 936: the converter writes "€" as the lone byte 0x80, for one.
        const QByteArray bytes = toCodePage(character);
        if (bytes.isEmpty() || !isValidCodePage(bytes) || fromCodePage(bytes) != character) {
            const QString code = QString::number(character.toUcs4().value(0), 16).toUpper();
            return QStringLiteral("\u201C%1\u201D (U+%2)")
                .arg(character, code.rightJustified(4, QLatin1Char('0')));
        }
        i += length - 1;
    }
    return {};
}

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

QStringList rowProblems(const QuestionText &row, int position)
{
    QStringList problems;
    qint64 number = 0;
    if (!row.id.isEmpty() && (!isWholeNumber(row.id, &number) || number != position)) {
        problems << QStringLiteral("id \"%1\" where %2 is due: questions are numbered 1, 2, 3 "
                                   "and so on in file order")
                        .arg(row.id)
                        .arg(position);
    }
    if (!isWholeNumber(row.chapter, &number) || number < 1 || number > 4)
        problems << QStringLiteral("chapter \"%1\" is not 1, 2, 3 or 4").arg(row.chapter);

    const bool choice = row.kind == QLatin1String(kKindChoice);
    const bool trueFalse = row.kind == QLatin1String(kKindTrueFalse);
    const bool multiple = row.kind == QLatin1String(kKindMultiple);
    if (!choice && !trueFalse && !multiple) {
        problems << QStringLiteral("kind \"%1\" is neither \"%2\" nor \"%3\" nor \"%4\"")
                        .arg(row.kind, QLatin1String(kKindChoice), QLatin1String(kKindTrueFalse),
                            QLatin1String(kKindMultiple));
    }
    if (row.question.trimmed().isEmpty())
        problems << QStringLiteral("the question text is empty");
    checkText("question", row.question, problems);

    static const char *const optionNames[] = { "optionA", "optionB", "optionC", "optionD" };
    for (size_t i = 0; i < row.options.size(); ++i) {
        const QString &option = row.options[i];
        if ((choice || multiple) && option.trimmed().isEmpty()) {
            problems << QStringLiteral("%1 is empty: a %2 question has four options")
                            .arg(QLatin1String(optionNames[i]),
                                choice ? QStringLiteral("choice")
                                       : QStringLiteral("multiple-answer"));
        }
        if (trueFalse && !option.isEmpty()) {
            problems << QStringLiteral("%1 is not empty: a true/false question has no options")
                            .arg(QLatin1String(optionNames[i]));
        }
        checkText(optionNames[i], option, problems);
    }

    if (choice && !kChoiceAnswers.contains(row.answer)) {
        problems << QStringLiteral(
            "answer \"%1\" is not A, B, C or D, so the choice question could never be answered "
            "right")
                        .arg(row.answer);
    }
    if (multiple) {
        const QString problem = multipleAnswerProblem(row.answer);
        if (!problem.isEmpty())
            problems << problem;
    }
    if (trueFalse && !kTrueFalseAnswers.contains(row.answer)) {
        problems << QStringLiteral(
            "answer \"%1\" is neither 对 nor 错, so the true/false question could never be "
            "answered right")
                        .arg(row.answer);
    }
    if (!isWholeNumber(row.frequency, &number))
        problems << QStringLiteral("frequency \"%1\" is not a whole number").arg(row.frequency);

    if (!row.picture.isEmpty()) {
        const QString leaves = pictureNameProblem(row.picture);
        if (!leaves.isEmpty())
            problems << QStringLiteral("picture: ") + leaves;
        for (const char *extension : { ".jpeg", ".jpg", ".png" }) {
            if (row.picture.endsWith(QLatin1String(extension), Qt::CaseInsensitive)) {
                problems << QStringLiteral("picture \"%1\" ends in an extension: give the name "
                                           "alone (the file is the name and \".JPEG\")")
                                .arg(row.picture);
                break;
            }
        }
        if (row.picture.trimmed() != row.picture)
            problems
                << QStringLiteral("picture \"%1\" begins or ends with a blank").arg(row.picture);
        checkText("picture", row.picture, problems);
    }
    return problems;
}

BankQuestion bankQuestion(const QuestionText &row, int position)
{
    BankQuestion q;
    q.id = position;
    q.chapter = row.chapter.toInt();
    q.testType = row.kind == QLatin1String(kKindChoice) ? 1
        : row.kind == QLatin1String(kKindMultiple)      ? 3
                                                        : 2;
    q.question = row.question;
    if (q.testType != 2)
        q.options = row.options;
    q.answer = row.answer;
    q.frequency = row.frequency.toLongLong();
    q.picture = row.picture;
    return q;
}

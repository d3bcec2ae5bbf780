/*
 * Reduces a spreadsheet's question kind and answer to the forms the bank stores, returning empty
 * where the input does not match. canonicalKind maps English names in any case, or the Chinese
 * names, to one of three kind constants. canonicalAnswer compares its kind argument exactly
 * against those constants, so callers pass it canonicalKind's result. An unknown kind yields an
 * empty answer.
 */
#include "answerforms.h"

#include "questiontext.h"

#include <QRegularExpression>

QString canonicalKind(const QString &kind)
{
    // The English names match in any letter case, and the constant's own spelling is returned, so
    // "CHOICE" and "choice" give the same result.
    for (const char *name : { kKindChoice, kKindTrueFalse, kKindMultiple }) {
        if (kind.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return QLatin1String(name);
    }
    if (kind == QStringLiteral("单选"))
        return QLatin1String(kKindChoice);
    if (kind == QStringLiteral("判断"))
        return QLatin1String(kKindTrueFalse);
    if (kind == QStringLiteral("多选"))
        return QLatin1String(kKindMultiple);
    return {};
}

QString canonicalAnswer(const QString &kind, const QString &answer)
{
    if (kind == QLatin1String(kKindChoice)) {
        static const QRegularExpression letter(QStringLiteral("^[A-Da-d]$"));
        // "b" gives "B"; "AB", " A" and "E" give empty.
        return letter.match(answer).hasMatch() ? answer.toUpper() : QString();
    }
    if (kind == QLatin1String(kKindTrueFalse)) {
        static const QStringList right
            = { QStringLiteral("对"), QStringLiteral("正确"), QStringLiteral("√"), "T", "t" };
        static const QStringList wrong
            = { QStringLiteral("错"), QStringLiteral("错误"), QStringLiteral("×"), "F", "f" };
        if (right.contains(answer))
            return QStringLiteral("对");
        if (wrong.contains(answer))
            return QStringLiteral("错");
        return {};
    }
    if (kind == QLatin1String(kKindMultiple)) {
        // Letters, each pair apart by at most one separator with blanks
        // around it; nothing before the first letter or after the last.
        static const QRegularExpression letters(
            QStringLiteral("^[A-Da-d](?: *[,，、]? *[A-Da-d])*$"));
        if (!letters.match(answer).hasMatch())
            return {};
        QString kept;
        // Once the pattern has matched, only the letters are kept and uppercased, so "a, b、d"
        // gives "ABD". Blanks and separators are dropped.
        for (const QChar c : answer) {
            if (c.isLetter())
                kept += c.toUpper();
        }
        return kept;
    }
    return {};
}

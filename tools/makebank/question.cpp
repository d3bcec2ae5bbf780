/*
 * Builds Question values of the three kinds and writes a question's answer as letters or as 对/错.
 */
#include "question.h"

QString Question::answerText() const
{
    // The multiple-answer check comes before choice: a question with multiple set answers with
    // letters even if choice were also set.
    if (multiple) {
        QString letters;
        for (int option : rightOptions)
            letters += QChar(u'A' + option);
        return letters;
    }
    if (choice)
        return QString(QChar(u'A' + answer));
    return truth ? QStringLiteral("对") : QStringLiteral("错");
}

Question choiceQuestion(
    int chapter, const QString &text, const QString &right, const QStringList &wrong, int slot)
{
    Question q;
    q.chapter = chapter;
    q.choice = true;
    q.text = text;
    // Wrong options X, Y, Z with slot 1 give X, R, Y, Z, with R the right option.
    q.options = wrong.mid(0, 3);
    q.options.insert(slot, right);
    q.answer = slot;
    return q;
}

Question truthQuestion(int chapter, const QString &text, bool truth)
{
    Question q;
    q.chapter = chapter;
    q.choice = false;
    q.text = text;
    q.truth = truth;
    return q;
}

Question multipleQuestion(
    int chapter, const QString &text, const QStringList &options, const QVector<bool> &right)
{
    Question q;
    q.chapter = chapter;
    q.multiple = true;
    q.text = text;
    q.options = options;
    // The loop runs in ascending order, which keeps rightOptions ascending.
    for (int o = 0; o < right.size(); ++o)
        if (right.at(o))
            q.rightOptions.append(o);
    return q;
}

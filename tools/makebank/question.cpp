#include "question.h"

QString Question::answerText() const
{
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

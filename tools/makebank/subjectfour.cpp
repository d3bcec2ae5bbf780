/*
 * Builds the subject-four question bank from a seed and supplies its exam settings. The seed
 * drives one Dice for every draw, so a given seed reproduces the same bank. Chapters follow the
 * order of kSubjectFourShares. Each chapter's choice, true-false and multiple-answer questions are
 * drawn from the fact table, joined and shuffled.
 */
#include "subjectfour.h"

#include "facts.h"
#include "textquestions.h"

QVector<Question> composeSubjectFour(quint32 seed)
{
    Dice dice(seed);
    const QVector<Fact> table = subjectFourFacts();
    QVector<Question> bank;
    for (const SubjectFourShare &share : kSubjectFourShares) {
        const TextPools text = textQuestions(table, share.chapter, share.choice, share.truth, dice);
        QVector<Question> chapterQuestions = text.choice + text.truth
            + multipleQuestions(table, share.chapter, share.multiple, dice);
        // Shuffling stays within the chapter, so the bank keeps chapter order.
        dice.shuffle(chapterQuestions);
        bank += chapterQuestions;
    }
    return bank;
}

QMap<QString, QString> subjectFourInfo()
{
    // The exam totals 20 true-false, 20 choice and 10 multiple-answer questions, which makes 50 at
    // 2 points each. That is 100 points in all, with 90 needed to pass.
    return { { "title", QStringLiteral("科目四") }, { "subject", "4" }, { "demo", "1" },
        { "examQuestions", "50" }, { "examMinutes", "30" }, { "passScore", "90" },
        { "pointsTrueFalse", "2" }, { "pointsChoice", "2" }, { "pointsMultiple", "2" },
        { "examTrueFalse", "20" }, { "examChoice", "20" }, { "examMultiple", "10" } };
}

#include "plan.h"

#include "facts.h"
#include "picturequestions.h"
#include "textquestions.h"

#include <stdexcept>
#include <string>

QVector<Question> composeBank(quint32 seed)
{
    Dice dice(seed);
    const PicturePools pictures = pictureQuestions(dice);
    const QVector<Fact> table = facts();

    QVector<Question> bank;
    for (int chapter = 1; chapter <= 4; ++chapter) {
        const TextPools text = textQuestions(table, chapter, dice);
        QVector<Question> chapterQuestions;
        for (const Share &share : kShares) {
            if (share.chapter != chapter)
                continue;
            const QVector<Question> &pool = share.picture
                ? (share.choice ? pictures.choice[chapter] : pictures.truth[chapter])
                : (share.choice ? text.choice : text.truth);
            if (pool.size() < share.count)
                throw std::logic_error("chapter " + std::to_string(chapter) + " has only "
                    + std::to_string(pool.size()) + " candidates for a share of "
                    + std::to_string(share.count));
            chapterQuestions += pool.mid(0, share.count);
        }
        dice.shuffle(chapterQuestions);
        bank += chapterQuestions;
    }
    for (Question &q : bank)
        q.frequency = 1 + dice.below(5);
    return bank;
}

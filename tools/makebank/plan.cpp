/*
 * composeBank draws the picture pools first. Then, for each chapter 1..4, it makes the text
 * questions for the chapter's text shares, takes the first count questions from each picture pool,
 * shuffles them all together and appends them. One Dice serves every step, so a seed fixes the
 * whole bank.
 */
#include "plan.h"

#include "facts.h"
#include "picturequestions.h"
#include "textquestions.h"

#include <stdexcept>
#include <string>

namespace {

int shareOf(int chapter, bool picture, bool choice)
{
    // Sums the matching kShares counts, or 0 when none match; chapter 2, picture, choice gives
    // 165.
    int count = 0;
    for (const Share &share : kShares) {
        if (share.chapter == chapter && share.picture == picture && share.choice == choice)
            count += share.count;
    }
    return count;
}

} // namespace

QVector<Question> composeBank(quint32 seed)
{
    Dice dice(seed);
    const PicturePools pictures = pictureQuestions(dice);
    const QVector<Fact> table = facts();

    QVector<Question> bank;
    for (int chapter = 1; chapter <= 4; ++chapter) {
        const TextPools text = textQuestions(
            table, chapter, shareOf(chapter, false, true), shareOf(chapter, false, false), dice);
        QVector<Question> chapterQuestions = text.choice + text.truth;
        for (const bool choice : { true, false }) {
            const int count = shareOf(chapter, true, choice);
            const QVector<Question> &pool
                = choice ? pictures.choice[chapter] : pictures.truth[chapter];
            if (pool.size() < count)
                throw std::logic_error("chapter " + std::to_string(chapter) + " has only "
                    + std::to_string(pool.size()) + " picture questions for a share of "
                    + std::to_string(count));
            // The pools were already shuffled by build, so taking the first count entries is a
            // random selection.
            QVector<Question> taken = pool.mid(0, count);
            // Pictures have no fact behind them; their frequency is drawn.
            for (Question &q : taken)
                q.frequency = 1 + dice.below(5);
            chapterQuestions += taken;
        }
        dice.shuffle(chapterQuestions);
        bank += chapterQuestions;
    }
    return bank;
}

#include "textquestions.h"

#include <QSet>

namespace {

// A claim of at most this many characters fits on one line of the question
// label when it is an option.
constexpr int kOptionLength = 28;

QString filled(const Fact &fact, const QString &filling)
{
    return QString(fact.claim).replace(QStringLiteral("%1"), filling);
}

QString blanked(const Fact &fact)
{
    return filled(fact, QStringLiteral("（　）"));
}

Question directChoice(const Fact &fact, Dice &dice)
{
    return choiceQuestion(fact.chapter, blanked(fact), fact.right, fact.wrong, dice.below(4));
}

// Alternates true and false claims so that any prefix is balanced, and
// covers every fact before using a fact's second or third false claim.
QVector<Question> truthPool(const QVector<Fact> &chapterFacts)
{
    QVector<Question> pool;
    for (int round = 0; round < 4; ++round) {
        for (int i = 0; i < chapterFacts.size(); ++i) {
            const Fact &fact = chapterFacts.at(i);
            const bool wantTrue = (i + round) % 2 == 0;
            if (round >= 2 && wantTrue)
                continue; // one true claim per fact is enough
            const int wrongIndex = round < 2 ? 0 : round - 1;
            pool.append(wantTrue
                    ? truthQuestion(fact.chapter, filled(fact, fact.right), true)
                    : truthQuestion(fact.chapter, filled(fact, fact.wrong.at(wrongIndex)), false));
        }
    }
    // Rounds 0 and 1 hold each fact's true claim and its first false claim;
    // rounds 2 and 3 add one more false claim per fact.
    return pool;
}

// "Which statement is right/wrong": one claim of the target fact against one
// claim each of three other facts, all short enough to be options.
QVector<Question> statementChoices(const QVector<Fact> &chapterFacts, int chapter, Dice &dice)
{
    QVector<int> shortFacts;
    for (int i = 0; i < chapterFacts.size(); ++i) {
        const Fact &fact = chapterFacts.at(i);
        bool fits = filled(fact, fact.right).size() <= kOptionLength;
        for (const QString &wrong : fact.wrong)
            fits = fits && filled(fact, wrong).size() <= kOptionLength;
        if (fits)
            shortFacts.append(i);
    }
    QVector<Question> list;
    if (shortFacts.size() < 4)
        return list;
    QSet<QString> seen;
    for (int k = 0; k < shortFacts.size() * 2; ++k) {
        const bool askRight = k % 2 == 0;
        const Fact &target = chapterFacts.at(shortFacts.at(k % shortFacts.size()));
        QVector<int> others = shortFacts;
        others.removeOne(shortFacts.at(k % shortFacts.size()));
        dice.shuffle(others);
        QStringList wrongOptions;
        for (int j = 0; j < 3; ++j) {
            const Fact &other = chapterFacts.at(others.at(j));
            wrongOptions << (askRight ? filled(other, other.wrong.at(dice.below(3)))
                                      : filled(other, other.right));
        }
        const QString right = askRight ? filled(target, target.right)
                                       : filled(target, target.wrong.at(dice.below(3)));
        QStringList key = wrongOptions;
        key << right;
        key.sort();
        if (seen.contains(key.join(QChar('|'))))
            continue;
        seen.insert(key.join(QChar('|')));
        list.append(choiceQuestion(chapter,
            askRight ? QStringLiteral("下列说法中，正确的是？")
                     : QStringLiteral("下列说法中，错误的是？"),
            right, wrongOptions, dice.below(4)));
    }
    return list;
}

} // namespace

TextPools textQuestions(const QVector<Fact> &facts, int chapter, Dice &dice)
{
    QVector<Fact> chapterFacts;
    for (const Fact &fact : facts) {
        if (fact.chapter == chapter)
            chapterFacts.append(fact);
    }
    TextPools pools;
    for (const Fact &fact : chapterFacts)
        pools.choice.append(directChoice(fact, dice));
    pools.choice += statementChoices(chapterFacts, chapter, dice);
    pools.truth = truthPool(chapterFacts);
    return pools;
}

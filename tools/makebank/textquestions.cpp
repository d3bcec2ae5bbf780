/*
 * Turns one chapter's facts into question pools. filled puts a filling into a claim at each "%1",
 * and withFact copies a fact's frequency, its source and an explanation built from its right
 * filling onto a question. textQuestions keeps the chapter's facts, shuffles them once and gives
 * one direct choice question to each fact. It then tops up the choice pool with statementChoices
 * and starts truthQuestions at the fact after the last direct one. statementChoices and
 * multipleQuestions use only facts whose every filling fits as an option, and both skip a draw
 * whose set of four options was made before; every draw comes from the Dice passed in.
 */
#include "textquestions.h"

#include "explanations.h"

#include <QSet>
#include <stdexcept>
#include <string>

namespace {

// A claim of at most this many characters fits on one line of the question
// label when it is an option.
constexpr int kOptionLength = 28;

// Replaces every "%1" in a copy of the claim, so the fact itself is unchanged; a claim without
// "%1" comes back as it is.
QString filled(const Fact &fact, const QString &filling)
{
    return QString(fact.claim).replace(QStringLiteral("%1"), filling);
}

// The claim as a question stem, with kFactBlank where the filling goes.
QString blanked(const Fact &fact)
{
    return filled(fact, QString::fromUtf8(kFactBlank));
}

// statementChoices and multipleQuestions keep the frequency set here but overwrite source and
// explanation afterwards with versions covering every option.
Question withFact(Question q, const Fact &fact)
{
    q.frequency = fact.frequency;
    q.source = fact.source;
    q.explanation = sentence(filled(fact, fact.right));
    return q;
}

// The blanked claim is the stem, the right filling the answer and the wrong fillings the other
// options; dice picks the answer's slot.
Question directChoice(const Fact &fact, Dice &dice)
{
    return withFact(
        choiceQuestion(fact.chapter, blanked(fact), fact.right, fact.wrong, dice.below(4)), fact);
}

// count true/false claims, starting at fact `start`, alternating true and
// false so that any prefix is balanced; a fact's second and third false
// claims come only after every fact has been used.
QVector<Question> truthQuestions(const QVector<Fact> &facts, int start, int count)
{
    QVector<Question> list;
    const int n = int(facts.size());
    // Rounds 0 and 1 give each fact one true and one false claim, because the parity of k + round
    // flips between them. Rounds 2 and 3 skip the true turns, so round 2 adds wrong filling 1 for
    // facts at odd k and round 3 adds wrong filling 2 for facts at even k. At most 3n questions
    // come out: with n = 5, that is 5 + 5 + 2 + 3 = 15.
    for (int round = 0; round < 4 && list.size() < count; ++round) {
        for (int k = 0; k < n && list.size() < count; ++k) {
            // Offset by start and wrapped modulo n: with n = 15 and start = 5, the facts come in
            // the order 5..14, then 0..4.
            const Fact &fact = facts.at((start + k) % n);
            const bool wantTrue = (k + round) % 2 == 0;
            if (round >= 2 && wantTrue)
                continue; // one true claim per fact is enough
            // Rounds 0 and 1 use the first wrong filling, round 2 the second and round 3 the
            // third.
            const int wrongIndex = round < 2 ? 0 : round - 1;
            list.append(withFact(wantTrue
                    ? truthQuestion(fact.chapter, filled(fact, fact.right), true)
                    : truthQuestion(fact.chapter, filled(fact, fact.wrong.at(wrongIndex)), false),
                fact));
        }
    }
    return list;
}

// Every filling is tested, the right one and all the wrong ones, since any of them may later be
// shown as an option. size() counts UTF-16 units, one per common Chinese character, so a claim of
// 28 characters passes and one of 29 does not.
bool isShort(const Fact &fact)
{
    bool fits = filled(fact, fact.right).size() <= kOptionLength;
    for (const QString &wrong : fact.wrong)
        fits = fits && filled(fact, wrong).size() <= kOptionLength;
    return fits;
}

// "Which statement is right/wrong": one claim of the target fact against one
// claim each of three other facts, all short enough to be options. The
// source names the article behind each option.
QVector<Question> statementChoices(const QVector<Fact> &facts, int count, Dice &dice)
{
    // Indices in the facts' current, shuffled order, which is the order in which targets are
    // taken.
    QVector<int> shortFacts;
    for (int i = 0; i < facts.size(); ++i) {
        if (isShort(facts.at(i)))
            shortFacts.append(i);
    }
    QVector<Question> list;
    // The target and three others must all be short, so fewer than four short facts give no
    // questions at all.
    if (shortFacts.size() < 4)
        return list;
    QSet<QString> seen;
    // At most twice as many attempts as there are short facts; the target cycles through them by
    // k, and the kind of question ("right" or "wrong") alternates with k.
    for (int k = 0; k < shortFacts.size() * 2 && list.size() < count; ++k) {
        const bool askRight = k % 2 == 0;
        const int targetIndex = shortFacts.at(k % shortFacts.size());
        const Fact &target = facts.at(targetIndex);
        QVector<int> others = shortFacts;
        others.removeOne(targetIndex);
        // A fresh shuffle for each attempt chooses which three other facts share the question.
        dice.shuffle(others);
        QStringList wrongOptions;
        QStringList sources;
        QStringList trueClaims;
        // For a "right" question the others show a wrong filling and the target its right one; for
        // a "wrong" question it is the reverse, so exactly one option differs in truth from the
        // other three.
        for (int j = 0; j < 3; ++j) {
            const Fact &other = facts.at(others.at(j));
            wrongOptions << (askRight ? filled(other, other.wrong.at(dice.below(3)))
                                      : filled(other, other.right));
            sources << other.source;
            // Each option's fact is stated with its right filling for the explanation, whatever
            // filling the option itself shows.
            trueClaims << filled(other, other.right);
        }
        const QString right = askRight ? filled(target, target.right)
                                       : filled(target, target.wrong.at(dice.below(3)));
        // Sorted, so the same four options in any order give the same key; a repeat is skipped and
        // does not count toward count.
        QStringList key = wrongOptions;
        key << right;
        key.sort();
        if (seen.contains(key.join(QChar('|'))))
            continue;
        seen.insert(key.join(QChar('|')));
        const int slot = dice.below(4);
        // The frequency comes from the target through withFact; source and explanation are
        // replaced just below.
        Question q = withFact(choiceQuestion(target.chapter,
                                  askRight ? QStringLiteral("下列说法中，正确的是？")
                                           : QStringLiteral("下列说法中，错误的是？"),
                                  right, wrongOptions, slot),
            target);
        // The target's source and true claim go in at slot, the position passed to choiceQuestion
        // for the answer, so both lists hold one entry per option.
        sources.insert(slot, target.source);
        trueClaims.insert(slot, filled(target, target.right));
        q.source = optionSources(sources);
        q.explanation = optionsExplanation(trueClaims);
        list.append(q);
    }
    return list;
}

} // namespace

// Only this chapter's facts are used. A chapter without facts is an error only when questions are
// asked of it.
TextPools textQuestions(
    const QVector<Fact> &facts, int chapter, int choiceCount, int truthCount, Dice &dice)
{
    QVector<Fact> chapterFacts;
    for (const Fact &fact : facts) {
        if (fact.chapter == chapter)
            chapterFacts.append(fact);
    }
    if (chapterFacts.isEmpty() && choiceCount + truthCount > 0)
        throw std::logic_error("chapter " + std::to_string(chapter) + " has no facts");
    // This shuffle decides which facts get direct choice questions and where the true/false run
    // begins.
    dice.shuffle(chapterFacts);

    TextPools pools;
    // One direct question per fact until choiceCount is reached: with 15 facts and choiceCount 20,
    // all 15 are used and statementChoices is asked for the other 5.
    for (int i = 0; i < chapterFacts.size() && pools.choice.size() < choiceCount; ++i)
        pools.choice.append(directChoice(chapterFacts.at(i), dice));
    // A count of zero or less yields an empty list, so this call is harmless when the direct
    // questions already suffice.
    pools.choice += statementChoices(chapterFacts, choiceCount - int(pools.choice.size()), dice);
    // Starts after the last fact used directly: with 30 facts and 20 choices the run begins at
    // fact 20; with 15 facts, at 20 % 15 = 5. The isEmpty test avoids a modulo by zero.
    const int start = chapterFacts.isEmpty() ? 0 : choiceCount % int(chapterFacts.size());
    pools.truth = truthQuestions(chapterFacts, start, truthCount);
    // Both shortfalls are checked together, after all drawing is done.
    if (pools.choice.size() < choiceCount || pools.truth.size() < truthCount) {
        throw std::logic_error("the facts of chapter " + std::to_string(chapter) + " cannot fill "
            + std::to_string(choiceCount) + " choice and " + std::to_string(truthCount)
            + " true/false questions");
    }
    return pools;
}

// Needs at least four short facts in the chapter; with fewer, the loop below never runs and any
// positive count ends in the throw.
QVector<Question> multipleQuestions(const QVector<Fact> &facts, int chapter, int count, Dice &dice)
{
    QVector<Fact> shortFacts;
    for (const Fact &fact : facts) {
        if (fact.chapter == chapter && isShort(fact))
            shortFacts.append(fact);
    }
    QVector<Question> list;
    QSet<QString> seen;
    // Attempts are capped at 20 per wanted question, so a chapter that runs out of distinct option
    // sets reaches the throw instead of looping forever.
    for (int k = 0; shortFacts.size() >= 4 && k < count * 20 && list.size() < count; ++k) {
        // Reshuffled on every attempt; the first four facts become the options.
        dice.shuffle(shortFacts);
        // Two or three true claims mostly, now and then all four.
        static const int kTrueClaims[] = { 2, 3, 2, 3, 4 };
        // Indexed by the number of accepted questions, not attempts: questions 0 to 4 get 2, 3, 2,
        // 3 and 4 true claims, and the pattern repeats every five.
        const int trueClaims = kTrueClaims[list.size() % 5];
        QStringList options;
        QVector<bool> right;
        QStringList sources;
        for (int o = 0; o < 4; ++o) {
            const Fact &fact = shortFacts.at(o);
            // The first trueClaims facts show their right filling and the rest a wrong filling
            // drawn by dice; the shuffle below mixes their positions.
            const bool isTrue = o < trueClaims;
            options << filled(fact, isTrue ? fact.right : fact.wrong.at(dice.below(3)));
            right << isTrue;
        }
        // The true claims land anywhere among the four.
        QVector<int> order { 0, 1, 2, 3 };
        dice.shuffle(order);
        QStringList shuffled;
        QVector<bool> shuffledRight;
        QStringList factClaims;
        for (int o : order) {
            shuffled << options.at(o);
            shuffledRight << right.at(o);
            // sources and factClaims follow the shuffled option order, one entry per option.
            sources << shortFacts.at(o).source;
            factClaims << filled(shortFacts.at(o), shortFacts.at(o).right);
        }
        QStringList key = shuffled;
        key.sort();
        // The same duplicate rule as statementChoices: options are sorted, so their order is
        // ignored.
        if (seen.contains(key.join(QChar('|'))))
            continue;
        seen.insert(key.join(QChar('|')));
        // The frequency is taken from the fact shown first after shuffling.
        Question q = withFact(multipleQuestion(chapter, QStringLiteral("下列说法中，正确的有？"),
                                  shuffled, shuffledRight),
            shortFacts.at(order.first()));
        q.source = optionSources(sources);
        q.explanation = optionsExplanation(factClaims);
        list.append(q);
    }
    if (list.size() < count) {
        throw std::logic_error("the facts of chapter " + std::to_string(chapter) + " cannot fill "
            + std::to_string(count) + " multiple-answer questions");
    }
    return list;
}

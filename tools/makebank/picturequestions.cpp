/*
 * Builds the chapter pools of picture questions. build takes the sign, light, marking and
 * indicator subjects and runs the generators in a fixed order. Each generator appends choice and
 * true/false questions to m_pools by chapter, and build then shuffles each pool. Every random draw
 * comes from the one shared Dice, so the call order decides each question's draws; one seed always
 * gives the same pools. Framer gives every question a distinct presentation of its subject, and
 * the picture is drawn only when q.draw is called. m_truthTurn alternates right and wrong claims
 * across all generators.
 */
#include "picturequestions.h"

#include "catalogue.h"
#include "explanations.h"
#include "scenes.h"
#include "signs.h"

#include <QHash>
#include <QSet>
#include <stdexcept>

namespace {

// Hands out the presentations of each subject, so that no two questions
// get the same picture.
class Framer
{
public:
    std::function<QImage()> picture(const Subject &subject)
    {
        // Kind, code and value together form the key, so subjects that differ only in value, such
        // as two speed limits, are counted apart.
        const QString key = QStringLiteral("%1/%2/%3")
                                .arg(int(subject.kind))
                                .arg(subject.code)
                                .arg(subject.value);
        // The hash starts a new key at 0, so a subject's first question gets presentation 0, its
        // second gets 1, and so on.
        const int presentation = m_used[key]++;
        if (presentation >= kPresentations)
            throw std::logic_error("a subject is asked about more often than it can be framed");
        // The lambda holds its own copy of subject, so the picture can be drawn after the Builder
        // is gone.
        return [subject, presentation] { return subjectPicture(subject, presentation); };
    }

private:
    // For each subject key, how many presentations have been handed out so far.
    QHash<QString, int> m_used;
};

class Builder
{
public:
    // Holds dice by reference; the Builder must not outlive it, which holds in pictureQuestions.
    explicit Builder(Dice &dice)
        : m_dice(dice)
    { }

    PicturePools build();

private:
    Question pictureChoice(int chapter, const Subject &subject, const QString &text,
        const QString &right, const QStringList &wrong)
    {
        // The right option's slot is drawn here; choiceQuestion keeps only the first three entries
        // of wrong.
        Question q = choiceQuestion(chapter, text, right, wrong, m_dice.below(4));
        q.picture = true;
        q.draw = m_framer.picture(subject);
        explain(q, subject);
        return q;
    }
    Question pictureTruth(int chapter, const Subject &subject, const QString &text, bool truth)
    {
        Question q = truthQuestion(chapter, text, truth);
        q.picture = true;
        q.draw = m_framer.picture(subject);
        explain(q, subject);
        return q;
    }
    static void explain(Question &q, const Subject &subject)
    {
        // The explanation and source depend on the subject alone, not on the wording asked.
        q.explanation = subjectExplanation(subject);
        q.source = subjectSource(subject.kind);
    }

    // Up to count other subjects of the family that contrast with subject
    // (and have a behaviour when one is asked for), in random order.
    QVector<Subject> contrasts(
        const Subject &subject, const QVector<Subject> &all, int count, bool needBehaviour);
    QStringList wrongMeanings(const Subject &subject, const QVector<Subject> &all);

    void meanings(const QVector<Subject> &all, const QStringList &asks, const QString &claim);
    void whichSign(const QVector<Subject> &signs);
    void behaviours(
        const QVector<Subject> &all, int chapter, const QString &ask, const QString &claim);
    void signRules(const QVector<Subject> &signs);
    void speedRules(const Subject &s);
    void minimumSpeedRules(const Subject &s);
    void sizeRules(const Subject &s, const QString &measure, QString (*format)(int), int step);
    void instrumentPanel(const QVector<Subject> &indicators);

    Dice &m_dice;
    Framer m_framer;
    PicturePools m_pools;
    int m_truthTurn = 0;
};

QVector<Subject> Builder::contrasts(
    const Subject &subject, const QVector<Subject> &all, int count, bool needBehaviour)
{
    // Candidates are filtered by family and contrast, and, when behaviours are compared, by having
    // one.
    QVector<Subject> candidates;
    for (const Subject &other : all) {
        // A sign without a figure is set against others without one.
        if (subject.value == 0 && other.value != 0)
            continue;
        if (other.family == subject.family && contrasting(subject, other)
            && (!needBehaviour || !other.behaviour.isEmpty()))
            candidates.append(other);
    }
    // Shuffling before removing duplicates makes the choice between two subjects with the same
    // text a random one. For example, with count 3 and shuffled texts A, B, A, C, the result is A,
    // B, C.
    m_dice.shuffle(candidates);
    // Two subjects may share a text (two kinds of centre line); each text is
    // offered once.
    QVector<Subject> chosen;
    QSet<QString> texts;
    for (const Subject &other : candidates) {
        const QString text = needBehaviour ? other.behaviour : other.meaning;
        if (chosen.size() == count || texts.contains(text))
            continue;
        texts.insert(text);
        chosen.append(other);
    }
    return chosen;
}

// The result can hold fewer than three entries; callers check the size where they need three.
QStringList Builder::wrongMeanings(const Subject &subject, const QVector<Subject> &all)
{
    // A subject's own list of wrong meanings takes precedence over the contrasts.
    if (!subject.wrongMeanings.isEmpty())
        return subject.wrongMeanings;
    QStringList list;
    for (const Subject &other : contrasts(subject, all, 3, false))
        list << other.meaning;
    return list;
}

// Chapter 2: one choice and one true/false question per subject.
void Builder::meanings(const QVector<Subject> &all, const QStringList &asks, const QString &claim)
{
    // Subjects with fewer than three wrong meanings get no question. The wordings rotate by index:
    // with three asks, subject 4 gets ask 1.
    for (int i = 0; i < all.size(); ++i) {
        const Subject &s = all.at(i);
        const QStringList wrong = wrongMeanings(s, all);
        if (wrong.size() < 3)
            continue;
        m_pools.choice[2].append(pictureChoice(2, s, asks.at(i % asks.size()), s.meaning, wrong));
        // A false claim states one of the first three wrong meanings, picked by below(3).
        const bool truth = m_truthTurn++ % 2 == 0;
        m_pools.truth[2].append(
            pictureTruth(2, s, claim.arg(truth ? s.meaning : wrong.at(m_dice.below(3))), truth));
    }
}

// Chapter 2: four signs in one picture; which one has the meaning asked.
void Builder::whichSign(const QVector<Subject> &signs)
{
    // Each target needs three contrasting signs; it is then inserted among them at a random slot,
    // which becomes the answer.
    for (const Subject &target : signs) {
        QVector<Subject> four = contrasts(target, signs, 3, false);
        if (four.size() < 3)
            continue;
        const int slot = m_dice.below(4);
        four.insert(slot, target);
        Question q;
        q.chapter = 2;
        q.choice = true;
        q.text = QStringLiteral("下列哪个标志表示%1？").arg(target.meaning);
        q.options = { QStringLiteral("图1"), QStringLiteral("图2"), QStringLiteral("图3"),
            QStringLiteral("图4") };
        q.answer = slot;
        q.picture = true;
        q.draw = [four] { return signChoicePicture(four); };
        // The explanation numbers the pictures from 1, while slot counts from 0.
        q.explanation = QStringLiteral("图%1表示%2。").arg(slot + 1).arg(target.meaning);
        q.source = subjectSource(PictureKind::Sign);
        m_pools.choice[2].append(q);
    }
}

// Chapter 3 (or 4): what to do on meeting the subject.
void Builder::behaviours(
    const QVector<Subject> &all, int chapter, const QString &ask, const QString &claim)
{
    // Only subjects with a behaviour, and with three contrasting behaviours, get a question. An
    // empty claim means no true/false question is made, and a false claim uses the first wrong
    // behaviour.
    for (const Subject &s : all) {
        if (s.behaviour.isEmpty())
            continue;
        const QVector<Subject> others = contrasts(s, all, 3, true);
        if (others.size() < 3)
            continue;
        QStringList wrong;
        for (const Subject &other : others)
            wrong << other.behaviour;
        m_pools.choice[chapter].append(pictureChoice(chapter, s, ask, s.behaviour, wrong));
        if (claim.isEmpty())
            continue;
        const bool truth = m_truthTurn++ % 2 == 0;
        m_pools.truth[chapter].append(
            pictureTruth(chapter, s, claim.arg(truth ? s.behaviour : wrong.first()), truth));
    }
}

void Builder::speedRules(const Subject &s)
{
    // For limit 40, within holds 40, 35 and 30, and the right answer to the over-limit question is
    // 50 or 60. A speed equal to the limit counts as within.
    const int limit = s.value;
    QStringList within;
    for (int kmh : { limit, limit - 5, limit - 10, limit - 20, limit - 30 }) {
        if (kmh > 0 && within.size() < 3)
            within << speedText(kmh);
    }
    const QStringList over
        = { speedText(limit + 10), speedText(limit + 20), speedText(limit + 30) };
    m_pools.choice[1].append(
        pictureChoice(1, s, QStringLiteral("在设有此标志的路段，下列哪个车速属于超速？"),
            speedText(limit + 10 * (1 + m_dice.below(2))), within));
    m_pools.choice[1].append(
        pictureChoice(1, s, QStringLiteral("在设有此标志的路段，下列哪个车速符合规定？"),
            within.at(m_dice.below(2)), over));
    // For limit 60, the wrong options are 70, 80 and 50; for a limit of 10 or less, limit + 30
    // takes the place of the lower value.
    m_pools.choice[1].append(pictureChoice(1, s,
        QStringLiteral("在设有此标志的路段，最高车速不得超过多少？"), speedText(limit),
        { speedText(limit + 10), speedText(limit + 20),
            speedText(limit > 10 ? limit - 10 : limit + 30) }));
    // A true claim says limit + 10 is over the limit; a false claim says the limit itself is over.
    const bool truth = m_truthTurn++ % 2 == 0;
    m_pools.truth[1].append(pictureTruth(1, s,
        QStringLiteral("在设有此标志的路段，以%1行驶属于超速。")
            .arg(speedText(truth ? limit + 10 : limit)),
        truth));
}

void Builder::minimumSpeedRules(const Subject &s)
{
    // Speeds at or above the minimum stay within the expressway's 120 km/h.
    const int minimum = s.value;
    // For minimum 110, fast holds 110, 115 and 120. For minimum 100, it stops at three values:
    // 100, 105 and 110.
    QStringList fast;
    for (int kmh : { minimum, minimum + 5, minimum + 10, minimum + 20 }) {
        if (kmh <= 120 && fast.size() < 3)
            fast << speedText(kmh);
    }
    const QStringList slow
        = { speedText(minimum - 10), speedText(minimum - 20), speedText(minimum - 30) };
    // The right answer is minimum - 10 or minimum - 20, drawn from the first two entries of slow.
    m_pools.choice[1].append(
        pictureChoice(1, s, QStringLiteral("在设有此标志的车道上，下列哪个车速低于规定？"),
            slow.at(m_dice.below(2)), fast));
    m_pools.choice[1].append(
        pictureChoice(1, s, QStringLiteral("在设有此标志的车道上，下列哪个车速符合规定？"),
            fast.at(m_dice.below(2)), slow));
    const bool truth = m_truthTurn++ % 2 == 0;
    m_pools.truth[1].append(pictureTruth(1, s,
        QStringLiteral("在设有此标志的车道上，以%1行驶低于规定车速。")
            .arg(speedText(truth ? minimum - 10 : minimum + 10)),
        truth));
}

// Height, width and mass limits: a vehicle under the limit may pass, one
// over it may not. Values never equal the limit.
void Builder::sizeRules(const Subject &s, const QString &measure, QString (*format)(int), int step)
{
    // step is in the units of format. For limit 45 and step 3, under holds 42, 39 and 36, and over
    // holds 48, 51 and 54.
    const int limit = s.value;
    const QStringList under
        = { format(limit - step), format(limit - 2 * step), format(limit - 3 * step) };
    const QStringList over
        = { format(limit + step), format(limit + 2 * step), format(limit + 3 * step) };
    m_pools.choice[1].append(pictureChoice(1, s,
        QStringLiteral("%1为多少的车辆，不得驶入设有此标志的路段？").arg(measure),
        over.at(m_dice.below(3)), under));
    m_pools.choice[1].append(pictureChoice(1, s,
        QStringLiteral("%1为多少的车辆，可以驶入设有此标志的路段？").arg(measure),
        under.at(m_dice.below(3)), over));
    // A true claim lets the largest value under the limit enter; a false claim lets the smallest
    // value over it enter.
    const bool truth = m_truthTurn++ % 2 == 0;
    m_pools.truth[1].append(pictureTruth(1, s,
        QStringLiteral("%1为%2的车辆，可以驶入设有此标志的路段。")
            .arg(measure, truth ? under.first() : over.first()),
        truth));
}

// Chapter 1: what a sign allows.
void Builder::signRules(const QVector<Subject> &signs)
{
    const QString atJunction = QStringLiteral("在设有此标志的路口，");
    const QString onRoad = QStringLiteral("在设有此标志的路段，");
    const QStringList directions = { QStringLiteral("直行"), QStringLiteral("向左转弯"),
        QStringLiteral("向右转弯"), QStringLiteral("掉头") };
    // Signs without a case below add no chapter 1 question.
    for (const Subject &s : signs) {
        switch (Sign(s.code)) {
        case Sign::SpeedLimit:
            speedRules(s);
            break;
        case Sign::MinimumSpeed:
            minimumSpeedRules(s);
            break;
        case Sign::HeightLimit:
            sizeRules(s, QStringLiteral("装载后高度"), metresText, 3);
            break;
        case Sign::WidthLimit:
            sizeRules(s, QStringLiteral("装载后宽度"), metresText, 2);
            break;
        case Sign::WeightLimit:
            sizeRules(s, QStringLiteral("总质量"), tonnesText, 3);
            break;
        case Sign::NoStraight:
        case Sign::NoRightTurn:
        case Sign::NoUTurn: {
            // Only the barred direction is wrong; a U-turn is also barred
            // where left turns are, so no-left-turn signs are left out here.
            const QString barred = Sign(s.code) == Sign::NoStraight ? directions.at(0)
                : Sign(s.code) == Sign::NoRightTurn                 ? directions.at(2)
                                                                    : directions.at(3);
            // Option order comes from directions with the barred one taken out; choiceQuestion
            // then places the barred one at the drawn slot.
            QStringList others = directions;
            others.removeOne(barred);
            m_pools.choice[1].append(pictureChoice(
                1, s, atJunction + QStringLiteral("禁止车辆怎样行驶？"), barred, others));
            m_pools.truth[1].append(
                pictureTruth(1, s, atJunction + QStringLiteral("可以%1。").arg(barred), false));
            break;
        }
        // The remaining cases are statements with fixed answers. "May stop temporarily" is false
        // under NoParking but true under NoLongParking.
        case Sign::NoLeftTurn:
            m_pools.truth[1].append(
                pictureTruth(1, s, atJunction + QStringLiteral("可以向左转弯。"), false));
            m_pools.truth[1].append(
                pictureTruth(1, s, atJunction + QStringLiteral("可以掉头。"), false));
            break;
        case Sign::NoLeftRightTurn:
            m_pools.truth[1].append(
                pictureTruth(1, s, atJunction + QStringLiteral("不得向右转弯。"), true));
            break;
        case Sign::NoParking:
            m_pools.truth[1].append(
                pictureTruth(1, s, onRoad + QStringLiteral("可以临时停车。"), false));
            m_pools.truth[1].append(
                pictureTruth(1, s, onRoad + QStringLiteral("不得停放车辆。"), true));
            break;
        case Sign::NoLongParking:
            m_pools.truth[1].append(
                pictureTruth(1, s, onRoad + QStringLiteral("可以临时停车。"), true));
            m_pools.truth[1].append(
                pictureTruth(1, s, onRoad + QStringLiteral("可以长时间停放车辆。"), false));
            break;
        case Sign::NoHorn:
            m_pools.truth[1].append(
                pictureTruth(1, s, onRoad + QStringLiteral("不得鸣喇叭。"), true));
            break;
        case Sign::NoOvertaking:
            m_pools.truth[1].append(
                pictureTruth(1, s, onRoad + QStringLiteral("可以超车。"), false));
            break;
        case Sign::NoMotorVehicles:
            m_pools.truth[1].append(
                pictureTruth(1, s, QStringLiteral("机动车可以驶入设有此标志的路段。"), false));
            break;
        default:
            break;
        }
    }
}

// Chapter 4: instrument panel lamps.
void Builder::instrumentPanel(const QVector<Subject> &indicators)
{
    const QString ask = QStringLiteral("仪表板上这个指示灯亮，表示什么？");
    const QString claim = QStringLiteral("仪表板上这个指示灯亮，表示%1。");
    // Every indicator gets one chapter 4 choice question and one true/false question; a false
    // claim states the first wrong meaning.
    for (const Subject &s : indicators) {
        const QStringList wrong = wrongMeanings(s, indicators);
        m_pools.choice[4].append(pictureChoice(4, s, ask, s.meaning, wrong));
        const bool truth = m_truthTurn++ % 2 == 0;
        m_pools.truth[4].append(
            pictureTruth(4, s, claim.arg(truth ? s.meaning : wrong.first()), truth));
    }
    // The empty claim makes these behaviour questions choice questions only.
    behaviours(indicators, 4, QStringLiteral("仪表板上这个灯亮时，驾驶人应当怎样做？"), {});
}

PicturePools Builder::build()
{
    // Chapter 2 is filled by meanings and whichSign, chapter 3 by behaviours, chapter 1 by
    // signRules and chapter 4 by instrumentPanel. Reordering these calls changes every draw that
    // follows.
    const QVector<Subject> signs = signSubjects();
    const QVector<Subject> lights = lightSubjects();
    const QVector<Subject> markings = markingSubjects();

    meanings(signs,
        { QStringLiteral("这个标志是何含义？"), QStringLiteral("这个标志表示什么？"),
            QStringLiteral("如图所示，这个标志的含义是什么？") },
        QStringLiteral("这个标志的含义是%1。"));
    meanings(lights,
        { QStringLiteral("这个信号灯表示什么？"), QStringLiteral("图中信号灯亮表示什么？") },
        QStringLiteral("这个信号灯亮表示%1。"));
    meanings(markings,
        { QStringLiteral("图中路面标线是何含义？"), QStringLiteral("这种路面标线表示什么？") },
        QStringLiteral("图中路面标线的含义是%1。"));
    whichSign(signs);

    behaviours(signs, 3, QStringLiteral("遇到这个标志，驾驶人应当怎样做？"),
        QStringLiteral("遇到这个标志，正确的做法是%1。"));
    behaviours(lights, 3, QStringLiteral("遇到这种信号灯亮时，应当怎样做？"),
        QStringLiteral("遇到这种信号灯亮时，正确的做法是%1。"));
    behaviours(markings, 3, QStringLiteral("在设有这种标线的路段，应当怎样做？"),
        QStringLiteral("在设有这种标线的路段，正确的做法是%1。"));

    signRules(signs);
    instrumentPanel(indicatorSubjects());

    // Shuffled, so that a chapter's selection takes from every kind.
    for (int chapter = 1; chapter <= 4; ++chapter) {
        m_dice.shuffle(m_pools.choice[chapter]);
        m_dice.shuffle(m_pools.truth[chapter]);
    }
    return m_pools;
}

} // namespace

PicturePools pictureQuestions(Dice &dice)
{
    // The build advances dice, so the caller's later draws depend on it.
    return Builder(dice).build();
}

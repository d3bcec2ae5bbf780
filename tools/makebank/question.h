#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <random>
#include <utility>

// One question of the demo bank before it gets its id.
struct Question
{
    int chapter = 0; // bigCategory, 1..4
    bool picture = false; // testCategory 2 (else 1)
    bool choice = false; // testType 1 (else 2)
    bool multiple = false; // testType 3: four options, several of them right
    QString text;
    QStringList options; // four options of a choice or multiple-answer question
    int answer = 0; // choice: index of the right option
    QVector<int> rightOptions; // multiple answers: the indexes of the right options, ascending
    bool truth = false; // true/false: whether the statement is right
    int frequency = 1; // 1..5
    QString source; // the article(s) or standard the question rests on
    QString explanation; // the true statement(s) behind the answer
    std::function<QImage()> draw; // a picture question's picture

    // "A".."D", "对" or "错"; the right letters of a multiple-answer question ("ABD").
    QString answerText() const;
};

// The right option lands at slot (0..3); the wrong ones fill the rest in order.
Question choiceQuestion(
    int chapter, const QString &text, const QString &right, const QStringList &wrong, int slot);
Question truthQuestion(int chapter, const QString &text, bool truth);
// Four options; right[i] says whether option i is right.
Question multipleQuestion(
    int chapter, const QString &text, const QStringList &options, const QVector<bool> &right);

// The one source of chance: a fixed seed gives the same bank on every run
// and every platform (the C++ standard fixes std::mt19937's output, but not
// that of its distributions, so they are not used).
class Dice
{
public:
    explicit Dice(quint32 seed)
        : m_engine(seed)
    { }
    int below(int n) { return int(m_engine() % quint32(n)); }
    template <typename T> void shuffle(QVector<T> &items)
    {
        for (int i = int(items.size()) - 1; i > 0; --i)
            std::swap(items[i], items[below(i + 1)]);
    }

private:
    std::mt19937 m_engine;
};

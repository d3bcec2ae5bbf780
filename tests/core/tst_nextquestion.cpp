/*
 * Checks which question nextQuestionIndex picks from a bank of per-question memories. The helper
 * bank() turns a text bank into QuestionMemory entries: it replays each record with the default
 * parameters and keeps the date of the last answer listed. Each row gives the bank, the id of the
 * question just asked and the id expected next. The slot turns the returned index back into an id,
 * and a negative index stands for none.
 */
#include "core/nextquestion.h"

#include <QTest>

// Which question comes next, from made-up records. Each question is written
// "id:chapter:record", the record a series of G (right) and A (wrong) answers
// each followed by how many days ago it was given ("G30" right 30 days ago,
// "A0G0" wrong then right today), or "-" for never answered.
namespace {

// A fixed today makes every "days ago" in a record a fixed date, so replayed memories and dueness
// do not depend on when the test runs.
const QDate kToday(2026, 6, 1);

QVector<QuestionMemory> bank(const QString &text)
{
    const MemoryParameters p = MemoryParameters::defaults();
    QVector<QuestionMemory> questions;
    for (const QString &q : text.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList f = q.split(u':');
        // Id and chapter come from the first two fields; the memory and last day start
        // value-initialised and stay so for a "-" record.
        QuestionMemory m { f[0].toInt(), f[1].toInt(), {}, {} };
        QVector<RecalledAnswer> answers;
        // Each pass reads one G or A and then the day count that follows it: "A0G0" gives wrong
        // today, then right today.
        for (int i = 0; f[2] != u"-" && i < f[2].size();) {
            const bool right = f[2][i++] == u'G';
            int j = i;
            // A minus sign belongs to the count, so "G-30" is read as -30 and dates the answer 30
            // days after today.
            while (j < f[2].size() && (f[2][j].isDigit() || f[2][j] == u'-'))
                ++j;
            answers.append({ kToday.addDays(-f[2].mid(i, j - i).toInt()), right });
            i = j;
        }
        m.memory = replayMemory(p, answers);
        // lastDay is the date of the last answer in the string's order, not the latest date.
        if (!answers.isEmpty())
            m.lastDay = answers.last().day;
        questions.append(m);
    }
    return questions;
}

} // namespace

class TestNextQuestion : public QObject
{
    Q_OBJECT
private slots:
    void choosesByRecord_data();
    void choosesByRecord();
};

void TestNextQuestion::choosesByRecord_data()
{
    QTest::addColumn<QString>("questions");
    QTest::addColumn<int>("previous");
    QTest::addColumn<int>("expected"); // an id, or -1 for none

    QTest::newRow("an empty bank") << "" << 0 << -1;
    QTest::newRow("never answered: the first") << "1:1:- 2:1:- 3:1:-" << 0 << 1;
    QTest::newRow("never the one just asked") << "1:1:- 2:1:- 3:1:-" << 1 << 2;
    QTest::newRow("the only question again") << "7:1:-" << 7 << 7;
    QTest::newRow("wrong last time before new ones") << "1:1:- 2:1:G1A1 3:1:-" << 0 << 2;
    // A single right answer 90 days ago is expected to be due and to come before never-answered
    // questions, while one right today is not due.
    QTest::newRow("right long ago is due") << "1:1:G90 2:1:- 3:1:-" << 0 << 1;
    QTest::newRow("right just now is not due") << "1:1:G0 2:1:-" << 0 << 2;
    // All three have one right answer, so they differ only by time since: the one from 200 days
    // ago is expected first.
    QTest::newRow("the weakest due first") << "1:1:G40 2:1:G200 3:1:G60" << 0 << 2;
    // Equal records fall to bank order, so the first listed, id 4, wins over the lower id 2.
    QTest::newRow("ties by bank order") << "4:1:G90 2:1:G90 3:1:-" << 0 << 4;
    // Chapter 2 has none of its two questions answered, while chapters 1 and 3 each have one, so
    // its first new question, id 3, is expected.
    QTest::newRow("new ones from the least covered chapter")
        << "1:1:G0 2:1:- 3:2:- 4:2:- 5:3:G0 6:3:-" << 0 << 3;
    QTest::newRow("the chapter's coverage counts the one just asked")
        << "1:1:G0 2:1:- 3:2:G0 4:2:- 5:3:-" << 3 << 5;
    // With nothing due and nothing new, the question answered wrong today is expected; when it was
    // just asked, the one answered a day ago follows.
    QTest::newRow("all known, none due: forgotten first") << "1:1:G1 2:1:A0 3:1:G0" << 0 << 2;
    QTest::newRow("all known, that one was just asked") << "1:1:G1 2:1:A0 3:1:G0" << 2 << 1;
    QTest::newRow("all known, ties by stability") << "1:1:G0 2:1:A0G0 3:1:G0" << 0 << 2;
    QTest::newRow("an answer dated in the future counts as today") << "1:1:G-30 2:1:-" << 0 << 2;
}

void TestNextQuestion::choosesByRecord()
{
    QFETCH(QString, questions);
    QFETCH(int, previous);
    QFETCH(int, expected);
    const QVector<QuestionMemory> all = bank(questions);
    const int i = nextQuestionIndex(MemoryParameters::defaults(), all, kToday, previous);
    QCOMPARE(i < 0 ? -1 : all[i].id, expected);
}

QTEST_GUILESS_MAIN(TestNextQuestion)
#include "tst_nextquestion.moc"

// Card cell texts, question texts and the small rules around them.
#include "core/cardtext.h"
#include "core/question.h"

#include <QTest>

// Qt Test runs each slot that has a matching _data slot once per row added there, and QFETCH reads
// that row's columns.
class TestCardText : public QObject
{
    Q_OBJECT
private slots:
    void positions_data();
    void positions();
    void cellForms_data();
    void cellForms();
    void readBack_data();
    void readBack();
    void spokenName_data();
    void spokenName();
    void columnWidth_data();
    void columnWidth();
    void questionText();
    void answerState_data();
    void answerState();
};

void TestCardText::positions_data()
{
    // Positions are 1-based and rows hold 20 cells; column and row are 0-based: 337 gives (337−1)
    // % 20 = 16 and (337−1) / 20 = 16, and 903 gives column 2 of row 45.
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::newRow("first") << 1 << 0 << 0;
    QTest::newRow("end of first row") << 20 << 19 << 0;
    QTest::newRow("start of second row") << 21 << 0 << 1;
    QTest::newRow("337 in a chapter list") << 337 << 16 << 16;
    QTest::newRow("last of the bank") << 902 << 1 << 45;
    QTest::newRow("blank after the bank") << 903 << 2 << 45;
}

void TestCardText::positions()
{
    QFETCH(int, position);
    QFETCH(int, col);
    QFETCH(int, row);
    // Checking cardPosition as well pins the three functions as exact inverses for every row.
    QCOMPARE(cardColumn(position), col);
    QCOMPARE(cardRow(position), row);
    QCOMPARE(cardPosition(col, row), position);
}

void TestCardText::cellForms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Four carriage returns part the number line from the id line in list and exam cells.
    const QString r4 = "\r\r\r\r";
    // A whole-bank cell holds only the number, with the mark right after it and no id.
    QTest::newRow("whole bank") << wholeBankCellText("7") << "7";
    QTest::newRow("whole bank right") << wholeBankCellText("7", CardMark::Right) << QString("7√");
    QTest::newRow("whole bank wrong") << wholeBankCellText("7", CardMark::Wrong) << QString("7×");
    // The padding is asserted to the character: 17 blanks without a mark, 19 with a mark after the
    // number, and for exams 19 without a mark but 26 or 27 when the mark sits on its own line, so
    // any change to the layout shows here.
    QTest::newRow("list") << listCellText("5", "88") << "5" + r4 + QString(17, ' ') + ",88";
    QTest::newRow("list right") << listCellText("5", "88", CardMark::Right)
                                << "5√" + r4 + QString(19, ' ') + ",88";
    QTest::newRow("list wrong") << listCellText("5", "88", CardMark::Wrong)
                                << "5×" + r4 + QString(19, ' ') + ",88";
    QTest::newRow("exam") << examCellText("7", "123") << "7" + r4 + QString(19, ' ') + ",123";
    QTest::newRow("exam right") << examCellText("7", "123", CardMark::Right)
                                << "7\r   √" + r4 + QString(26, ' ') + ",123";
    QTest::newRow("exam wrong") << examCellText("7", "123", CardMark::Wrong)
                                << "7\r   ×" + r4 + QString(27, ' ') + ",123";
}

void TestCardText::cellForms()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

void TestCardText::readBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("id");
    for (CardMark mark : { CardMark::None, CardMark::Right, CardMark::Wrong }) {
        // The mark's int value tags the rows, e.g. "list 0" and "exam 2", so each of the nine rows
        // has its own name.
        const QByteArray m = QByteArray::number(int(mark));
        QTest::newRow("list " + m) << listCellText("12", "345", mark) << "12"
                                   << "345";
        QTest::newRow("exam " + m) << examCellText("7", "123", mark) << "7"
                                   << "123";
        // A whole-bank cell carries no separate id, so reading it back must give its number as
        // both number and id.
        QTest::newRow("whole bank " + m) << wholeBankCellText("57", mark) << "57"
                                         << "57";
    }
    // A null cell must read back to null number and id.
    QTest::newRow("empty cell") << QString() << QString() << QString();
}

void TestCardText::readBack()
{
    QFETCH(QString, text);
    QFETCH(QString, number);
    QFETCH(QString, id);
    const CellRef ref = readCell(text);
    QCOMPARE(ref.number, number);
    // readCell must find the number and id whatever mark the cell carries.
    QCOMPARE(ref.id, id);
    // Each reader's own choice of form agrees on every form its card holds.
    if (text.contains(','))
        QCOMPARE(readSplitCell(text).id, id);
    else
        QCOMPARE(readPlainCell(text).id, id);
}

void TestCardText::spokenName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // The spoken name uses the number, never the id, followed by its answer state; a null or
    // blank-only cell gives an empty name.
    QTest::newRow("whole bank") << wholeBankCellText("12") << "第12题，未答";
    QTest::newRow("whole bank right") << wholeBankCellText("12", CardMark::Right) << "第12题，答对";
    QTest::newRow("whole bank wrong") << wholeBankCellText("12", CardMark::Wrong) << "第12题，答错";
    QTest::newRow("list: the number, not the id") << listCellText("5", "88") << "第5题，未答";
    QTest::newRow("list right") << listCellText("5", "88", CardMark::Right) << "第5题，答对";
    QTest::newRow("exam wrong") << examCellText("100", "7", CardMark::Wrong) << "第100题，答错";
    QTest::newRow("exam right") << examCellText("1", "902", CardMark::Right) << "第1题，答对";
    QTest::newRow("blank cell") << QString() << QString();
    QTest::newRow("blanks only") << QString("   ") << QString();
}

void TestCardText::spokenName()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(cellSpokenName(text), expected);
}

void TestCardText::columnWidth_data()
{
    QTest::addColumn<int>("gridWidth");
    QTest::addColumn<int>("width");
    // The rows fit (gridWidth − 60) / 20 with halves rounded to even: 830 gives 38.5 → 38, 850
    // gives 39.5 → 40, and 1300 gives 62.
    QTest::newRow("designed") << 820 << 38;
    QTest::newRow("38.5 goes to 38") << 830 << 38;
    QTest::newRow("39.5 goes to 40") << 850 << 40;
    QTest::newRow("wider") << 1300 << 62;
}

void TestCardText::columnWidth()
{
    QFETCH(int, gridWidth);
    QFETCH(int, width);
    QCOMPARE(cardColumnWidth(gridWidth), width);
}

void TestCardText::questionText()
{
    // Practice text puts the frequency right after "5." and exam text puts a blank there; with
    // testType "1" the four options follow on \r-separated lines, and with "2" only the stem and a
    // trailing \r remain.
    Question q;
    q.testType = "1";
    q.frequency = "3";
    q.question = "在这种情况下怎样行驶？";
    q.optionA = "甲";
    q.optionB = "乙";
    q.optionC = "丙";
    q.optionD = "丁";
    QCOMPARE(practiceQuestionText("5", q),
        QString("5.(频率3)在这种情况下怎样行驶？\rA. 甲\rB. 乙\rC. 丙\rD. 丁"));
    QCOMPARE(
        examQuestionText("5", q), QString("5. 在这种情况下怎样行驶？\rA. 甲\rB. 乙\rC. 丙\rD. 丁"));
    q.testType = "2";
    QCOMPARE(practiceQuestionText("5", q), QString("5.(频率3)在这种情况下怎样行驶？\r"));
    QCOMPARE(examQuestionText("5", q), QString("5. 在这种情况下怎样行驶？\r"));
}

void TestCardText::answerState_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("state");
    // Only an empty or blank-only user answer counts as unanswered; otherwise the comparison is
    // exact, so "A " against "A" is wrong.
    QTest::newRow("unanswered") << ""
                                << "A" << int(AnswerState::Unanswered);
    QTest::newRow("only blanks") << " \t"
                                 << "A" << int(AnswerState::Unanswered);
    QTest::newRow("right") << "对"
                           << "对" << int(AnswerState::Right);
    QTest::newRow("wrong") << "B"
                           << "A" << int(AnswerState::Wrong);
    QTest::newRow("trailing blank is wrong") << "A "
                                             << "A" << int(AnswerState::Wrong);
}

void TestCardText::answerState()
{
    QFETCH(QString, user);
    QFETCH(QString, answer);
    QFETCH(int, state);
    // The leading :: reaches the free function, which the slot of the same name hides inside the
    // class.
    QCOMPARE(int(::answerState(user, answer)), state);
}

// The test runs under a QCoreApplication, with no widgets.
QTEST_GUILESS_MAIN(TestCardText)
#include "tst_cardtext.moc"

// The exam's rules without a window: countdown, score, result texts, the
// notice button's place, and the rules a bank gives with the pass mark they set.
#include "core/bankinfo.h"
#include "core/cardtext.h"
#include "core/examrules.h"
#include "core/questioncounts.h"

#include <QTest>

// Registering QuestionCounts as a metatype lets it be a QTest column and be read back with QFETCH.
Q_DECLARE_METATYPE(QuestionCounts)

class TestExamRules : public QObject
{
    Q_OBJECT
private slots:
    void countdownStep_data();
    void countdownStep();
    void countdownRefusesNonTimes_data();
    void countdownRefusesNonTimes();
    void score_data();
    void score();
    void resultText_data();
    void resultText();
    void noticeButton_data();
    void noticeButton();
    void rulesFromInfo_data();
    void rulesFromInfo();
    void passMark_data();
    void passMark();
    void notice_data();
    void notice();
    void pointsScore();
    void rulesProblems_data();
    void rulesProblems();
    void unanswered_data();
    void unanswered();
};

// Captions are mm:ss and step down one second, borrowing across minutes; one-digit parts are still
// read and come back zero-padded ("5:7" → "05:06"), and "00:00" wraps to "59:59".
void TestExamRules::countdownStep_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("next");
    QTest::newRow("first tick of an exam") << "45:00"
                                           << "44:59";
    QTest::newRow("within a minute") << "30:42"
                                     << "30:41";
    QTest::newRow("minute boundary") << "10:00"
                                     << "09:59";
    QTest::newRow("last second") << "00:01"
                                 << "00:00";
    QTest::newRow("single digits read as a time") << "5:7"
                                                  << "05:06";
    QTest::newRow("before midnight comes 23:59:59") << "00:00"
                                                    << "59:59";
    // Exams of an hour and more show their hours until the last hour.
    QTest::newRow("two hours") << "2:00:00"
                               << "1:59:59";
    QTest::newRow("within the hour") << "1:05:10"
                                     << "1:05:09";
    // At exactly one hour the caption drops its hour part and goes back to mm:ss.
    QTest::newRow("the last hour") << "1:00:00"
                                   << "59:59";
}

void TestExamRules::countdownStep()
{
    QFETCH(QString, caption);
    QFETCH(QString, next);
    // The leading :: reaches the free function, which the slot of the same name hides.
    QCOMPARE(::countdownStep(caption), next);
}

// Rejected: empty captions, captions without seconds, 60 minutes or seconds, letters, a trailing
// blank, hours given as "00", one-digit minutes after hours, and 60 minutes after hours.
void TestExamRules::countdownRefusesNonTimes_data()
{
    QTest::addColumn<QString>("caption");
    QTest::newRow("empty") << "";
    QTest::newRow("no seconds") << "45";
    QTest::newRow("sixty minutes") << "60:00";
    QTest::newRow("sixty seconds") << "00:60";
    QTest::newRow("letters") << "ab:cd";
    QTest::newRow("trailing blank") << "45:00 ";
    QTest::newRow("with hours") << "00:45:00";
    QTest::newRow("hours with one-digit minutes") << "1:5:09";
    QTest::newRow("hours with sixty minutes") << "1:60:00";
}

void TestExamRules::countdownRefusesNonTimes()
{
    QFETCH(QString, caption);
    try {
        ::countdownStep(caption);
        QFAIL("no error");
    } catch (const std::exception &e) {
        // The message always shows the caption with "00:" in front, e.g. "45" gives "'00:45' is
        // not a valid time".
        QCOMPARE(QString::fromUtf8(e.what()), "'00:" + caption + "' is not a valid time");
    }
}

void TestExamRules::score_data()
{
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<int>("score");
    // Only cells marked right score; wrong, unmarked and null cells add nothing, so 100 right
    // cells give 100.
    const QString right = examCellText("1", "12", CardMark::Right);
    const QString wrong = examCellText("2", "13", CardMark::Wrong);
    const QString open = examCellText("3", "14");
    QTest::newRow("nothing answered") << QStringList { open, open, QString() } << 0;
    QTest::newRow("right and wrong") << QStringList { right, wrong, right, open } << 2;
    QTest::newRow("only wrong") << QStringList { wrong, wrong } << 0;
    QTest::newRow("empty cells of a small paper")
        << QStringList { right, QString(), QString() } << 1;
    QTest::newRow("a full paper right") << QStringList(100, right) << 100;
}

void TestExamRules::score()
{
    QFETCH(QStringList, cells);
    QFETCH(int, score);
    QCOMPARE(examScore(cells), score);
}

void TestExamRules::resultText_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("text");
    const QString pass = "\r\r考试通过了,Vestrel软件代表全国人民祝贺您!继续保持哦!!";
    const QString fail = "\r\r革命尚未成功同志仍需努力!";
    // The boundary sits between 89 and 90, and the one-argument examPassed must agree with score
    // >= 90 on every row.
    QTest::newRow("0 fails") << 0 << "OMG!   您本次考试得分:0" + fail;
    QTest::newRow("89 fails") << 89 << "OMG!   您本次考试得分:89" + fail;
    QTest::newRow("90 passes") << 90 << "恭喜您!您本次考试得分:90" + pass;
    QTest::newRow("100 passes") << 100 << "恭喜您!您本次考试得分:100" + pass;
}

void TestExamRules::resultText()
{
    QFETCH(int, score);
    QFETCH(QString, text);
    QCOMPARE(examResultText(score), text);
    QCOMPARE(examPassed(score), score >= 90);
}

void TestExamRules::noticeButton_data()
{
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QPoint>("pos");
    // The rows fit x = w / 2 + 70 and y = h / 2 + 35, with halves rounded to even: width 857 gives
    // 428.5 → 428 → 498, and height 659 gives 329.5 → 330 → 365.
    QTest::newRow("designed size, half height to even below")
        << QSize(856, 657) << QPoint(498, 363);
    QTest::newRow("halves to even above") << QSize(855, 659) << QPoint(498, 365);
    QTest::newRow("odd width, even neighbour below") << QSize(857, 658) << QPoint(498, 364);
    QTest::newRow("maximised on 1920x1050") << QSize(1920, 1050) << QPoint(1030, 560);
    QTest::newRow("offscreen screen") << QSize(800, 600) << QPoint(470, 335);
}

void TestExamRules::noticeButton()
{
    QFETCH(QSize, outer);
    QFETCH(QPoint, pos);
    QCOMPARE(noticeButtonPos(outer), pos);
}

using Info = QMap<QString, QString>;

// Empty info gives the described rules: 100 questions, 45:00, pass mark 90, one point per question
// type and no mix.
void TestExamRules::rulesFromInfo_data()
{
    QTest::addColumn<Info>("info");
    QTest::addColumn<QString>("rules"); // questions minutes pass tf/choice/multiple points, mix
    QTest::newRow("no table: the described rules") << Info() << "100 45:00 90 1/1/1";
    // Here the question count 50 matches the mix 20 + 20 + 10, but it is set on its own: the next
    // row's mix of 0/0/10 keeps 100 questions.
    const Info four { { "examQuestions", "50" }, { "examMinutes", "30" }, { "passScore", "90" },
        { "pointsTrueFalse", "2" }, { "pointsChoice", "2" }, { "pointsMultiple", "2" },
        { "examTrueFalse", "20" }, { "examChoice", "20" }, { "examMultiple", "10" } };
    QTest::newRow("subject four") << four << "50 30:00 90 2/2/2 mix 20/20/10";
    QTest::newRow("a part of the mix: the rest none")
        << Info { { "examMultiple", "10" } } << "100 45:00 90 1/1/1 mix 0/0/10";
    // Blanks around a number are accepted, and minutes show as a countdown caption: 9 gives
    // "09:00".
    QTest::newRow("blanks around a number")
        << Info { { "examMinutes", " 9 " } } << "100 09:00 90 1/1/1";
    // Values that are no sound number leave the described rule.
    QTest::newRow("not numbers") << Info { { "examQuestions", "五十" }, { "examMinutes", "30分" },
        { "passScore", "-1" }, { "pointsChoice", "1.5" } }
                                 << "100 45:00 90 1/1/1";
    // Zero questions, 121 minutes, zero or 101 points and a pass mark of 0 all fall back to the
    // described values.
    QTest::newRow("out of range") << Info { { "examQuestions", "0" }, { "examMinutes", "121" },
        { "pointsTrueFalse", "0" }, { "pointsMultiple", "101" }, { "passScore", "0" } }
                                  << "100 45:00 90 1/1/1";
    QTest::newRow("a minute") << Info { { "examMinutes", "1" } } << "100 01:00 90 1/1/1";
    // Sixty minutes or more switch the duration to the h:mm:ss form.
    QTest::newRow("an hour") << Info { { "examMinutes", "60" } } << "100 1:00:00 90 1/1/1";
    QTest::newRow("two hours") << Info { { "examMinutes", "120" } } << "100 2:00:00 90 1/1/1";
    // Any count of the mix given makes the mix, a paper of none included.
    QTest::newRow("a mix of nothing")
        << Info { { "examTrueFalse", "0" }, { "examQuestions", "30" } }
        << "30 45:00 90 1/1/1 mix 0/0/0";
    QTest::newRow("a mix of three noughts")
        << Info { { "examTrueFalse", "0" }, { "examChoice", "0" }, { "examMultiple", "0" } }
        << "100 45:00 90 1/1/1 mix 0/0/0";
    QTest::newRow("a mix given in no number is no mix")
        << Info { { "examTrueFalse", "x" }, { "examQuestions", "30" } } << "30 45:00 90 1/1/1";
}

void TestExamRules::rulesFromInfo()
{
    QFETCH(Info, info);
    QFETCH(QString, rules);
    const ExamRules r = examRules(BankInfo(info));
    // The row's expected text is built in this format: questions, duration caption, pass mark and
    // the three points, then " mix" and the three counts only when r.mixed is set.
    QString text = QStringLiteral("%1 %2 %3 %4/%5/%6")
                       .arg(r.questions)
                       .arg(r.duration())
                       .arg(r.passScore)
                       .arg(r.pointsTrueFalse)
                       .arg(r.pointsChoice)
                       .arg(r.pointsMultiple);
    if (r.mixed)
        text += QStringLiteral(" mix %1/%2/%3").arg(r.trueFalse).arg(r.choice).arg(r.multiple);
    QCOMPARE(text, rules);
}

void TestExamRules::passMark_data()
{
    QTest::addColumn<Info>("info");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("passMark");
    QTest::addColumn<bool>("shortened");
    const Info four { { "pointsTrueFalse", "2" }, { "pointsChoice", "2" },
        { "pointsMultiple", "2" }, { "examTrueFalse", "20" }, { "examChoice", "20" },
        { "examMultiple", "10" } };
    // The mark is the pass score scaled by the paper's points to a full paper's points, rounded
    // up: 30 of 100 gives 27, 99 gives 89.1 → 90, 1 gives 0.9 → 1.
    QTest::newRow("a full paper") << Info() << 100 << 100 << 90 << false;
    QTest::newRow("30 questions: 27") << Info() << 30 << 30 << 27 << true;
    QTest::newRow("99 questions: 89.1 rounds up") << Info() << 99 << 99 << 90 << true;
    QTest::newRow("1 question") << Info() << 1 << 1 << 1 << true;
    QTest::newRow("no question") << Info() << 0 << 0 << 0 << true;
    // Subject four has 20·2 + 20·2 + 10·2 = 100 full points; with 5 multiple-answer questions
    // short, 90 points give 81.
    QTest::newRow("subject four, full") << four << 50 << 100 << 90 << false;
    QTest::newRow("subject four, 5 multiple short") << four << 45 << 90 << 81 << true;
    // A pass mark of 0 (every paper passes) is not used: the described 90.
    QTest::newRow("a pass mark of 0 is not used")
        << Info { { "passScore", "0" } } << 30 << 30 << 27 << true;
}

void TestExamRules::passMark()
{
    QFETCH(Info, info);
    QFETCH(int, size);
    QFETCH(int, points);
    QFETCH(int, passMark);
    QFETCH(bool, shortened);
    const ExamRules rules = examRules(BankInfo(info));
    QCOMPARE(paperPassMark(rules, size, points), passMark);
    QCOMPARE(paperShortened(rules, size, points), shortened);
    // One point below the mark fails; a paper without questions never passes.
    QCOMPARE(examPassed(passMark, passMark, size), size > 0);
    QVERIFY(!examPassed(passMark - 1, passMark, size));
}

void TestExamRules::notice_data()
{
    QTest::addColumn<Info>("info");
    QTest::addColumn<QuestionCounts>("counts");
    QTest::addColumn<QString>("text");
    // The lambda fills in the bank's question counts, total and per type, which planPaper uses to
    // size the paper.
    auto counts = [](int questions, int trueFalse, int choice, int multiple) {
        QuestionCounts c;
        c.questions = questions;
        c.trueFalse = trueFalse;
        c.choice = choice;
        c.multiple = multiple;
        return c;
    };
    QTest::newRow("the described bank") << Info() << counts(902, 355, 547, 0)
                                        << "考试时间：45分钟\n试题数量：100题\n合格标准：90分";
    // A bank of 30 questions gives a 30-question paper, a mark of 27, and a line saying the 90%
    // share was used.
    QTest::newRow("30 questions")
        << Info() << counts(30, 15, 15, 0)
        << "考试时间：45分钟\n试题数量：30题\n合格标准：27分\n（题库不足，按90%计）";
    const Info four { { "examMinutes", "30" }, { "pointsTrueFalse", "2" }, { "pointsChoice", "2" },
        { "pointsMultiple", "2" }, { "examTrueFalse", "20" }, { "examChoice", "20" },
        { "examMultiple", "10" } };
    QTest::newRow("subject four") << four << counts(120, 50, 50, 20)
                                  << "考试时间：30分钟\n试题数量：50题，每题2分\n合格标准：90分";
    // Only 4 multiple-answer questions give 20 + 20 + 4 = 44 questions and 88 points, so the mark
    // is 79.2 rounded up to 80.
    QTest::newRow("subject four, 4 multiple-answer questions")
        << four << counts(120, 50, 50, 4)
        << "考试时间：30分钟\n试题数量：44题，每题2分\n合格标准：80分\n（题库不足，按90%计）";
    // The share printed is pass score over full paper, 85 / 90 = 94.4%, and the mark is 85·30/90 =
    // 28.3 rounded up to 29.
    QTest::newRow("a share that is no whole percent")
        << Info { { "passScore", "85" }, { "examQuestions", "90" } } << counts(30, 15, 15, 0)
        << "考试时间：45分钟\n试题数量：30题\n合格标准：29分\n（题库不足，按94.4%计）";
}

void TestExamRules::notice()
{
    QFETCH(Info, info);
    QFETCH(QuestionCounts, counts);
    QFETCH(QString, text);
    const ExamRules rules = examRules(BankInfo(info));
    QCOMPARE(noticeRulesText(rules, planPaper(rules, counts)), text);
}

void TestExamRules::pointsScore()
{
    const QString right = examCellText("1", "7", CardMark::Right);
    const QString wrong = examCellText("2", "8", CardMark::Wrong);
    // Points go by position: right cells at 0 and 2 add 2 + 3 = 5, the wrong cell's 2 is not
    // counted, and the null fourth cell has no points entry.
    QCOMPARE(examScore({ right, wrong, right, QString() }, { 2, 2, 3 }), 5);
}

void TestExamRules::rulesProblems_data()
{
    QTest::addColumn<Info>("info");
    // An empty problem stands for sound rules, which the slot turns into an empty list; otherwise
    // exactly one message is expected.
    QTest::addColumn<QString>("problem"); // empty: sound
    QTest::newRow("the described rules") << Info() << QString();
    QTest::newRow("a pass mark a full paper reaches")
        << Info { { "examQuestions", "20" }, { "passScore", "20" } } << QString();
    // Twenty one-point questions give at most 20 points, below 25; with multiple-answer questions
    // worth 2, the highest points, 40, reach it again.
    QTest::newRow("a pass mark above a full paper")
        << Info { { "examQuestions", "20" }, { "passScore", "25" } }
        << "passScore 25 is more than the 20 points of a full paper; no exam can be passed";
    QTest::newRow("the highest points reach it")
        << Info { { "examQuestions", "20" }, { "passScore", "25" }, { "pointsMultiple", "2" } }
        << QString();
    QTest::newRow("a mix of nothing")
        << Info { { "examTrueFalse", "0" }, { "examChoice", "0" }, { "examMultiple", "0" } }
        << "the mix asks for no question at all; no exam can be passed";
    // 100000 questions of 100 points give 10,000,000 points, so 9,000,000 is reachable; a mark of
    // 90 is reached by one right answer and is reported.
    const Info huge { { "examChoice", "100000" }, { "pointsChoice", "100" },
        { "passScore", "9000000" } };
    QTest::newRow("a huge mix of 100 points") << huge << QString();
    QTest::newRow("a huge mix of 100 points, 90 to pass")
        << Info { { "examChoice", "100000" }, { "pointsChoice", "100" }, { "passScore", "90" } }
        << "passScore 90 is no more than the 100 points of one question of a 100000-question "
           "paper; one right answer passes";
    // A mark of 1 on a 100-question paper is reported, but on a one-question paper the single
    // answer is the whole paper and it is not.
    QTest::newRow("a pass mark of 1 on the described paper")
        << Info { { "passScore", "1" } }
        << "passScore 1 is no more than the 1 points of one question of a 100-question paper; "
           "one right answer passes";
    QTest::newRow("a pass mark of 2") << Info { { "passScore", "2" } } << QString();
    QTest::newRow("a pass mark of 1 on a paper of 1")
        << Info { { "examQuestions", "1" }, { "passScore", "1" } } << QString();
}

void TestExamRules::rulesProblems()
{
    QFETCH(Info, info);
    QFETCH(QString, problem);
    QCOMPARE(::rulesProblems(examRules(BankInfo(info))),
        problem.isEmpty() ? QStringList() : QStringList { problem });
}

void TestExamRules::unanswered_data()
{
    QTest::addColumn<QVector<int>>("positions");
    QTest::addColumn<QString>("text");
    QVector<int> all;
    for (int p = 1; p <= 100; ++p)
        all << p;
    // Two neighbours stay listed apart, while runs of three or more collapse to "first～last".
    QTest::newRow("none") << QVector<int> {} << "全部试题均已作答。";
    QTest::newRow("one") << QVector<int> { 100 } << "尚有1题未作答：第100题";
    QTest::newRow("two in a row stay apart") << QVector<int> { 3, 4 } << "尚有2题未作答：第3、4题";
    QTest::newRow("runs of three become ranges")
        << QVector<int> { 3, 7, 61, 62, 63 } << "尚有5题未作答：第3、7、61～63题";
    QTest::newRow("the whole paper") << all << "尚有100题未作答：第1～100题";
}

void TestExamRules::unanswered()
{
    QFETCH(QVector<int>, positions);
    QFETCH(QString, text);
    QCOMPARE(unansweredText(positions), text);
}

// The test runs with no application object at all.
QTEST_APPLESS_MAIN(TestExamRules)
#include "tst_examrules.moc"

// The demo banks as `make demobank` builds them (tools/demobank.sh: makebank's
// questions and pictures, drvbank import, drvbank check), and their text
// questions traced back to the fact tables: each rests on facts with a
// source, and its answer follows from them. Subject four's bank carries its
// exam rules and multiple-answer questions.
#include "questionfile.h"
#include "testbank.h"
#include "toollocale.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

const QString kBlank = QStringLiteral("（　）");

// The result of one child process, with stdout and stderr merged into one text.
struct Run
{
    // Stays -1 when the process timed out, never started, or did not exit normally.
    int exitCode = -1;
    QString output;
};

// Runs program to its end, allowing up to 300000 ms (five minutes); a timeout or a failed start
// returns the default Run, which every exitCode check then fails on.
Run run(const QString &program, const QStringList &arguments)
{
    // The locale is set through the child's environment, so the messages compared below are the
    // English ones whatever the test machine's locale.
    QProcess process;
    // The messages asserted are the English ones.
    process.setProcessEnvironment(localeEnvironment(kEnglishLocale));
    process.setProgram(program);
    process.setArguments(arguments);
    // Merged channels let a failing check print everything the tool said in one message.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start();
    if (!process.waitForFinished(300000))
        return {};
    // An abnormal exit makes the exit code meaningless, so it is reported as -1; the output is
    // decoded from the local 8-bit encoding.
    return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
        QString::fromLocal8Bit(process.readAll()) };
}

// Reads a fact table from the source tree's data folder; a file that cannot be opened gives an
// empty vector, which the callers' size checks then fail on.
QVector<QuestionText> factRows(const char *table = "facts.csv")
{
    QFile file(QStringLiteral(DRV_SOURCE_DIR "/data/") + QLatin1String(table));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return readQuestionsCsv(file.readAll()).questions;
}

// One column of one question, as text.
QString column(const QString &bank, int id, const char *name)
{
    // The column name and the id are formatted straight into the query text, so name must be an
    // existing column of tb_test.
    return bankValue(bank, QString("select %1 from tb_test where id=%2").arg(name).arg(id))
        .toString();
}

// Position of letter within ABCD, so A gives 0 and D gives 3; a letter outside those gives -1.
int optionIndex(const QString &letter)
{
    return int(QStringLiteral("ABCD").indexOf(letter));
}

} // namespace

// The subject-one slots share m_bank and the lookups built once in initTestCase; the subject-four
// pair shares kemu4.db in m_dir.
class TestDemoBank : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyFactHasItsSource();
    void builtAndSound();
    void sameBankAsMakebankWrites();
    void textQuestionsFollowFromTheFacts();
    void everyFactIsAskedAbout();
    void subjectFourBuiltAndSound();
    void subjectFourFollowsFromItsFacts();
    void spreadsheetRoundTrip_data();
    void spreadsheetRoundTrip();

private:
    // Holds every bank the slots build, and is removed with the test object.
    QTemporaryDir m_dir;
    QString m_bank;
    // facts.csv rows in file order; the indices held in the hashes below point into this vector.
    QVector<QuestionText> m_facts;
    QHash<QString, bool> m_claims; // every filled claim of the facts: true or false
    QHash<QString, int> m_factOfQuestion; // fact question -> index
    QHash<QString, int> m_factOfClaim; // filled claim -> index
};

void TestDemoBank::initTestCase()
{
    m_facts = factRows();
    // A table of 200 rows or fewer, or one that failed to read, stops the whole test here.
    QVERIFY(m_facts.size() > 200);
    for (int i = 0; i < m_facts.size(); ++i) {
        const QuestionText &fact = m_facts.at(i);
        m_factOfQuestion.insert(fact.question, i);
        const int right = optionIndex(fact.answer);
        // Each fact gives four claims, and only the option its answer names makes a true one; for
        // a fact answered B, the claim made with optionB maps to true and the other three to
        // false.
        for (int o = 0; o < 4; ++o) {
            // Copied first because QString::replace works in place and fact is const.
            const QString claim = QString(fact.question).replace(kBlank, fact.options[size_t(o)]);
            // A claim text shared by two facts keeps the truth and index of the later fact, since
            // QHash::insert overwrites.
            m_claims.insert(claim, o == right);
            m_factOfClaim.insert(claim, i);
        }
    }

    m_bank = QDir(m_dir.path()).filePath("drv2013.db");
    // demobank.sh is given the build directory and the output path; its whole output is shown if
    // it fails.
    const Run built = run("sh",
        { QStringLiteral(DRV_SOURCE_DIR "/tools/demobank.sh"), QStringLiteral(DRV_BUILD_DIR),
            m_bank });
    QVERIFY2(built.exitCode == 0, qPrintable(built.output));
    QVERIFY(QFile::exists(m_bank));
    // Nothing of the work is left beside the bank.
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList { "drv2013.db" });
}

void TestDemoBank::everyFactHasItsSource()
{
    // A source must cite one article of the road traffic safety law or its implementing
    // regulations, numbered in Chinese numerals.
    const QRegularExpression source(
        QStringLiteral("^《道路交通安全法(实施条例)?》第[一二三四五六七八九十百零]+条$"));
    QSet<QString> chapters;
    for (const QuestionText &fact : m_facts) {
        QVERIFY2(
            source.match(fact.source).hasMatch(), qPrintable(fact.source + " " + fact.question));
        // Exactly one blank, so the claim expansion in initTestCase fills exactly one spot.
        QCOMPARE(fact.question.count(kBlank), 1);
        QCOMPARE(fact.kind, QString("choice"));
        chapters.insert(fact.chapter);
    }
    // All four chapters occur, and no other chapter name does.
    QCOMPARE(chapters, (QSet<QString> { "1", "2", "3", "4" }));
}

void TestDemoBank::builtAndSound()
{
    // The exact report pins each chapter's counts, which add up to the summary: 337+269+187+109 =
    // 902 questions, and 195+177+112+63 = 547 choice.
    const Run check
        = run(QStringLiteral(DRV_BUILD_DIR "/tools/drvbank/drvbank"), { "check", m_bank });
    QCOMPARE(check.exitCode, 0);
    // A line for each chapter, then the summary.
    QCOMPARE(check.output.split('\n', Qt::SkipEmptyParts),
        QStringList({ m_bank
                + ": 一、道路交通安全法律、法规和规章(337题): 195 choice, 142 true/false; "
                  "210 text, 127 picture",
            m_bank + ": 二、交通信号(269题): 177 choice, 92 true/false; 24 text, 245 picture",
            m_bank
                + ": 三、安全行车、文明驾驶基础知识(187题): 112 choice, 75 true/false; 135 text, "
                  "52 picture",
            m_bank
                + ": 四、机动车驾驶操作相关基础知识(109题): 63 choice, 46 true/false; 81 text, "
                  "28 picture",
            m_bank
                + ": sound; 902 questions: 337/269/187/109 by chapter, 450 text/452 picture, 547 "
                  "choice/355 true-false" }));
}

void TestDemoBank::sameBankAsMakebankWrites()
{
    // A desktop start runs makebank OUTPUT.db, which goes through the same
    // import code: the same bank.
    const QString other = QDir(m_dir.path()).filePath("other/drv2013.db");
    // The subfolder lets makebank keep its own file name without overwriting m_bank.
    QDir(m_dir.path()).mkdir("other");
    const Run made = run(QStringLiteral(DRV_BUILD_DIR "/tools/makebank/makebank"), { other });
    QVERIFY2(made.exitCode == 0, qPrintable(made.output));
    // Concatenates the columns of every row in id order into one string per bank, with the text
    // and blob columns as hex so that any difference in bytes shows.
    const QString dump = "select group_concat(id || bigCategory || testCategory || testType || "
                         "hex(question) || hex(optionA) || hex(optionB) || hex(optionC) || "
                         "hex(optionD) || hex(Answer) || frequency || picName || hex(pic), ',') "
                         "from (select * from tb_test order by id)";
    QCOMPARE(bankValue(other, dump), bankValue(m_bank, dump));
}

void TestDemoBank::textQuestionsFollowFromTheFacts()
{
    // Two generic stems whose four options are each a whole claim: under the right stem the chosen
    // option is the only true claim, under the wrong stem the only false one.
    const QString statementRight = QStringLiteral("下列说法中，正确的是？");
    const QString statementWrong = QStringLiteral("下列说法中，错误的是？");
    // Only rows whose testCategory is 1 are traced.
    for (int id = 1; id <= 902; ++id) {
        // The lambda shadows the namespace helper and fixes the bank and id; ::column reaches the
        // helper itself.
        auto column = [&](const char *name) { return ::column(m_bank, id, name); };
        if (column("testCategory") != "1")
            continue;
        const QString question = column("question");
        const QString answer = column("Answer");
        const QString where = QString("question %1: %2").arg(id).arg(question);
        // testType 2 is a true/false question: its text must be a claim, and 对 or 错 must match
        // that claim's truth.
        if (column("testType") == "2") {
            QVERIFY2(m_claims.contains(question), qPrintable(where));
            QCOMPARE(
                answer, m_claims.value(question) ? QStringLiteral("对") : QStringLiteral("错"));
            continue;
        }
        const QStringList options
            = { column("optionA"), column("optionB"), column("optionC"), column("optionD") };
        const int chosen = optionIndex(answer);
        // A choice answer must be a single letter from A to D.
        QVERIFY2(chosen >= 0, qPrintable(where));
        if (question == statementRight || question == statementWrong) {
            const bool askRight = question == statementRight;
            for (int o = 0; o < 4; ++o) {
                QVERIFY2(m_claims.contains(options.at(o)), qPrintable(where + " " + options.at(o)));
                // For each option, being the chosen one must coincide with its truth equalling
                // what the stem asks, so the chosen option is the only one that fits the stem.
                QCOMPARE(m_claims.value(options.at(o)) == askRight, o == chosen);
            }
            continue;
        }
        // Any other choice question must match a fact's question word for word.
        QVERIFY2(m_factOfQuestion.contains(question), qPrintable(where));
        const QuestionText &fact = m_facts.at(m_factOfQuestion.value(question));
        QStringList factOptions(fact.options.begin(), fact.options.end());
        QStringList sortedOptions = options;
        factOptions.sort();
        sortedOptions.sort();
        // The bank may order the options differently from the fact, so they are compared sorted;
        // the chosen text must be the fact's right option wherever it landed.
        QCOMPARE(sortedOptions, factOptions);
        QCOMPARE(options.at(chosen), fact.options[size_t(optionIndex(fact.answer))]);
    }
}

void TestDemoBank::everyFactIsAskedAbout()
{
    // As a choice question with its blank or as a true/false claim.
    QSet<int> asked;
    // The query returns only text questions; a fact counts as asked once its question, or one of
    // its four claims, appears as a question's text.
    for (int id = 1; id <= 902; ++id) {
        const QString question = bankValue(
            m_bank, QString("select question from tb_test where testCategory=1 and id=%1").arg(id))
                                     .toString();
        if (m_factOfQuestion.contains(question))
            asked.insert(m_factOfQuestion.value(question));
        if (m_factOfClaim.contains(question))
            asked.insert(m_factOfClaim.value(question));
    }
    // Each fact index enters the set at most once, so the sizes match only when every fact is
    // covered.
    QCOMPARE(asked.size(), m_facts.size());
}

void TestDemoBank::subjectFourBuiltAndSound()
{
    // Built in m_dir so that subjectFourFollowsFromItsFacts, the next slot, finds it.
    const QString bank = QDir(m_dir.path()).filePath("kemu4.db");
    // The fourth argument, 4, has demobank.sh build subject four's bank.
    const Run built = run("sh",
        { QStringLiteral(DRV_SOURCE_DIR "/tools/demobank.sh"), QStringLiteral(DRV_BUILD_DIR), bank,
            "4" });
    QVERIFY2(built.exitCode == 0, qPrintable(built.output));
    const Run check
        = run(QStringLiteral(DRV_BUILD_DIR "/tools/drvbank/drvbank"), { "check", bank });
    QCOMPARE(check.exitCode, 0);
    // Subject four's chapter names, the multiple answers counted in each.
    const QStringList lines = check.output.split('\n', Qt::SkipEmptyParts);
    // Four chapter lines and the summary; only the first and last are pinned, with chapters
    // 54+53+53+40 = 200 and the first chapter 20+20+14 = 54.
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines.first(),
        bank
            + ": 一、安全行车、文明驾驶常识(54题): 20 choice, 20 true/false, 14 multiple; 54 text, "
              "0 picture");
    QCOMPARE(lines.last(),
        bank
            + ": sound; 200 questions: 54/53/53/40 by chapter, 200 text/0 picture, 80 "
              "choice/80 true-false/40 multiple");
    // The rules in tb_info, sorted by name, as one string.
    QCOMPARE(bankValue(bank,
                 "select group_concat(name || '=' || value, ';') from (select * from tb_info "
                 "order by name)")
                 .toString(),
        QString("demo=1;examChoice=20;examMinutes=30;examMultiple=10;examQuestions=50;"
                "examTrueFalse=20;passScore=90;pointsChoice=2;pointsMultiple=2;pointsTrueFalse=2;"
                "subject=4;title=科目四"));
    // Subject one's demo bank is a demo bank too, with no rules of its own.
    QCOMPARE(bankValue(m_bank, "select group_concat(name || '=' || value) from tb_info").toString(),
        QString("demo=1"));
    // The same bank as a desktop start's makebank writes.
    const QString other = QDir(m_dir.path()).filePath("other-kemu4.db");
    const Run made = run(
        QStringLiteral(DRV_BUILD_DIR "/tools/makebank/makebank"), { other, "--subject", "4" });
    QVERIFY2(made.exitCode == 0, qPrintable(made.output));
    // A narrower dump than subject one's: id, type, question, the first and last option, and the
    // answer.
    const QString dump
        = "select group_concat(id || testType || hex(question) || hex(optionA) || "
          "hex(optionD) || hex(Answer), ',') from (select * from tb_test order by id)";
    QCOMPARE(bankValue(other, dump), bankValue(bank, dump));
}

// Every question of subject four's bank follows from its fact table: a
// choice question is a fact, a true/false question a claim, and each option
// of a multiple-answer question a claim whose truth its letter follows.
void TestDemoBank::subjectFourFollowsFromItsFacts()
{
    // Built by subjectFourBuiltAndSound; run on its own, this slot fails here.
    const QString bank = QDir(m_dir.path()).filePath("kemu4.db");
    QVERIFY(QFile::exists(bank));
    const QVector<QuestionText> facts = factRows("facts4.csv");
    QVERIFY(facts.size() > 100);
    QHash<QString, bool> claims;
    QSet<QString> factQuestions;
    for (const QuestionText &fact : facts) {
        QVERIFY2(fact.source.startsWith("《道路交通安全法"), qPrintable(fact.question));
        factQuestions.insert(fact.question);
        // The same expansion into claims as initTestCase, held locally for facts4.csv.
        for (int o = 0; o < 4; ++o)
            claims.insert(QString(fact.question).replace(kBlank, fact.options[size_t(o)]),
                o == optionIndex(fact.answer));
    }
    int multiple = 0;
    for (int id = 1; id <= 200; ++id) {
        auto column = [&](const char *name) { return ::column(bank, id, name); };
        const QString question = column("question");
        const QString answer = column("Answer");
        const QString where = QString("question %1: %2").arg(id).arg(question);
        const QString testType = column("testType");
        // The explanation states the true claim of the question's fact, or
        // of each option's fact in option order, and nothing else.
        QVERIFY2(!column("source").isEmpty(), qPrintable(where));
        QString explanation = column("explanation");
        QStringList stated;
        // A four-part explanation has each part led by a letter, a dot and a space, with the parts
        // joined by the full-width semicolon and one final character that chop drops. mid(3)
        // removes the three-character label and the full stop is added back, so each part becomes
        // a claim text again.
        if (explanation.startsWith(QStringLiteral("A. "))) {
            explanation.chop(1);
            for (const QString &part : explanation.split(QStringLiteral("；")))
                stated << part.mid(3) + QStringLiteral("。");
            QCOMPARE(stated.size(), 4);
        } else {
            stated << explanation;
        }
        for (const QString &claim : stated)
            QVERIFY2(claims.value(claim, false), qPrintable(where + " " + claim));
        if (testType == "2") {
            QVERIFY2(claims.contains(question), qPrintable(where));
            QCOMPARE(answer, claims.value(question) ? QStringLiteral("对") : QStringLiteral("错"));
        } else if (testType == "3") {
            ++multiple;
            // Every multiple-answer question uses this one stem; its answer is the letters of its
            // true options in A-to-D order, with at least two letters.
            QCOMPARE(question, QStringLiteral("下列说法中，正确的有？"));
            QString right;
            for (const char *letter : { "A", "B", "C", "D" }) {
                const QString option = column(qPrintable(QStringLiteral("option") + letter));
                QVERIFY2(claims.contains(option), qPrintable(where + " " + option));
                if (claims.value(option))
                    right += QLatin1String(letter);
            }
            QCOMPARE(answer, right);
            QVERIFY2(answer.size() >= 2, qPrintable(where));
        } else {
            // A choice question is either a fact's question or one of the generic stems, which
            // this check does not trace further.
            QVERIFY2(factQuestions.contains(question)
                    || question.startsWith(QStringLiteral("下列说法中，")),
                qPrintable(where));
        }
    }
    // 40 matches the multiple count in the check summary of subjectFourBuiltAndSound.
    QCOMPARE(multiple, 40);
}

void TestDemoBank::spreadsheetRoundTrip_data()
{
    QTest::addColumn<QString>("subject");
    QTest::newRow("subject one") << "1";
    QTest::newRow("subject four") << "4";
}

// A demo bank written out for a spreadsheet program (GBK), its pictures and
// rules beside it, and imported again: the same bank, sources and rules too.
void TestDemoBank::spreadsheetRoundTrip()
{
    QFETCH(QString, subject);
    QTemporaryDir work;
    const QString bank = work.filePath("demo.db");
    const Run built = run("sh",
        { QStringLiteral(DRV_SOURCE_DIR "/tools/demobank.sh"), QStringLiteral(DRV_BUILD_DIR), bank,
            subject });
    QVERIFY2(built.exitCode == 0, qPrintable(built.output));
    const QString drvbank = QStringLiteral(DRV_BUILD_DIR "/tools/drvbank/drvbank");
    // Both export and import get --pictures and --info, so the pictures and the tb_info rules
    // travel beside the spreadsheet file.
    const QStringList files
        = { "--pictures", work.filePath("pictures"), "--info", work.filePath("rules.csv") };
    const Run exported = run(drvbank,
        QStringList { "export", bank, "-o", work.filePath("questions.csv"), "--encoding", "gbk" }
            + files);
    QVERIFY2(exported.exitCode == 0, qPrintable(exported.output));
    const Run imported = run(drvbank,
        QStringList { "import", work.filePath("questions.csv"), "-o", work.filePath("again.db") }
            + files);
    QVERIFY2(imported.exitCode == 0, qPrintable(imported.output));
    // The import is given no encoding, yet its output must name GBK.
    QVERIFY2(imported.output.contains("GBK"), qPrintable(imported.output));
    QCOMPARE(bankDump(work.filePath("again.db")), bankDump(bank));
    // Guards against the two dumps being equal only because they lack the sources.
    QVERIFY(bankDump(bank).contains(QStringLiteral("《道路交通安全法")));
}

QTEST_GUILESS_MAIN(TestDemoBank)
#include "tst_demobank.moc"

#include "bankcheck.h"

#include "bank/bank.h"
#include "bank/bankerror.h"
#include "bank/codepage.h"
#include "bank/schema.h"
#include "core/bankinfo.h"
#include "core/captions.h"
#include "core/examrules.h"
#include "core/picturedata.h"
#include "core/pictureimport.h"
#include "core/questioncounts.h"
#include "rowcheck.h"

#include <QHash>
#include <QMap>
#include <QSet>

namespace {

// The counts of the 2013 bank, as the program's designed texts state them
// (main window, scope dialogs).
constexpr int kQuestions = 902;
constexpr int kChapterCounts[4] = { 337, 269, 187, 109 };
const char *const kChapterNames[4] = { "道路交通安全法律、法规和规章", "交通信号",
    "安全行车、文明驾驶基础知识", "机动车驾驶操作相关基础知识" };
constexpr int kTextCount = 450;
constexpr int kPictureCount = 452;
constexpr int kChoiceCount = 547;
constexpr int kTrueFalseCount = 355;

const QStringList kColumns = { "id", "bigCategory", "testCategory", "testType", "question",
    "optionA", "optionB", "optionC", "optionD", "Answer", "userAnswer", "easyWrong", "frequency",
    "pic", "picName" };
const QStringList kTextColumns = { "question", "optionA", "optionB", "optionC", "optionD", "Answer",
    "userAnswer", "easyWrong", "picName" };
// Optional text columns, checked where a bank has them.
const QStringList kOptionalTextColumns = { "explanation", "source" };

using Value = ResultTable::Value;

class Checker
{
public:
    explicit Checker(CheckReport &report)
        : m_report(report)
    { }

    void run(const QString &bankPath)
    {
        try {
            BankConnection bank(bankPath);
            checkIntegrity(bank);
            checkTableKind(bank);
            if (!checkColumns(bank))
                return;
            ResultTable rows = bank.query(QStringLiteral("select * from tb_test"));
            m_report.readable = true;
            checkIds(rows);
            for (rows.first(); !rows.eof(); rows.next())
                checkQuestion(rows);
            // A bank with tb_info is a bank of its own; one without passes for
            // the 2013 bank.
            if (checkInfo(bank)) {
                m_report.subjectFour = isSubjectFour(readBankInfo(bankPath));
                checkRules(bankPath);
            } else
                checkCounts();
        } catch (const BankError &error) {
            add(QStringLiteral("bank"),
                QString(error.text()).replace(QLatin1Char('\r'), QLatin1Char(' ')));
        }
    }

private:
    void add(const QString &topic, const QString &text)
    {
        m_report.findings.append({ topic, text, false });
    }

    void addNote(const QString &topic, const QString &text)
    {
        m_report.findings.append({ topic, text, true });
    }

    // The engine's own check of the file: a damaged page or free list makes
    // writes fail later with "database disk image is malformed".
    void checkIntegrity(BankConnection &bank)
    {
        ResultTable result = bank.query(QStringLiteral("pragma integrity_check"));
        for (; !result.eof(); result.next()) {
            // A problem a line; the first names the database it was found in.
            const QStringList lines
                = result.text(QStringLiteral("integrity_check")).split(QLatin1Char('\n'));
            for (const QString &line : lines) {
                if (line != QLatin1String("ok") && !line.startsWith(QLatin1String("*** ")))
                    add(QStringLiteral("integrity"),
                        QStringLiteral("the engine's integrity check: %1").arg(line));
            }
        }
    }

    // tb_test must be a plain table: a view or a trigger can change, refuse
    // or swallow what the trainer writes, and it then shows as stored what
    // is not.
    void checkTableKind(BankConnection &bank)
    {
        ResultTable objects = bank.query(
            QStringLiteral("select type, name from sqlite_master where tbl_name = 'tb_test' "
                           "collate nocase and type in ('view', 'trigger') order by type, name"));
        for (; !objects.eof(); objects.next()) {
            const QString name = objects.text(QStringLiteral("name"));
            if (objects.text(QStringLiteral("type")) == QLatin1String("view")) {
                add(QStringLiteral("table"),
                    QStringLiteral("tb_test is a view, not a table: the trainer's answers and "
                                   "marks cannot be stored in it"));
            } else {
                add(QStringLiteral("table"),
                    QStringLiteral("the trigger \"%1\" on tb_test may change or refuse what "
                                   "the trainer writes")
                        .arg(name));
            }
        }
    }

    bool checkColumns(BankConnection &bank)
    {
        ResultTable info = bank.query(QStringLiteral("pragma table_info(tb_test)"));
        if (info.rowCount() == 0) {
            add(QStringLiteral("table"), QStringLiteral("the bank has no table tb_test"));
            return false;
        }
        QHash<QString, QString> declared; // lower-case name -> declared type
        for (; !info.eof(); info.next())
            declared.insert(
                info.text(QStringLiteral("name")).toLower(), info.text(QStringLiteral("type")));
        m_textColumns = kTextColumns;
        for (const QString &column : kOptionalTextColumns) {
            if (declared.contains(column))
                m_textColumns << column;
        }
        bool complete = true;
        for (const QString &column : kColumns) {
            if (!declared.contains(column.toLower())) {
                add(QStringLiteral("columns"),
                    QStringLiteral("tb_test has no column %1").arg(column));
                complete = false;
            }
        }
        const QString picType = declared.value(QStringLiteral("pic"));
        if (declared.contains(QStringLiteral("pic"))
            && picType.compare(QLatin1String("BLOB"), Qt::CaseInsensitive) != 0) {
            add(QStringLiteral("columns"),
                QStringLiteral("the column pic is declared \"%1\", not BLOB: no picture can be "
                               "read from it")
                    .arg(picType));
        }
        return complete;
    }

    // Bank order must be ids 1, 2, 3 ... without gaps: the answer card numbers
    // the whole bank that way and random practice draws from that range.
    void checkIds(ResultTable &rows)
    {
        const int n = rows.rowCount();
        QSet<qint64> seen;
        bool orderReported = false;
        int position = 0;
        for (rows.first(); !rows.eof(); rows.next()) {
            ++position;
            const Value &id = rows.value(QStringLiteral("id"));
            if (id.kind != Value::Integer) {
                add(QStringLiteral("ids"),
                    QStringLiteral("question %1 of bank order has the id \"%2\", not a whole "
                                   "number")
                        .arg(position)
                        .arg(rows.text(QStringLiteral("id"))));
                continue;
            }
            if (seen.contains(id.integer)) {
                add(QStringLiteral("ids"),
                    QStringLiteral("the id %1 appears twice").arg(id.integer));
                continue;
            }
            seen.insert(id.integer);
            if (id.integer < 1 || id.integer > n) {
                add(QStringLiteral("ids"),
                    QStringLiteral("the id %1 lies outside 1 to %2").arg(id.integer).arg(n));
            } else if (id.integer != position && !orderReported) {
                add(QStringLiteral("ids"),
                    QStringLiteral("bank order is not id order: question %1 of bank order has "
                                   "the id %2")
                        .arg(position)
                        .arg(id.integer));
                orderReported = true;
            }
        }
        for (qint64 id = 1; id <= n; ++id) {
            if (!seen.contains(id))
                add(QStringLiteral("ids"), QStringLiteral("the id %1 is missing").arg(id));
        }
    }

    // The integer a column holds, or 0 (with a finding) when it holds none.
    int integerIn(const ResultTable &rows, const QString &column, const QString &who)
    {
        const Value &value = rows.value(column);
        if (value.kind == Value::Integer)
            return int(value.integer);
        add(column,
            QStringLiteral("%1: %2 holds \"%3\", not a whole number; statements compare it with "
                           "numbers and never find it")
                .arg(who, column, rows.text(column)));
        return 0;
    }

    void checkQuestion(const ResultTable &rows)
    {
        const QString who = QStringLiteral("question ") + rows.text(QStringLiteral("id"));
        ++m_report.counts.questions;

        for (const QString &column : m_textColumns) {
            const Value &value = rows.value(column);
            if (value.kind == Value::Text && !isValidCodePage(value.bytes)) {
                add(QStringLiteral("encoding"),
                    QStringLiteral("%1: %2 is not valid code page 936 text").arg(who, column));
            }
        }

        const int chapter = integerIn(rows, QStringLiteral("bigCategory"), who);
        m_chapter = nullptr;
        if (chapter >= 1 && chapter <= 4) {
            ++m_report.counts.chapters[chapter - 1];
            m_chapter = &m_report.counts.byChapter[chapter - 1];
        } else if (rows.value(QStringLiteral("bigCategory")).kind == Value::Integer)
            add(QStringLiteral("bigCategory"),
                QStringLiteral("%1: chapter %2 is not 1 to 4; no chapter practice shows it")
                    .arg(who)
                    .arg(chapter));

        if (rows.text(QStringLiteral("question")).trimmed().isEmpty())
            add(QStringLiteral("question"),
                QStringLiteral("%1: the question text is empty").arg(who));
        const Value testType = rows.value(QStringLiteral("testType"));
        const qsizetype shown = labelTextLength(rows.text(QStringLiteral("question")),
            { rows.text(QStringLiteral("optionA")), rows.text(QStringLiteral("optionB")),
                rows.text(QStringLiteral("optionC")), rows.text(QStringLiteral("optionD")) },
            testType.kind == Value::Integer && (testType.integer == 1 || testType.integer == 3)
                ? int(testType.integer)
                : 0);
        if (shown > kQuestionTextShown) {
            add(QStringLiteral("question"),
                QStringLiteral("%1: the question and its options hold %2 characters; the "
                               "question label of a window of the designed size shows about %3, "
                               "the rest is cut off")
                    .arg(who)
                    .arg(shown)
                    .arg(kQuestionTextShown));
        }

        checkAnswer(rows, who);
        checkPicture(rows, who);
    }

    // One question more of a kind, in the bank and in its chapter.
    void count(int KindCounts::*kind)
    {
        ++(m_report.counts.*kind);
        if (m_chapter)
            ++(m_chapter->*kind);
    }

    void checkAnswer(const ResultTable &rows, const QString &who)
    {
        const int testType = integerIn(rows, QStringLiteral("testType"), who);
        const QString answer = rows.text(QStringLiteral("Answer"));
        if (testType == 1 || testType == 3) {
            static const QStringList letters = { "A", "B", "C", "D" };
            if (testType == 1) {
                count(&KindCounts::choice);
                if (!letters.contains(answer)) {
                    add(QStringLiteral("Answer"),
                        QStringLiteral("%1: the answer \"%2\" is not A, B, C or D; the choice "
                                       "question can never be answered right")
                            .arg(who, answer));
                }
            } else {
                count(&KindCounts::multiple);
                const QString problem = multipleAnswerProblem(answer);
                if (!problem.isEmpty())
                    add(QStringLiteral("Answer"), who + QStringLiteral(": the ") + problem);
            }
            static const char *const options[] = { "optionA", "optionB", "optionC", "optionD" };
            for (const char *option : options) {
                if (rows.text(QLatin1String(option)).trimmed().isEmpty()) {
                    add(QStringLiteral("options"),
                        QStringLiteral("%1: a %2 question with %3 empty")
                            .arg(who,
                                testType == 1 ? QStringLiteral("choice")
                                              : QStringLiteral("multiple-answer"),
                                QLatin1String(option)));
                }
            }
        } else if (testType == 2) {
            count(&KindCounts::trueFalse);
            if (answer != QStringLiteral("对") && answer != QStringLiteral("错")) {
                add(QStringLiteral("Answer"),
                    QStringLiteral("%1: the answer \"%2\" is neither 对 nor 错; the true/false "
                                   "question can never be answered right")
                        .arg(who, answer));
            }
        } else if (rows.value(QStringLiteral("testType")).kind == Value::Integer) {
            add(QStringLiteral("testType"),
                QStringLiteral("%1: testType %2 is neither 1 (choice) nor 2 (true/false) nor 3 "
                               "(multiple answers); no answer button fits it")
                    .arg(who)
                    .arg(testType));
        }
    }

    void checkPicture(const ResultTable &rows, const QString &who)
    {
        const int testCategory = integerIn(rows, QStringLiteral("testCategory"), who);
        const QString picName = rows.text(QStringLiteral("picName"));
        const QString leaves = pictureNameProblem(picName);
        if (!leaves.isEmpty()) {
            add(QStringLiteral("picName"),
                QStringLiteral("%1: %2; the picture import refuses the bank").arg(who, leaves));
        }
        if (testCategory == 1) {
            count(&KindCounts::text);
            return;
        }
        if (testCategory != 2) {
            if (rows.value(QStringLiteral("testCategory")).kind == Value::Integer) {
                add(QStringLiteral("testCategory"),
                    QStringLiteral("%1: testCategory %2 is neither 1 (text) nor 2 (picture)")
                        .arg(who)
                        .arg(testCategory));
            }
            return;
        }
        count(&KindCounts::picture);
        const Value &pic = rows.value(QStringLiteral("pic"));
        if (pic.kind != Value::Blob) {
            const bool empty = pic.kind == Value::Null || pic.bytes.isEmpty();
            add(QStringLiteral("pic"),
                empty ? QStringLiteral("%1: a picture question without a picture").arg(who)
                      : QStringLiteral("%1: pic holds a %2 value, not picture bytes")
                            .arg(who,
                                pic.kind == Value::Text ? QStringLiteral("text")
                                                        : QStringLiteral("number")));
            return;
        }
        try {
            decodeQuestionPicture(pic.bytes);
        } catch (const BankError &error) {
            add(QStringLiteral("pic"),
                QStringLiteral("%1: the picture does not decode (%2)").arg(who, error.text()));
        }
    }

    void compare(const QString &what, int actual, int stated, const QString &where)
    {
        if (actual != stated) {
            addNote(QStringLiteral("counts"),
                QStringLiteral("%1: %2 in the bank, %3 stated by %4 for the 2013 bank; the "
                               "trainer's captions state %2")
                    .arg(what)
                    .arg(actual)
                    .arg(stated)
                    .arg(where));
        }
    }

    // The names and values of tb_info; false when the bank has none.
    bool checkInfo(BankConnection &bank)
    {
        const ResultTable has = bank.query(QStringLiteral(
            "select count(*) as n from sqlite_master where type='table' and name='tb_info'"));
        if (has.text(QStringLiteral("n")) == QLatin1String("0"))
            return false;
        ResultTable rows = bank.query(QStringLiteral("select name, value from tb_info"));
        for (; !rows.eof(); rows.next()) {
            const QString name = rows.text(QStringLiteral("name"));
            const Value &value = rows.value(QStringLiteral("value"));
            if (value.kind == Value::Text && !isValidCodePage(value.bytes)) {
                add(QStringLiteral("tb_info"),
                    QStringLiteral("tb_info: %1 is not valid code page 936 text").arg(name));
                continue;
            }
            const QString problem = infoValueProblem(name, rows.text(QStringLiteral("value")));
            if (!problem.isEmpty())
                add(QStringLiteral("tb_info"),
                    QStringLiteral("tb_info: %1; the trainer does without it").arg(problem));
        }
        return true;
    }

    // Rules that can be read but not kept: a pass mark no paper reaches, or
    // one that one right answer reaches.
    void checkRules(const QString &bankPath)
    {
        for (const QString &problem : rulesProblems(examRules(readBankInfo(bankPath))))
            add(QStringLiteral("tb_info"), QStringLiteral("tb_info: ") + problem);
    }

    void checkCounts()
    {
        const BankCounts &c = m_report.counts;
        compare(QStringLiteral("questions"), c.questions, kQuestions,
            QStringLiteral("the main window (lblTiku)"));
        for (int i = 0; i < 4; ++i) {
            compare(QStringLiteral("chapter %1 (%2)")
                        .arg(i + 1)
                        .arg(QString::fromUtf8(kChapterNames[i])),
                c.chapters[i], kChapterCounts[i], QStringLiteral("the chapter dialog"));
        }
        const QString special = QStringLiteral("the special-kind dialog");
        compare(QStringLiteral("text questions"), c.text, kTextCount, special);
        compare(QStringLiteral("picture questions"), c.picture, kPictureCount, special);
        compare(QStringLiteral("choice questions"), c.choice, kChoiceCount, special);
        compare(QStringLiteral("true/false questions"), c.trueFalse, kTrueFalseCount, special);
    }

    CheckReport &m_report;
    QStringList m_textColumns = kTextColumns;
    KindCounts *m_chapter = nullptr; // the current question's chapter; none outside 1 to 4
};

} // namespace

CheckReport checkBank(const QString &bankPath)
{
    CheckReport report;
    Checker(report).run(bankPath);
    return report;
}

int CheckReport::problems() const
{
    return int(std::count_if(
        findings.begin(), findings.end(), [](const CheckFinding &f) { return !f.note; }));
}

int CheckReport::notes() const
{
    return int(findings.size()) - problems();
}

namespace {

// Findings of one kind (problems or notes), their topics in the order they
// first appear and each topic's findings together.
QStringList topicLines(const CheckReport &report, bool notes, int perTopic)
{
    QStringList topics;
    QMap<QString, QStringList> byTopic;
    for (const CheckFinding &finding : report.findings) {
        if (finding.note != notes)
            continue;
        if (!byTopic.contains(finding.topic))
            topics << finding.topic;
        byTopic[finding.topic] << finding.text;
    }
    QStringList lines;
    for (const QString &topic : topics) {
        const QStringList &texts = byTopic[topic];
        for (qsizetype i = 0; i < texts.size() && i < perTopic; ++i)
            lines << texts.at(i);
        if (texts.size() > perTopic)
            lines << QStringLiteral("... and %1 more of the same kind (%2)")
                         .arg(texts.size() - perTopic)
                         .arg(topic);
    }
    return lines;
}

QString kindText(const KindCounts &k, bool withMultiple)
{
    QString text = QStringLiteral("%1 choice, %2 true/false").arg(k.choice).arg(k.trueFalse);
    if (withMultiple)
        text += QStringLiteral(", %1 multiple").arg(k.multiple);
    return text + QStringLiteral("; %1 text, %2 picture").arg(k.text).arg(k.picture);
}

} // namespace

QStringList reportLines(const CheckReport &report, int perTopic)
{
    QStringList lines = topicLines(report, false, perTopic);
    if (report.notes() > 0) {
        lines << QStringLiteral(
            "notes, nothing the trainer needs mended: its captions count the bank's own "
            "questions, and only its title line presents a bank without tb_info as the 2013 "
            "subject-one bank (drvbank rules BANK title=... names a bank of its own):");
        lines << topicLines(report, true, perTopic);
    }
    return lines;
}

QStringList chapterLines(const CheckReport &report)
{
    if (!report.readable)
        return {};
    const BankCounts &c = report.counts;
    QuestionCounts counts;
    std::copy(std::begin(c.chapters), std::end(c.chapters), std::begin(counts.chapters));
    BankInfo info;
    if (report.subjectFour)
        info = BankInfo({ { InfoName::Subject, QStringLiteral("4") } });
    const QStringList captions = chapterCaptions(info, counts);
    QStringList lines;
    for (int i = 0; i < 4; ++i)
        lines << captions.at(i) + QStringLiteral(": ") + kindText(c.byChapter[i], c.multiple > 0);
    return lines;
}

QString reportSummary(const CheckReport &report)
{
    const BankCounts &c = report.counts;
    QString counts = QStringLiteral("%1 questions: %2/%3/%4/%5 by chapter, %6 text/%7 "
                                    "picture, %8 choice/%9 true-false")
                         .arg(c.questions)
                         .arg(c.chapters[0])
                         .arg(c.chapters[1])
                         .arg(c.chapters[2])
                         .arg(c.chapters[3])
                         .arg(c.text)
                         .arg(c.picture)
                         .arg(c.choice)
                         .arg(c.trueFalse);
    if (c.multiple > 0)
        counts += QStringLiteral("/%1 multiple").arg(c.multiple);
    const int problems = report.problems();
    const int notes = report.notes();
    QString verdict = problems == 0 ? QStringLiteral("sound")
        : problems == 1             ? QStringLiteral("1 problem")
                                    : QStringLiteral("%1 problems").arg(problems);
    if (notes > 0)
        verdict
            += notes == 1 ? QStringLiteral(", 1 note") : QStringLiteral(", %1 notes").arg(notes);
    return report.readable ? verdict + QStringLiteral("; ") + counts : verdict;
}

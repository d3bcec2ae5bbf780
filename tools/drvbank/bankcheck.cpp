/*
 * Checks a bank file and gathers what it finds into a CheckReport, then turns that report into
 * text lines. checkBank runs one Checker over the file. The Checker first checks the file's
 * structure: the engine's integrity, what kind of object tb_test and the record tables are, and
 * tb_test's columns. It then walks the rows, checking ids, code page text, chapter, answer and
 * picture, and counts questions by kind in the whole bank and in each chapter. Whether tb_info
 * exists decides the last step: with it, the bank's rules are checked; without it, a bank of the
 * 2013 size is compared with that bank's counts. Each finding is either a problem or a note.
 * reportLines, chapterLines and reportSummary render the report.
 */
#include "bankcheck.h"

#include "bank/bank.h"
#include "bank/bankerror.h"
#include "bank/codepage.h"
#include "bank/recordtables.h"
#include "bank/schema.h"
#include "core/bankinfo.h"
#include "core/captions.h"
#include "core/examrules.h"
#include "core/picturedata.h"
#include "core/question.h"
#include "core/pictureimport.h"
#include "core/questioncounts.h"
#include "rowcheck.h"
#include "translation.h"

#include <QHash>
#include <QMap>
#include <QSet>

namespace {

// The counts of the 2013 bank, as the program's designed texts state them
// (main window, scope dialogs).
constexpr int kQuestions = 902;
// The four chapter counts add up to 902, and so do text plus picture (450 + 452) and choice plus
// true-false (547 + 355), so each group splits kQuestions; multiple-choice questions have no
// stated count.
constexpr int kChapterCounts[4] = { 337, 269, 187, 109 };
const char *const kChapterNames[4] = { "道路交通安全法律、法规和规章", "交通信号",
    "安全行车、文明驾驶基础知识", "机动车驾驶操作相关基础知识" };
constexpr int kTextCount = 450;
constexpr int kPictureCount = 452;
constexpr int kChoiceCount = 547;
constexpr int kTrueFalseCount = 355;

// checkColumns requires every one of these columns, matched by lower-case name; if any is missing,
// the run stops before any row is read.
const QStringList kColumns = { "id", "bigCategory", "testCategory", "testType", "question",
    "optionA", "optionB", "optionC", "optionD", "Answer", "userAnswer", "easyWrong", "frequency",
    "pic", "picName" };
// checkQuestion tests these for code page 936, but only where a value is stored as text, so NULLs
// and numbers in them pass.
const QStringList kTextColumns = { "question", "optionA", "optionB", "optionC", "optionD", "Answer",
    "userAnswer", "easyWrong", "picName" };
// Optional text columns, checked where a bank has them.
const QStringList kOptionalTextColumns = { "explanation", "source" };

using Value = ResultTable::Value;

// Holds the CheckReport by reference and fills it; m_textColumns and m_chapter carry state from
// one step of run to the next, so an instance serves a single run over a single bank.
class Checker
{
public:
    explicit Checker(CheckReport &report)
        : m_report(report)
    { }

    // Steps run in order: the structure checks come before any row is read, and a false
    // checkColumns ends the run with readable still false. Any BankError ends the run with
    // whatever was already gathered, plus one "bank" finding.
    void run(const QString &bankPath)
    {
        try {
            BankConnection bank(bankPath);
            checkIntegrity(bank);
            checkTableKind(bank);
            checkRecordTables(bank);
            if (!checkColumns(bank))
                return;
            // Counted first: a view that never ends is given up by the work
            // budget before its rows fill memory.
            bank.query(QStringLiteral("select count(*) from tb_test"));
            ResultTable rows = bank.query(QStringLiteral("select * from tb_test"));
            // Set only after the full select has succeeded; chapterLines and reportSummary show
            // counts only when it is true.
            m_report.readable = true;
            // The rows are walked twice, once by checkIds and once question by question, so every
            // id finding comes before the first per-question finding.
            checkIds(rows);
            for (rows.first(); !rows.eof(); rows.next())
                checkQuestion(rows);
            // A bank with tb_info is a bank of its own; one without it and of
            // the 2013 bank's size is that bank, set against its counts. A
            // smaller one (a class's few questions) is nobody's copy of it.
            if (checkInfo(bank)) {
                // subjectFour only changes the chapter captions that chapterLines builds.
                m_report.subjectFour = isSubjectFour(readBankInfo(bankPath));
                checkRules(bankPath);
            } else if (m_report.counts.questions == kQuestions)
                checkCounts();
        } catch (const BankError &error) {
            // Carriage returns in the engine's message become spaces, so the finding stays on one
            // report line.
            add(QStringLiteral("bank"),
                QString(error.text()).replace(QLatin1Char('\r'), QLatin1Char(' ')));
        }
    }

private:
    // A problem: counted by problems() and shown first by reportLines.
    void add(const QString &topic, const QString &text)
    {
        m_report.findings.append({ topic, text, false });
    }

    // A note: left out of problems(), and shown by reportLines after a heading of its own.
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
                        Drvbank::tr("数据库引擎的完整性检查：%1").arg(line));
            }
        }
    }

    // tb_test must be a plain table: a view or a trigger can change, refuse
    // or swallow what the trainer writes, and it then shows as stored what
    // is not.
    void checkTableKind(BankConnection &bank)
    {
        // The collation also finds objects attached to a differently cased tb_test. Ordered by
        // type, triggers ("trigger" sorts before "view") come before a view, each group ordered by
        // name.
        ResultTable objects = bank.query(
            QStringLiteral("select type, name from sqlite_master where tbl_name = 'tb_test' "
                           "collate nocase and type in ('view', 'trigger') order by type, name"));
        for (; !objects.eof(); objects.next()) {
            const QString name = objects.text(QStringLiteral("name"));
            if (objects.text(QStringLiteral("type")) == QLatin1String("view")) {
                add(QStringLiteral("table"),
                    Drvbank::tr("tb_test 是视图，不是表：训练程序的答案和标记存不进去"));
            } else {
                add(QStringLiteral("table"),
                    Drvbank::tr("tb_test 上的触发器“%1”可能改动或拒绝训练程序写入的内容")
                        .arg(name));
            }
        }
    }

    // The learner's record is kept only in tables as the trainer makes them:
    // a trigger or a view can swallow, change or invent what it records, so
    // the trainer keeps no record in a bank that has one.
    void checkRecordTables(BankConnection &bank)
    {
        using Kind = RecordTableProblem::Kind;
        // Each remaining problem becomes one "record" finding, and every such finding ends with
        // the same sentence.
        for (const RecordTableProblem &p : recordTableProblems(bank)) {
            // tb_test's own triggers and view are reported with the table.
            if (p.table == QLatin1String("tb_test"))
                continue;
            QString text;
            switch (p.kind) {
            case Kind::NotTable:
                text = QStringLiteral("%1 is a %2, not a table").arg(p.table, p.what);
                break;
            case Kind::Trigger:
                text = QStringLiteral("the trigger \"%1\" on %2 may change, swallow or wipe the "
                                      "learner's record")
                           .arg(p.what, p.table);
                break;
            case Kind::MissingColumn:
                text = QStringLiteral("%1 has no column %2").arg(p.table, p.what);
                break;
            case Kind::ColumnType:
                text = QStringLiteral("the column %1.%2 is declared \"%3\", not %4")
                           .arg(p.table, p.what, p.found, p.expected);
                break;
            case Kind::ExtraColumn:
                text = QStringLiteral("%1 has a column %2 that the trainer does not make")
                           .arg(p.table, p.what);
                break;
            case Kind::Definition:
                text = QStringLiteral("%1 is not defined as the trainer makes it (its keys or "
                                      "constraints differ): %2")
                           .arg(p.table, p.found.simplified());
                break;
            }
            add(QStringLiteral("record"),
                text
                    + QStringLiteral("; the trainer keeps no record of answers and exams in this "
                                     "bank"));
        }
    }

    bool checkColumns(BankConnection &bank)
    {
        ResultTable info = bank.query(QStringLiteral("pragma table_info(tb_test)"));
        // A missing tb_test shows up here only as an empty table_info; no column finding follows.
        if (info.rowCount() == 0) {
            add(QStringLiteral("table"), Drvbank::tr("题库里没有 tb_test 表"));
            return false;
        }
        // Keyed in lower case because column names are matched without regard to case, so a column
        // "answer" satisfies "Answer".
        QHash<QString, QString> declared; // lower-case name -> declared type
        for (; !info.eof(); info.next())
            declared.insert(
                info.text(QStringLiteral("name")).toLower(), info.text(QStringLiteral("type")));
        // Rebuilt from kTextColumns on each call, so an optional column is never added twice.
        m_textColumns = kTextColumns;
        for (const QString &column : kOptionalTextColumns) {
            if (declared.contains(column))
                m_textColumns << column;
        }
        bool complete = true;
        for (const QString &column : kColumns) {
            if (!declared.contains(column.toLower())) {
                add(QStringLiteral("columns"), Drvbank::tr("tb_test 没有 %1 列").arg(column));
                complete = false;
            }
        }
        // value() gives an empty type when pic is absent; the contains test keeps a missing pic
        // from being reported again here. A declared "blob" passes, but an undeclared type ("") is
        // reported.
        const QString picType = declared.value(QStringLiteral("pic"));
        if (declared.contains(QStringLiteral("pic"))
            && picType.compare(QLatin1String("BLOB"), Qt::CaseInsensitive) != 0) {
            add(QStringLiteral("columns"),
                Drvbank::tr("pic 列声明为“%1”，不是 BLOB：从中读不出图片").arg(picType));
        }
        return complete;
    }

    // Bank order must be ids 1, 2, 3 ... without gaps: the answer card numbers
    // the whole bank that way and random practice draws from that range.
    void checkIds(ResultTable &rows)
    {
        // n is the row count, so the valid ids are exactly 1 to n. For example, ids 1, 3, 3 give n
        // = 3: row 2 (id 3) is reported as out of order, row 3 as a duplicate, and id 2 as
        // missing.
        const int n = rows.rowCount();
        QSet<qint64> seen;
        bool orderReported = false;
        int position = 0;
        for (rows.first(); !rows.eof(); rows.next()) {
            ++position;
            const Value &id = rows.value(QStringLiteral("id"));
            // A text or real id is reported with its position and skipped; the number it would
            // have filled is then reported as missing by the final loop.
            if (id.kind != Value::Integer) {
                add(QStringLiteral("ids"),
                    Drvbank::tr("按题库顺序的第 %1 道题编号是“%2”，不是整数")
                        .arg(position)
                        .arg(rows.text(QStringLiteral("id"))));
                continue;
            }
            if (seen.contains(id.integer)) {
                add(QStringLiteral("ids"), Drvbank::tr("编号 %1 出现了两次").arg(id.integer));
                continue;
            }
            seen.insert(id.integer);
            // An id outside the range is not also checked against its position.
            if (id.integer < 1 || id.integer > n) {
                add(QStringLiteral("ids"),
                    Drvbank::tr("编号 %1 不在 1 到 %2 之间").arg(id.integer).arg(n));
            } else if (id.integer != position && !orderReported) {
                add(QStringLiteral("ids"),
                    Drvbank::tr("题库顺序不是编号顺序：按题库顺序的第 %1 道题编号是 %2")
                        .arg(position)
                        .arg(id.integer));
                orderReported = true;
            }
        }
        for (qint64 id = 1; id <= n; ++id) {
            if (!seen.contains(id))
                add(QStringLiteral("ids"), Drvbank::tr("缺少编号 %1").arg(id));
        }
    }

    // The integer a column holds, or 0 (with a finding) when it holds none.
    int integerIn(const ResultTable &rows, const QString &column, const QString &who)
    {
        const Value &value = rows.value(column);
        // The 0 returned for a non-integer falls outside every range the callers accept. The
        // callers test the value's kind again before their own range finding, so the same value is
        // never reported twice.
        if (value.kind == Value::Integer)
            return int(value.integer);
        add(column,
            Drvbank::tr("%1：%2 是“%3”，不是整数；语句拿它和数字比较，永远找不到它")
                .arg(who, column, rows.text(column)));
        return 0;
    }

    void checkQuestion(const ResultTable &rows)
    {
        // Built from the id's text, so even a question with a non-integer id can be named.
        const QString who = Drvbank::tr("第 %1 题").arg(rows.text(QStringLiteral("id")));
        // Counts every row read, so it equals the row count; run compares it with kQuestions.
        ++m_report.counts.questions;

        for (const QString &column : m_textColumns) {
            const Value &value = rows.value(column);
            if (value.kind == Value::Text && !isValidCodePage(value.bytes)) {
                add(QStringLiteral("encoding"),
                    Drvbank::tr("%1：%2 不是有效的代码页 936 文字").arg(who, column));
            }
        }

        const int chapter = integerIn(rows, QStringLiteral("bigCategory"), who);
        // Reset for each question, so that count() tallies a question outside chapters 1 to 4 in
        // the bank totals alone.
        m_chapter = nullptr;
        if (chapter >= 1 && chapter <= 4) {
            ++m_report.counts.chapters[chapter - 1];
            m_chapter = &m_report.counts.byChapter[chapter - 1];
        } else if (rows.value(QStringLiteral("bigCategory")).kind == Value::Integer)
            add(QStringLiteral("bigCategory"),
                Drvbank::tr("%1：章节 %2 不是 1 到 4；按章节练习时看不到它").arg(who).arg(chapter));

        if (rows.text(QStringLiteral("question")).trimmed().isEmpty())
            add(QStringLiteral("question"), Drvbank::tr("%1：题目是空的").arg(who));
        const Value testType = rows.value(QStringLiteral("testType"));
        // The type passed is the testType only when it is an integer 1 or 3, and 0 otherwise; the
        // result is compared with kQuestionTextShown.
        const qsizetype shown = labelTextLength(rows.text(QStringLiteral("question")),
            { rows.text(QStringLiteral("optionA")), rows.text(QStringLiteral("optionB")),
                rows.text(QStringLiteral("optionC")), rows.text(QStringLiteral("optionD")) },
            testType.kind == Value::Integer && (testType.integer == 1 || testType.integer == 3)
                ? int(testType.integer)
                : 0);
        if (shown > kQuestionTextShown) {
            add(QStringLiteral("question"),
                Drvbank::tr("%1：题目和选项共 %2 个字；设计大小的窗口里，题目标签大约显示 %3 个字，"
                            "其余的被截掉")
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
        // The member pointer lets one helper raise the same field in two places:
        // &KindCounts::choice raises counts.choice and, when the chapter is known,
        // m_chapter->choice.
        ++(m_report.counts.*kind);
        if (m_chapter)
            ++(m_chapter->*kind);
    }

    void checkAnswer(const ResultTable &rows, const QString &who)
    {
        // The answer is compared exactly, with no trimming or case folding, so "a" or " A" is
        // reported for a choice question.
        const int testType = integerIn(rows, QStringLiteral("testType"), who);
        const QString answer = rows.text(QStringLiteral("Answer"));
        if (testType == 1 || testType == 3) {
            static const QStringList letters = { "A", "B", "C", "D" };
            if (testType == 1) {
                count(&KindCounts::choice);
                if (!letters.contains(answer)) {
                    add(QStringLiteral("Answer"),
                        Drvbank::tr("%1：答案“%2”不是 A、B、C 或 D；这道选择题永远答不对")
                            .arg(who, answer));
                }
            } else {
                count(&KindCounts::multiple);
                const QString problem = multipleAnswerProblem(answer);
                if (!problem.isEmpty())
                    add(QStringLiteral("Answer"),
                        Drvbank::tr("%1：%2", "a question, what is wrong with its answer")
                            .arg(who, problem));
            }
            static const char *const options[] = { "optionA", "optionB", "optionC", "optionD" };
            // A choice question may have two or three options (A and B, or A
            // to C); one whose answer names a missing option is missing it.
            int optionCount = testType == 1
                ? choiceOptionCount(rows.text(QStringLiteral("optionA")),
                      rows.text(QStringLiteral("optionB")), rows.text(QStringLiteral("optionC")),
                      rows.text(QStringLiteral("optionD")))
                : 4;
            // If the answer's letter lies beyond the options found, all four are required. For
            // example, a count of 2 with answer "C" (index 2) raises the count to 4, so empty
            // optionC and optionD are reported. An answer that is not a single letter gives -1 and
            // changes nothing.
            if (letters.indexOf(answer) >= optionCount)
                optionCount = 4;
            for (int i = 0; i < optionCount; ++i) {
                const char *option = options[i];
                if (rows.text(QLatin1String(option)).trimmed().isEmpty()) {
                    add(QStringLiteral("options"),
                        (testType == 1 ? Drvbank::tr("%1：选择题的 %2 是空的")
                                       : Drvbank::tr("%1：多选题的 %2 是空的"))
                            .arg(who, QLatin1String(option)));
                }
            }
        } else if (testType == 2) {
            count(&KindCounts::trueFalse);
            if (answer != QStringLiteral("对") && answer != QStringLiteral("错")) {
                add(QStringLiteral("Answer"),
                    Drvbank::tr("%1：答案“%2”既不是“对”也不是“错”；这道判断题永远答不对")
                        .arg(who, answer));
            }
        } else if (rows.value(QStringLiteral("testType")).kind == Value::Integer) {
            add(QStringLiteral("testType"),
                Drvbank::tr("%1：testType %2 不是 1（选择）、2（判断）或 3（多选）；没有答题按钮"
                            "对得上它")
                    .arg(who)
                    .arg(testType));
        }
    }

    void checkPicture(const ResultTable &rows, const QString &who)
    {
        const int testCategory = integerIn(rows, QStringLiteral("testCategory"), who);
        const QString picName = rows.text(QStringLiteral("picName"));
        // picName is checked for every question, text questions included.
        const QString leaves = pictureNameProblem(picName);
        if (!leaves.isEmpty()) {
            add(QStringLiteral("picName"),
                Drvbank::tr("%1：%2；导入图片时会拒绝这个题库").arg(who, leaves));
        }
        // A text question is counted and returns here; nothing about its pic column is checked.
        if (testCategory == 1) {
            count(&KindCounts::text);
            return;
        }
        if (testCategory != 2) {
            if (rows.value(QStringLiteral("testCategory")).kind == Value::Integer) {
                add(QStringLiteral("testCategory"),
                    Drvbank::tr("%1：testCategory %2 既不是 1（文字）也不是 2（图片）")
                        .arg(who)
                        .arg(testCategory));
            }
            return;
        }
        count(&KindCounts::picture);
        const Value &pic = rows.value(QStringLiteral("pic"));
        if (pic.kind != Value::Blob) {
            // A NULL, or a text or number value with no bytes, counts as a missing picture. Other
            // non-blob values are told apart as text or number.
            const bool empty = pic.kind == Value::Null || pic.bytes.isEmpty();
            add(QStringLiteral("pic"),
                (empty                            ? Drvbank::tr("%1：图片题没有图片")
                        : pic.kind == Value::Text ? Drvbank::tr("%1：pic 里是文字，不是图片数据")
                                                  : Drvbank::tr("%1：pic 里是数字，不是图片数据"))
                    .arg(who));
            return;
        }
        try {
            // Only the BankError matters here; the decoded picture is discarded.
            decodeQuestionPicture(pic.bytes);
        } catch (const BankError &error) {
            add(QStringLiteral("pic"), Drvbank::tr("%1：图片解不开（%2）").arg(who, error.text()));
        }
    }

    void compare(const QString &what, int actual, int stated, const QString &where)
    {
        // A difference becomes a note, not a problem, so a bank that only differs from the 2013
        // counts still reports "no problems".
        if (actual != stated) {
            addNote(QStringLiteral("counts"),
                Drvbank::tr("%1：题库里有 %2，%4为 2013 年的题库写的是 %3；训练程序的说明文字"
                            "写 %2")
                    .arg(what)
                    .arg(actual)
                    .arg(stated)
                    .arg(where));
        }
    }

    // The names and values of tb_info; false when the bank has none.
    bool checkInfo(BankConnection &bank)
    {
        // Only a real table named tb_info counts; with one, the bank is treated as a bank of its
        // own, and its counts are never compared.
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
                    Drvbank::tr("tb_info：%1 不是有效的代码页 936 文字").arg(name));
                // A value that fails the code page test skips infoValueProblem, so it gets exactly
                // one finding.
                continue;
            }
            const QString problem = infoValueProblem(name, rows.text(QStringLiteral("value")));
            if (!problem.isEmpty())
                add(QStringLiteral("tb_info"),
                    Drvbank::tr("tb_info：%1；训练程序不用它").arg(problem));
        }
        return true;
    }

    // Rules that can be read but not kept: a pass mark no paper reaches, or
    // one that one right answer reaches.
    void checkRules(const QString &bankPath)
    {
        // The rules are read again from the file by its path, not through the open connection.
        for (const QString &problem : rulesProblems(examRules(readBankInfo(bankPath))))
            add(QStringLiteral("tb_info"), QStringLiteral("tb_info: ") + problem);
    }

    void checkCounts()
    {
        // Reached only for a bank without tb_info that holds exactly 902 questions. Each differing
        // count becomes a note naming the dialog that states the 2013 figure.
        const BankCounts &c = m_report.counts;
        for (int i = 0; i < 4; ++i) {
            compare(
                Drvbank::tr("第 %1 章（%2）").arg(i + 1).arg(QString::fromUtf8(kChapterNames[i])),
                c.chapters[i], kChapterCounts[i], Drvbank::tr("章节对话框"));
        }
        const QString special = Drvbank::tr("专项对话框");
        compare(Drvbank::tr("文字题"), c.text, kTextCount, special);
        compare(Drvbank::tr("图片题"), c.picture, kPictureCount, special);
        compare(Drvbank::tr("选择题"), c.choice, kChoiceCount, special);
        compare(Drvbank::tr("判断题"), c.trueFalse, kTrueFalseCount, special);
    }

    CheckReport &m_report;
    QStringList m_textColumns = kTextColumns;
    // Points into m_report.counts.byChapter, so it stays valid for as long as the report lives.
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
    // Counts the findings whose note flag is false; notes() is the rest, so the two always add up
    // to findings.size().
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
    // The QMap orders topics by key, so this list keeps each topic's first-seen order. For
    // example, with perTopic 3 and 5 findings on one topic, that topic gives three lines and then
    // one line saying two more remain.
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
            lines
                << Drvbank::tr("……同类的还有 %1 处（%2）").arg(texts.size() - perTopic).arg(topic);
    }
    return lines;
}

QString kindText(const KindCounts &k, bool withMultiple)
{
    // The multiple-choice count is added only when withMultiple is set. chapterLines sets it when
    // the bank has any multiple-choice question, so then every chapter line shows it, even as 0.
    QString text = Drvbank::tr("选择题 %1，判断题 %2").arg(k.choice).arg(k.trueFalse);
    if (withMultiple)
        text += Drvbank::tr("，多选题 %1").arg(k.multiple);
    return text + Drvbank::tr("；文字题 %1，图片题 %2").arg(k.text).arg(k.picture);
}

} // namespace

QStringList reportLines(const CheckReport &report, int perTopic)
{
    // Problems come first. The note heading, followed by the notes grouped by topic, is added only
    // when at least one note exists.
    QStringList lines = topicLines(report, false, perTopic);
    if (report.notes() > 0) {
        lines << Drvbank::tr("备注，训练程序不需要修改什么：它的说明文字数的是题库自己的题，只有"
                             "标题行把没有 tb_info 的题库当作 2013 年的科目一题库"
                             "（drvbank rules 题库 title=... 给题库起自己的名字）：");
        lines << topicLines(report, true, perTopic);
    }
    return lines;
}

QStringList chapterLines(const CheckReport &report)
{
    // An unreadable bank's counts are zeros or partial, so it gets no chapter lines.
    if (!report.readable)
        return {};
    const BankCounts &c = report.counts;
    QuestionCounts counts;
    // Only the per-chapter totals go into QuestionCounts; chapterCaptions receives no kind counts.
    std::copy(std::begin(c.chapters), std::end(c.chapters), std::begin(counts.chapters));
    BankInfo info;
    // For a subject four bank, a one-entry BankInfo with Subject set to 4 is built; otherwise the
    // default BankInfo is used.
    if (report.subjectFour)
        info = BankInfo({ { InfoName::Subject, QStringLiteral("4") } });
    const QStringList captions = chapterCaptions(info, counts);
    QStringList lines;
    for (int i = 0; i < 4; ++i)
        lines << Drvbank::tr("%1：%2").arg(
            captions.at(i), kindText(c.byChapter[i], c.multiple > 0));
    return lines;
}

QString reportSummary(const CheckReport &report)
{
    const BankCounts &c = report.counts;
    // The arguments fill %1 to %9 in order: the total, the four chapters, text, picture, choice,
    // true-false.
    QString counts = Drvbank::tr("%1 道题：按章节 %2/%3/%4/%5，文字题 %6/图片题 %7，"
                                 "选择题 %8/判断题 %9")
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
        counts += Drvbank::tr("/多选题 %1").arg(c.multiple);
    const int problems = report.problems();
    const int notes = report.notes();
    QString verdict = problems == 0 ? Drvbank::tr("没有问题")
        : problems == 1             ? Drvbank::tr("1 处问题")
                                    : Drvbank::tr("%1 处问题").arg(problems);
    if (notes > 0)
        verdict += notes == 1 ? Drvbank::tr("，1 条备注") : Drvbank::tr("，%1 条备注").arg(notes);
    // For an unreadable bank only the verdict is returned, because its counts were never gathered.
    return report.readable ? Drvbank::tr("%1；%2").arg(verdict, counts) : verdict;
}

#include "commands.h"

#include "bank/bank.h"
#include "bank/bankerror.h"
#include "bank/recordtables.h"
#include "bank/workbudget.h"
#include "bankbuild.h"
#include "bankcheck.h"
#include "bankclean.h"
#include "bankexport.h"
#include "bankrules.h"
#include "banktemplate.h"
#include "core/banklock.h"
#include "infofile.h"
#include "picturefiles.h"
#include "questionfile.h"
#include "rejectfile.h"
#include "rowcheck.h"
#include "templatewriter.h"
#include "translation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryFile>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <unistd.h>

namespace {

// Refused rows are listed up to this many; the rest are counted.
constexpr int kMaxListedProblems = 50;
// The lines a kind of problem names in the summary by kind.
constexpr int kLinesOfAKind = 5;

// One kind of problem among a file's rows: the problems that read alike but
// for the values they quote and the numbers in them.
struct ProblemKind
{
    QString example; // the first problem of the kind, as listed
    int count = 0;
    QVector<int> lines; // the first kLinesOfAKind lines with it
};

QString kindOfProblem(const QString &text)
{
    static const QRegularExpression quoted(QStringLiteral("“[^”]*”"));
    static const QRegularExpression digits(QStringLiteral("[0-9]+"));
    return QString(text).replace(quoted, QStringLiteral("“”")).replace(digits, "#");
}

QString lineOf(const QString &file, const LineProblem &problem)
{
    return problem.line > 0
        ? QStringLiteral("%1:%2: %3").arg(file).arg(problem.line).arg(problem.text)
        : QStringLiteral("%1: %2").arg(file, problem.text);
}

// A picture file of the export's folder: written under a new name beside
// it, then renamed over it, so that a link standing under that name is
// replaced, never followed.
void writeIntoFolder(const QDir &folder, const QString &fileName, const QByteArray &bytes)
{
    const QString target = folder.filePath(fileName);
    QTemporaryFile file(
        folder.filePath(QStringLiteral(".") + fileName + QStringLiteral(".XXXXXX")));
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush()
        || ::fsync(file.handle()) != 0)
        throw BankError(Drvbank::tr("写不了 %1：%2").arg(target, file.errorString()));
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    if (std::rename(
            QFile::encodeName(file.fileName()).constData(), QFile::encodeName(target).constData())
        != 0) {
        throw BankError(
            Drvbank::tr("写不了 %1：%2").arg(target, QString::fromLocal8Bit(std::strerror(errno))));
    }
    file.setAutoRemove(false);
}

// Reading a bank from anyone is bounded: a view that never ends is given up
// after this long, with the engine's memory held under WorkBudget's limit.
constexpr int kReadBudgetMs = 20000;

QString givenUpText()
{
    return QStringLiteral("读取超过%1秒，已放弃：tb_test 可能是没有尽头的视图 "
                          "(gave up after %1 s: tb_test may be a view that never ends)")
        .arg(kReadBudgetMs / 1000);
}

void writeAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw BankError(Drvbank::tr("写不了 %1：%2").arg(path, file.errorString()));
}

} // namespace

int runCheck(const Arguments &arguments, QTextStream &out, QTextStream &)
{
    const QString bank
        = arguments.input.isEmpty() ? QString::fromLatin1(kBankFileName) : arguments.input;
    WorkBudget budget(kReadBudgetMs);
    const CheckReport report = checkBank(QFileInfo(bank).absoluteFilePath());
    for (const QString &line : reportLines(report) + chapterLines(report))
        out << bank << ": " << line << '\n';
    if (budget.spent())
        out << bank << ": " << givenUpText() << '\n';
    out << bank << ": " << reportSummary(report) << '\n';
    return report.sound() ? 0 : 1;
}

namespace {

QByteArray readWhole(const QString &path, QTextStream &err, bool *ok)
{
    QFile file(path);
    *ok = file.open(QIODevice::ReadOnly);
    if (!*ok) {
        err << "drvbank: 读不了 " << path << " (cannot read: " << file.errorString() << ")\n";
        return {};
    }
    return file.readAll();
}

void tellEncoding(const QString &path, TextEncoding encoding, QTextStream &out)
{
    if (encoding != TextEncoding::Utf8)
        out << path << ": 不是 UTF-8，按 " << encodingName(encoding) << " 读入\n";
}

// The learner's record in the file at path that an import would replace:
// none when it is no SQLite file (or none yet). Throws BankError when the
// bank cannot be read.
// Whether the file at path (a link followed) is an SQLite file: a bank.
bool isBankFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(16).startsWith("SQLite format 3");
}

RecordCounts recordToReplace(const QString &path)
{
    if (!isBankFile(path))
        return {};
    BankConnection bank(path);
    return recordCounts(bank);
}

QString recordText(const RecordCounts &record)
{
    return QStringLiteral("答题记录 %1 条、考试 %2 场、错题本 %3 题")
        .arg(record.answers)
        .arg(record.exams)
        .arg(record.wrongBook);
}

// Whether the import may replace the bank at output, said on err when not:
// never while a trainer works on it (lock holds its lock from now until the
// new bank is in place), and over a learner's record only when the teacher
// says so. *replaced: the record it drops.
bool mayReplace(
    const Arguments &arguments, BankLock &lock, RecordCounts *replaced, QTextStream &err)
{
    const QString &output = arguments.output;
    if (lock.take(output) == BankLock::Result::HeldByOther) {
        err << "drvbank: " << output << ": 训练程序正在使用这个题库"
            << (lock.holder() > 0 ? QStringLiteral("（进程 %1）").arg(lock.holder()) : QString())
            << "，请先关闭它 (the bank is in use)\n"
            << "drvbank: 什么也没有写 (nothing written)\n";
        return false;
    }
    try {
        *replaced = recordToReplace(output);
    } catch (const BankError &error) {
        if (arguments.replaceRecords)
            return true;
        err << "drvbank: " << output << ": 读不出其中学员的学习记录 (cannot read the learner's "
            << "record): " << QString(error.text()).replace(QLatin1Char('\r'), QLatin1Char(' '))
            << '\n'
            << "drvbank: 确实要替换它，请加 --replace-records (to replace it all the same)\n"
            << "drvbank: 什么也没有写 (nothing written)\n";
        return false;
    }
    if (replaced->isEmpty() || arguments.replaceRecords)
        return true;
    err << "drvbank: " << output << ": 题库里有学员的学习记录：" << recordText(*replaced)
        << "；新题库里没有这些 (the bank holds a learner's record)\n"
        << "drvbank: 确实要丢掉它们，请加 --replace-records (to drop them all the same)\n"
        << "drvbank: 什么也没有写 (nothing written)\n";
    return false;
}

bool hasPictureProblem(const QStringList &problems)
{
    return std::any_of(problems.begin(), problems.end(),
        [](const QString &p) { return p.startsWith(QLatin1String("picture: ")); });
}

} // namespace

namespace {

// The import, a question at a time: each row checked (and its picture) as it
// comes, the first problems kept and the rest counted, and the sound rows
// written into the new bank for as long as no row is refused. Nothing of
// the file is held.
class ImportSink : public QuestionSink
{
public:
    // keepGoing: a refused row is left out and the rest still written;
    // refused() tells which rows were left out and why.
    ImportSink(const QString &output, PictureFiles *pictures, bool keepGoing = false)
        : m_output(output)
        , m_pictures(pictures)
        , m_keepGoing(keepGoing)
    { }

    void columns(OptionalColumns columns) override
    {
        m_columns = columns;
        if (m_builder)
            m_builder->addColumns(columns);
    }

    void question(const QuestionText &written) override
    {
        const int position = ++m_questions;
        QuestionText row = written;
        if (takeChoiceAsTrueFalse(row))
            ++m_trueFalseChoices;
        const QStringList why = rowProblems(row, position);
        for (const QString &text : why)
            problem({ row.line, text });
        if (m_pictures && !hasPictureProblem(why)) {
            for (const LineProblem &missing : m_pictures->check({ row }))
                problem(missing);
        }
        if (m_keepGoing) {
            if (!m_refused.contains(row.line))
                write(bankQuestion(row, ++m_written));
        } else if (m_problems == 0) {
            write(bankQuestion(row, position));
        }
    }

    void problem(const LineProblem &problem) override
    {
        if (m_kept.size() < kMaxListedProblems)
            m_kept.append(problem);
        ++m_problems;
        if (m_keepGoing) {
            m_refused[problem.line] << problem.text;
        } else {
            // Nothing will be written: the bank so far goes.
            m_builder.reset();
        }
        const QString key = kindOfProblem(problem.text);
        auto found = m_kindAt.constFind(key);
        if (found == m_kindAt.constEnd()) {
            found = m_kindAt.insert(key, int(m_kinds.size()));
            m_kinds.append({ problem.text, 0, {} });
        }
        ProblemKind &kind = m_kinds[*found];
        ++kind.count;
        if (kind.lines.size() < kLinesOfAKind && !kind.lines.contains(problem.line))
            kind.lines.append(problem.line);
    }

    int questions() const { return m_questions; }
    int problems() const { return m_problems; }
    // Choice rows with only the options 正确 and 错误 (or the like), read as
    // the true/false questions they are.
    int trueFalseChoices() const { return m_trueFalseChoices; }
    const QVector<LineProblem> &kept() const { return m_kept; }
    // The rows' problems by kind, in the order each kind first came.
    const QVector<ProblemKind> &kinds() const { return m_kinds; }
    // Why the bank could not be written, when no row was refused.
    const QString &buildError() const { return m_buildError; }
    BankBuilder *builder() { return m_builder.get(); }
    // When going on: the refused rows by the line they start on, with their reasons.
    const QHash<int, QStringList> &refused() const { return m_refused; }

private:
    void write(const BankQuestion &question)
    {
        if (!m_buildError.isEmpty())
            return;
        try {
            if (!m_builder) {
                m_builder = std::make_unique<BankBuilder>(m_output);
                m_builder->addColumns(m_columns);
            }
            m_builder->add(question);
        } catch (const BankError &error) {
            m_buildError = error.text();
            m_builder.reset();
        }
    }

    QString m_output;
    PictureFiles *m_pictures;
    bool m_keepGoing = false;
    QHash<int, QStringList> m_refused;
    int m_written = 0; // when going on: the rows written, all sound
    OptionalColumns m_columns;
    std::unique_ptr<BankBuilder> m_builder;
    QString m_buildError;
    int m_questions = 0;
    int m_problems = 0;
    int m_trueFalseChoices = 0;
    QVector<LineProblem> m_kept;
    QVector<ProblemKind> m_kinds;
    QHash<QString, int> m_kindAt; // kindOfProblem() to its place in m_kinds
};

// closing: the last line says that nothing was written.
void listProblems(const QString &file, const QVector<LineProblem> &problems, int count,
    const QVector<LineProblem> &infoProblems, const QString &infoFile, QTextStream &err,
    bool closing = true)
{
    for (const LineProblem &problem : infoProblems)
        err << lineOf(infoFile, problem) << '\n';
    for (qsizetype i = 0; i < problems.size() && i < kMaxListedProblems; ++i)
        err << lineOf(file, problems.at(i)) << '\n';
    if (count > kMaxListedProblems)
        err << "drvbank: 还有 " << count - kMaxListedProblems << " 处 (... and "
            << count - kMaxListedProblems << " more)\n";
    if (closing)
        err << "drvbank: 共 " << count + infoProblems.size()
            << " 处问题，什么也没有写 (nothing written)\n";
}

// When the listing stops short, which fault hits how many rows: each kind
// with its count and its first lines, the most frequent first.
void listKinds(const QString &file, QVector<ProblemKind> kinds, QTextStream &err)
{
    std::stable_sort(kinds.begin(), kinds.end(),
        [](const ProblemKind &a, const ProblemKind &b) { return a.count > b.count; });
    err << "drvbank: " << Drvbank::tr("问题按种类（处数、最先的几行）：") << '\n';
    for (const ProblemKind &kind : kinds) {
        QStringList lines;
        for (const int line : kind.lines)
            lines << QString::number(line);
        err << file << ": "
            << Drvbank::tr("%1 处，第 %2 行%3：%4")
                   .arg(kind.count)
                   .arg(lines.join(QStringLiteral(", ")),
                       kind.count > kind.lines.size() ? Drvbank::tr("等") : QString(), kind.example)
            << '\n';
    }
}

} // namespace

int runImport(const Arguments &arguments, QTextStream &out, QTextStream &err)
{
    const QString &input = arguments.input;
    const FileFormat format = formatOfFile(input);
    if (format == FileFormat::Unknown) {
        err << "drvbank: " << input << ": 文件名要以 .csv 或 .json 结尾 (the file name must end in "
            << ".csv or .json)\n";
        return 1;
    }
    QFile file(input);
    if (!file.open(QIODevice::ReadOnly)) {
        err << "drvbank: 读不了 " << input << " (cannot read: " << file.errorString() << ")\n";
        return 1;
    }
    // Problems of the whole: the picture folder (line 0, listed first).
    QVector<LineProblem> whole;
    std::optional<PictureFiles> pictures;
    if (!arguments.pictures.isEmpty()) {
        if (QFileInfo(arguments.pictures).isDir()) {
            pictures.emplace(QDir(arguments.pictures).absolutePath());
        } else {
            whole.append({ 0,
                QStringLiteral("--pictures: 图片文件夹 %1 不存在 (no such folder)")
                    .arg(arguments.pictures) });
        }
    }

    // Every row and every picture is looked at before anything is refused.
    const bool rejects = !arguments.rejects.isEmpty();
    ImportSink sink(arguments.output, pictures ? &*pictures : nullptr, rejects);
    const QuestionStream read = format == FileFormat::Csv
        ? streamQuestionsCsv(file, sink, kMaxListedProblems)
        : streamQuestionsJson(file, sink, kMaxListedProblems);
    file.close();
    tellEncoding(input, read.encoding, out);

    QVector<LineProblem> problems;
    int count = 0;
    if (!read.problems.isEmpty()) {
        // The file as a whole is refused: its rows count for nothing.
        problems = read.problems + whole;
        std::stable_sort(problems.begin(), problems.end(),
            [](const LineProblem &a, const LineProblem &b) { return a.line < b.line; });
        count = int(problems.size()) + read.moreProblems;
    } else {
        if (sink.questions() == 0 && sink.problems() == 0)
            problems.append(
                { 0, QStringLiteral("文件里一道题也没有 (the file holds no question)") });
        problems += whole + sink.kept();
        count = int(problems.size()) - int(sink.kept().size()) + sink.problems();
    }

    InfoFile info;
    if (!arguments.info.isEmpty()) {
        bool ok = false;
        const QByteArray infoBytes = readWhole(arguments.info, err, &ok);
        if (!ok)
            return 1;
        info = readInfoCsv(infoBytes);
        tellEncoding(arguments.info, decodeText(infoBytes).encoding, out);
    }
    // With --rejects, refused rows are left out when the rest can still be
    // a bank: the file as a whole was read, and some row is sound.
    const bool goOn = rejects && read.problems.isEmpty() && whole.isEmpty()
        && info.problems.isEmpty() && sink.builder() && sink.buildError().isEmpty();
    if (count > 0 || !info.problems.isEmpty()) {
        listProblems(input, problems, count, info.problems, arguments.info, err, !goOn);
        if (read.problems.isEmpty() && count > kMaxListedProblems)
            listKinds(input, sink.kinds(), err);
        if (!goOn)
            return 1;
    }

    BankLock lock;
    RecordCounts replaced;
    if (!mayReplace(arguments, lock, &replaced, err))
        return 1;
    try {
        if (!sink.buildError().isEmpty())
            throw BankError(sink.buildError());
        if (!sink.builder())
            throw BankError(QStringLiteral("No question was written"));
        const BuildResult built
            = sink.builder()->finish(info.values, pictures ? &*pictures : nullptr);
        if (sink.trueFalseChoices() > 0)
            out << arguments.output << ": "
                << Drvbank::tr("其中 %1 道选择题只有“正确”“错误”两个选项（或“对”“错”、“√”“×”），"
                               "按判断题读入")
                       .arg(sink.trueFalseChoices())
                << '\n';
        QString summary = Drvbank::tr("%1 道题").arg(built.questions);
        if (pictures)
            summary += Drvbank::tr("，%1 张图片").arg(built.pictures);
        out << arguments.output << ": " << summary << '\n';
        if (!replaced.isEmpty())
            out << arguments.output << ": 学员的学习记录已随旧题库丢掉：" << recordText(replaced)
                << " (the learner's record was replaced)\n";
    } catch (const BankError &error) {
        err << "drvbank: " << QString(error.text()).replace(QLatin1Char('\r'), QLatin1Char(' '))
            << '\n'
            << "drvbank: 什么也没有写 (nothing written)\n";
        return 1;
    }
    if (rejects) {
        // Written each time, so that it never holds the rows of an earlier import.
        QString why;
        if (!file.open(QIODevice::ReadOnly)
            || !writeRejectsCsv(file, sink.refused(), arguments.rejects, &why)) {
            err << "drvbank: " << Drvbank::tr("写不了 %1：%2").arg(arguments.rejects, why) << '\n';
            return 1;
        }
        if (!sink.refused().isEmpty())
            out << arguments.rejects << ": "
                << Drvbank::tr("%1 行没有导入，连同它们的问题写在这里：改好后可以再导入")
                       .arg(sink.refused().size())
                << '\n';
    }
    return 0;
}

namespace {

// What a GBK file cannot hold: each text with a character outside code page
// 936 (a U+FFFD that stands for bytes the bank holds broken, for one), as
// "question 3: optionB: ...". GB18030 would write four bytes for it, which
// are no GBK and which the import refuses.
QStringList charactersOutsideGbk(const ExportedBank &bank)
{
    QStringList problems;
    auto look = [&problems](const QString &who, const char *column, const QString &text) {
        const QString missing = characterWithoutCodePage(text);
        if (!missing.isEmpty())
            problems << QStringLiteral("%1: %2: 字符%3不在 GBK 里，GBK 的文件写不下它：不加 "
                                       "--encoding gbk，按 UTF-8 导出 (not in GBK)")
                            .arg(who, QLatin1String(column), missing);
    };
    for (const QuestionText &q : bank.questions) {
        const QString who = QStringLiteral("question ") + q.id;
        look(who, "question", q.question);
        static const char *const optionColumns[] = { "optionA", "optionB", "optionC", "optionD" };
        for (size_t i = 0; i < q.options.size(); ++i)
            look(who, optionColumns[i], q.options[i]);
        look(who, "answer", q.answer);
        look(who, "picture", q.picture);
        look(who, "explanation", q.explanation);
        look(who, "source", q.source);
    }
    for (auto it = bank.info.cbegin(); it != bank.info.cend(); ++it) {
        look(QStringLiteral("tb_info"), "name", it.key());
        look(QStringLiteral("tb_info ") + it.key(), "value", it.value());
    }
    return problems;
}

} // namespace

int runExport(const Arguments &arguments, QTextStream &out, QTextStream &err)
{
    const FileFormat format = formatOfFile(arguments.output);
    if (format == FileFormat::Unknown) {
        err << "drvbank: " << arguments.output << ": "
            << Drvbank::tr("文件名要以 .csv 或 .json 结尾") << '\n';
        return 1;
    }
    // A text file never takes the place of a bank (the bank read, or one a
    // trainer works on): the learner's record is in it.
    for (const QString &target : { arguments.output, arguments.info }) {
        if (!target.isEmpty() && isBankFile(target)) {
            err << "drvbank: " << target << ": 这是一个题库文件，导出不会覆盖它 (is a bank, "
                << "not replaced)\n"
                << "drvbank: 什么也没有写 (nothing written)\n";
            return 1;
        }
    }
    WorkBudget budget(kReadBudgetMs);
    try {
        const ExportedBank bank = exportBank(
            QFileInfo(arguments.input).absoluteFilePath(), !arguments.pictures.isEmpty());
        if (arguments.encoding == TextEncoding::Gbk) {
            const QStringList outside = charactersOutsideGbk(bank);
            if (!outside.isEmpty()) {
                for (qsizetype i = 0; i < outside.size() && i < kMaxListedProblems; ++i)
                    err << "drvbank: " << arguments.input << ": " << outside.at(i) << '\n';
                if (outside.size() > kMaxListedProblems)
                    err << "drvbank: 还有 " << outside.size() - kMaxListedProblems
                        << " 处 (... and " << outside.size() - kMaxListedProblems << " more)\n";
                err << "drvbank: 什么也没有写 (nothing written)\n";
                return 1;
            }
        }
        if (!arguments.pictures.isEmpty()) {
            if (!QDir().mkpath(arguments.pictures))
                throw BankError(Drvbank::tr("建不了文件夹 %1").arg(arguments.pictures));
            for (const auto &[name, bytes] : bank.pictures)
                writeIntoFolder(QDir(arguments.pictures), name + QStringLiteral(".JPEG"), bytes);
        }
        writeAtomically(arguments.output,
            format == FileFormat::Csv
                ? writeQuestionsCsv(bank.questions, bank.columns, arguments.encoding)
                : writeQuestionsJson(bank.questions, bank.columns));
        if (!arguments.info.isEmpty())
            writeAtomically(arguments.info, writeInfoCsv(bank.info, arguments.encoding));
        QString summary = Drvbank::tr("%1 道题").arg(bank.questions.size());
        if (!arguments.pictures.isEmpty())
            summary += Drvbank::tr("，%1 张图片在 %2 里")
                           .arg(bank.pictures.size())
                           .arg(arguments.pictures);
        if (arguments.encoding != TextEncoding::Utf8)
            summary += Drvbank::tr("，%1").arg(encodingName(arguments.encoding));
        out << arguments.output << ": " << summary << '\n';
    } catch (const BankError &error) {
        err << "drvbank: " << arguments.input << ": "
            << (budget.spent() ? givenUpText()
                               : QString(error.text()).replace(QLatin1Char('\r'), QLatin1Char(' ')))
            << '\n';
        return 1;
    }
    return 0;
}

int runTemplate(const Arguments &arguments, QTextStream &out, QTextStream &err)
{
    const QVector<TemplateFile> files = templateFiles(arguments.encoding, arguments.headers);
    const QStringList problems = templateProblems(arguments.input, files);
    if (!problems.isEmpty()) {
        for (const QString &problem : problems)
            err << "drvbank: " << problem << '\n';
        err << "drvbank: 什么也没有写 (nothing written)\n";
        return 1;
    }
    try {
        for (const QString &path : writeTemplate(arguments.input, files))
            out << path << '\n';
    } catch (const BankError &error) {
        err << "drvbank: " << error.text() << '\n' << "drvbank: 什么也没有写 (nothing written)\n";
        return 1;
    }
    return 0;
}

int runRules(const Arguments &arguments, QTextStream &out, QTextStream &err)
{
    const QString bank = QFileInfo(arguments.input).absoluteFilePath();
    try {
        if (arguments.settings.isEmpty()) {
            for (const QString &line : rulesLines(bank))
                out << arguments.input << ": " << line << '\n';
            return 0;
        }
        QStringList problems = settingProblems(arguments.settings);
        if (problems.isEmpty())
            problems = rulesProblemsAfter(bank, arguments.settings);
        if (!problems.isEmpty()) {
            for (const QString &problem : problems)
                err << arguments.input << ": " << problem << '\n';
            err << "drvbank: 什么也没有改 (nothing changed)\n";
            return 1;
        }
        // Not under a trainer that works on the bank: it reads its rules
        // once, when it opens the bank.
        BankLock lock;
        if (lock.take(bank) == BankLock::Result::HeldByOther) {
            err << "drvbank: " << arguments.input << ": 训练程序正在使用这个题库"
                << (lock.holder() > 0 ? QStringLiteral("（进程 %1）").arg(lock.holder())
                                      : QString())
                << "，请先关闭它 (the bank is in use)\n"
                << "drvbank: 什么也没有改 (nothing changed)\n";
            return 1;
        }
        setRules(bank, arguments.settings);
        for (const QString &setting : arguments.settings)
            out << arguments.input << ": " << setting << '\n';
    } catch (const BankError &error) {
        err << "drvbank: " << arguments.input << ": "
            << QString(error.text()).replace(QLatin1Char('\r'), QLatin1Char(' ')) << '\n';
        return 1;
    }
    return 0;
}

int runClean(const Arguments &arguments, QTextStream &out, QTextStream &err)
{
    const QString bank = QFileInfo(arguments.input).absoluteFilePath();
    // The same lock as a trainer's: a trainer working on the bank would
    // write its learner's answers back into it.
    BankLock lock;
    if (lock.take(bank) == BankLock::Result::HeldByOther) {
        err << "drvbank: " << arguments.input << ": "
            << (lock.holder() > 0 ? Drvbank::tr("训练程序（进程 %1）正在使用这个题库，请先关闭它")
                                        .arg(lock.holder())
                                  : Drvbank::tr("训练程序正在使用这个题库，请先关闭它"))
            << '\n'
            << "drvbank: " << Drvbank::tr("什么也没有删") << '\n';
        return 1;
    }
    try {
        const LearnerTraces removed = cleanBank(bank);
        const QString lines[] = {
            Drvbank::tr("作答记录（tb_answer）：删掉 %1 条").arg(removed.answers),
            Drvbank::tr("考试（tb_exam）：删掉 %1 场").arg(removed.exams),
            Drvbank::tr("考卷上的题（tb_examquestion）：删掉 %1 道").arg(removed.examQuestions),
            Drvbank::tr("存着的答案（userAnswer）：清掉 %1 道题的").arg(removed.storedAnswers),
            Drvbank::tr("错题本（easyWrong）：清掉 %1 道题").arg(removed.wrongBook),
        };
        for (const QString &line : lines)
            out << arguments.input << ": " << line << '\n';
    } catch (const BankError &error) {
        err << "drvbank: " << arguments.input << ": "
            << QString(error.text()).replace(QLatin1Char('\r'), QLatin1Char(' ')) << '\n'
            << "drvbank: " << Drvbank::tr("什么也没有删") << '\n';
        return 1;
    }
    return 0;
}

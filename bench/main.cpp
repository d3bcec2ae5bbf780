// drvbench: how long the program's user actions take on the real windows,
// beside the least work each can cost on the same bank, and how much memory
// a long session takes. Run by `make bench`; never part of the test suite.
#include "actions.h"
#include "benchbank.h"
#include "bounds.h"
#include "children.h"
#include "floors.h"
#include "report.h"

#include "app/application.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace {

struct Totals
{
    double worstRatio = 0;
    double worstP95 = 0;
    double coldStart = 0;
    double memoryGrowth = 0;
};

Row rowFor(const BenchBank &bank, const Measured &m, double commitMs)
{
    Row row;
    row.bank = bank.name;
    row.action = m.action;
    row.n = m.shown.count();
    row.median = m.shown.median();
    row.p95 = m.shown.p95();
    row.paintedP95 = m.painted.p95();
    row.floorMedian = m.floor.median();
    row.perStatementMedian = m.perStatement.median();
    row.opens = m.opens;
    row.commits = m.commits;
    // Where the floor was also timed without its commits, the difference is
    // their price; elsewhere the price of one commit, times their number.
    row.commitMs = m.uncommitted.count() > 0
        ? std::max(0.0, m.floor.median() - m.uncommitted.median())
        : m.commits * commitMs;
    return row;
}

void account(Totals &totals, const Row &row)
{
    totals.worstRatio = std::max(totals.worstRatio, row.ratio());
    if (row.withinFrame)
        totals.worstP95 = std::max(totals.worstP95, row.p95);
}

void benchBank(const BenchBank &source, const QString &root, Totals &totals)
{
    const BenchBank bank
        = copyBank(source, QDir(root).filePath(source.name + QStringLiteral(" work")));

    QVector<Row> rows;
    double commitMs = 0;
    {
        Floor one(bank.bankPath());
        Floor perStatement(bank.bankPath(), Floor::Connections::PerStatement);
        const Floors floors { one, perStatement };
        // A second bank of the same questions to switch to and back.
        const QString other = QDir(root).filePath(source.name + QStringLiteral(" other.db"));
        QFile::remove(other);
        if (!QFile::copy(bank.bankPath(), other))
            throw std::runtime_error("bench: cannot copy the bank to switch to");
        RunningProgram program(bank.dir);
        // The answer first: its floor with and without the commit prices a commit.
        const Measured answer = measureAnswer(floors, bank.questions, 200);
        commitMs = std::max(0.0, answer.floor.median() - answer.uncommitted.median());
        rows.append(rowFor(bank, measureNextOntoPicture(floors, bank.pictureIds, 400), commitMs));
        rows.append(rowFor(bank, measureSequentialMove(floors, bank.questions, 400), commitMs));
        rows.append(rowFor(bank, measureRandomMove(floors, 400), commitMs));
        rows.append(rowFor(bank, measureChapterList(floors, bank.chapterOne, 200), commitMs));
        rows.append(rowFor(bank, measureExamStart(floors, 200), commitMs));
        rows.append(rowFor(bank, answer, commitMs));
        rows.append(rowFor(bank,
            measureBankSwitch(floors, bank.bankPath(), other, bank.questions, 100), commitMs));
        if (bank.timeImport) {
            rows.append(rowFor(bank, measureImport(floors, 8), commitMs));
            rows.last().withinFrame = false;
        }
    }
    for (const Row &row : rows) {
        printRow(row);
        account(totals, row);
    }

    const ColdStart cold = measureColdStart(bank.dir, 20);
    Row coldRow;
    coldRow.bank = bank.name;
    coldRow.action = QStringLiteral("cold start to question 1 shown");
    coldRow.n = cold.program.count();
    coldRow.median = cold.program.median();
    coldRow.p95 = cold.program.p95();
    coldRow.floorMedian = cold.floor.median();
    coldRow.opens = -1;
    coldRow.commits = -1;
    coldRow.withinFrame = false;
    printRow(coldRow);
    account(totals, coldRow);
    totals.coldStart = std::max(totals.coldStart, coldRow.median);

    std::printf("%s: the commit of a one-row change costs %.2f ms", bank.name.toUtf8().constData(),
        commitMs);
    if (bank.timeImport) {
        const Row &import = rows.last();
        std::printf("; the import takes %.2f ms a picture",
            import.commits > 0 ? import.median / import.commits : 0.0);
    }
    std::printf("\n");
    std::fflush(stdout);
}

void sessionMemory(const BenchBank &source, const QString &root, Totals &totals)
{
    const BenchBank bank
        = copyBank(source, QDir(root).filePath(source.name + QStringLiteral(" session")));
    const SessionMemory memory = measureSession(bank.dir);
    const double growth = memory.session.peakMb - memory.startup.peakMb;
    std::printf("%s: peak resident memory %.1f MB after start-up, %.1f MB after 10,000 moves, "
                "1,000 answers and 10 exams (%+.1f MB); file pages of fonts and libraries "
                "%+.1f MB, heap in use %+.1f MB. A second session: heap in use %+.1f MB, "
                "peak %+.1f MB. %d error boxes.\n",
        bank.name.toUtf8().constData(), memory.startup.peakMb, memory.session.peakMb, growth,
        memory.session.fileMb - memory.startup.fileMb,
        memory.session.heapMb - memory.startup.heapMb, memory.again.heapMb - memory.session.heapMb,
        memory.again.peakMb - memory.session.peakMb, memory.errors);
    std::fflush(stdout);
    totals.memoryGrowth = std::max(totals.memoryGrowth, growth);
}

// The offscreen platform cannot pass a window's size limits on to a window
// system it does not have, and says so for every fixed-size window shown;
// that is no finding of the benchmark. Every other message stays.
QtMessageHandler &standardHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

void quietOffscreenNotices(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (text == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    standardHandler()(type, context, text);
}

// The benchmark and its children keep their settings and runtime files in
// folders of their own: the user's settings (the remembered bank) stay as
// they are, and a runtime folder exists even where the session has none.
void privateFolders(const QTemporaryDir &root)
{
    const QString config = QDir(root.path()).filePath(QStringLiteral("config"));
    const QString runtime = QDir(root.path()).filePath(QStringLiteral("runtime"));
    QDir().mkpath(config);
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
}

int runBench(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir folders;
    privateFolders(folders);
    QApplication app(argc, argv);
    applySkin();
    QTemporaryDir root;
    // --bounds: the bounded work alone.
    if (argc > 1 && std::strcmp(argv[1], "--bounds") == 0) {
        benchBoundedWork(root.path());
        return 0;
    }
    const QVector<BenchBank> banks = prepareBanks(root.path());
    for (const BenchBank &bank : banks)
        std::printf("%s: %d questions, %d with pictures, chapter 1 of %d\n",
            bank.name.toUtf8().constData(), bank.questions, bank.pictures, bank.chapterOne);
    std::printf("\n");
    printHeader();
    Totals totals;
    for (const BenchBank &bank : banks)
        benchBank(bank, root.path(), totals);
    std::printf(
        "\nmedian, p95: from the click to the state on screen; painted: to the next frame drawn.\n"
        "floor: the same statements on one open connection, the same pictures decoded; ratio: "
        "median / floor.\n"
        "floor with conn./stmt: those statements with a connection each, as the bank layer "
        "runs them;\nconnections cost: what that adds to the floor; commits cost: what the "
        "action's commits add (share of its median).\n"
        "worst p95 counts the actions a user waits one frame for, not the import or the cold "
        "start.\n\n");
    for (const BenchBank &bank : banks)
        sessionMemory(bank, root.path(), totals);
    benchBoundedWork(root.path());
    std::printf("worst ratio %.2f, worst p95 %.1f ms, cold start %.0f ms, memory growth %.1f MB\n",
        totals.worstRatio, totals.worstP95, totals.coldStart, totals.memoryGrowth);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    standardHandler() = qInstallMessageHandler(quietOffscreenNotices);
    try {
        if (argc > 1 && std::strcmp(argv[1], kColdStartOption) == 0)
            return coldStartChild(argc, argv);
        if (argc > 1 && std::strcmp(argv[1], kColdFloorOption) == 0)
            return coldFloorChild(argc, argv);
        if (argc > 1 && std::strcmp(argv[1], kSessionOption) == 0)
            return sessionChild(argc, argv);
        return runBench(argc, argv);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}

/*
 * Drives the running program's real windows through single user actions and times each one beside
 * the same bank work done directly on two floors. Each measure function first puts the main window
 * into a mode. Then, for each repetition, it draws a question from the seeded generator, times the
 * click with ActionTimer and checks the window with expect. Only after that does it time the
 * floor's matching work, once on one connection and once per statement. The windows must exist, so
 * a RunningProgram has to be alive while any measure function runs. Every measure function reads
 * the shared errorBoxes list, which that program's message routine fills.
 */
#include "actions.h"

#include "clicks.h"
#include "floors.h"
#include "probes.h"

#include "app/application.h"
#include "bank/bank.h"
#include "core/cardtext.h"
#include "core/modetext.h"
#include "core/pictureimport.h"
#include "platform/messages.h"
#include "platform/picturebox.h"
#include "platform/questionlabel.h"
#include "platform/stringgrid.h"
#include "windows/exam/ExamCard.h"
#include "windows/exam/QZMNFrm2.h"
#include "windows/import/ImportPicFrm.h"
#include "windows/main/MainFrm.h"
#include "windows/main/PracticeCard.h"
#include "windows/scope/ZJLXFrm.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <optional>
#include <random>
#include <stdexcept>

namespace {

// One engine shared by every measurement, with a fixed seed, so a run draws the same questions
// each time; calling the measurements in another order changes which questions each one gets.
std::mt19937 &rng()
{
    static std::mt19937 engine(20130101);
    return engine;
}

// Both ends are included, so pick(1, 902) can return 902; callers pass from <= to.
int pick(int from, int to)
{
    return std::uniform_int_distribution<int>(from, to)(rng());
}

// Error boxes raised while a measurement runs; any one spoils it.
QStringList &errorBoxes()
{
    static QStringList boxes;
    return boxes;
}

// The program's own messages (the import's count).
QStringList &messages()
{
    static QStringList shown;
    return shown;
}

// Error boxes are checked before the condition, so an error raised during the action fails the
// measurement even when the window looks right. Throwing ends the whole measurement.
void expect(bool condition, const QString &what)
{
    if (!errorBoxes().isEmpty())
        throw std::runtime_error("bench: error box: " + errorBoxes().first().toStdString());
    if (!condition)
        throw std::runtime_error("bench: the window does not show " + what.toStdString());
}

// Times one action from its event, counting what the bank layer did.
class ActionTimer
{
public:
    // The engine counts are read before the timer starts, so taking the snapshot is not part of
    // the timed span.
    explicit ActionTimer(Measured &into)
        : m_into(into)
        , m_before(engineCounts())
    {
        m_timer.start();
    }
    // Call this right after the handler returns. It records the time to the visible state and the
    // connections opened and commits made since construction.
    void shown()
    {
        m_shownMs = elapsedMs(m_timer);
        const EngineCounts after = engineCounts();
        m_opens = after.opens - m_before.opens;
        m_commits = after.commits - m_before.commits;
    }
    // Call this once after shown(), or the shown sample is 0. The count is read after the new
    // sample is added, so opens and commits stay running means. For example, an action with 2
    // opens and then one with 4 gives 2 at n=1, then 2 + (4 - 2) / 2 = 3 at n=2.
    void painted()
    {
        const double paintedMs = elapsedMs(m_timer);
        m_into.shown.add(m_shownMs);
        m_into.painted.add(paintedMs);
        const int n = m_into.shown.count();
        m_into.opens += (m_opens - m_into.opens) / n;
        m_into.commits += (m_commits - m_into.commits) / n;
    }

private:
    Measured &m_into;
    EngineCounts m_before;
    QElapsedTimer m_timer;
    double m_shownMs = 0;
    long m_opens = 0;
    long m_commits = 0;
};

// Times a click on a button as one action: to the state shown, then to the
// next frame painted.
void timeClick(Measured &m, QAbstractButton *button)
{
    // The timer is built before the click, so the counts and the clock include the whole handler.
    ActionTimer t(m);
    click(button);
    t.shown();
    paintPending();
    t.painted();
}

} // namespace

// The old directory is saved before the change so the destructor can restore it. Errors left over
// from an earlier program are cleared. The message routine sends Error messages to errorBoxes and
// all others to messages. It is installed before the windows are created, so messages raised while
// they start up are caught.
RunningProgram::RunningProgram(const QString &bankDir)
    : m_oldDir(QDir::currentPath())
{
    QDir::setCurrent(bankDir);
    errorBoxes().clear();
    setMessageRoutine([](MessageKind kind, const QString &text) {
        (kind == MessageKind::Error ? errorBoxes() : messages()).append(text);
    });
    createWindows();
    FrmMain->show();
    paintPending();
}

// Windows are destroyed while the message routine is still installed, so messages raised during
// teardown still land in the lists.
RunningProgram::~RunningProgram()
{
    destroyWindows();
    // A bank switch made the bank a path of its own; the next program
    // starts on its own folder's bank again.
    setBankFile(QString());
    setMessageRoutine({});
    QDir::setCurrent(m_oldDir);
}

void paintPending()
{
    // Runs one pass of the event loop; it does not wait until no events are left.
    QCoreApplication::processEvents();
}

// Uses the same side button as measureSequentialMove. It selects the cell just before a picture
// question and times the next-question click. With the ids survey collects, which never include 1,
// id - 1 always names an existing cell.
Measured measureNextOntoPicture(Floors floors, const QVector<int> &pictureIds, int reps)
{
    Measured m;
    m.action = QStringLiteral("\"下一题\" onto a picture question");
    click(FrmMain->sbtnSXLX);
    paintPending();
    for (int rep = 0; rep < reps; ++rep) {
        const int id = pictureIds.at(pick(0, int(pictureIds.size()) - 1));
        FrmMain->SelectCardCell(QString::number(id - 1));
        paintPending();
        timeClick(m, FrmMain->btnNext);
        // These checks run after t.painted(), so checking the label, cell and picture is not part
        // of the action's time.
        expect(FrmMain->sg->currentText() == QString::number(id), "the next card cell");
        expect(FrmMain->lblQuestion->text().startsWith(QString::number(id) + ".("),
            "the next question");
        expect(FrmMain->imgTest->hasPicture(), "the question's picture");
        // The floor timings come after the window checks and outside ActionTimer. The two floors
        // query the same id the window moved to.
        m.floor.add(timeMs([&] { floors.one.pointQuery(id); }));
        m.perStatement.add(timeMs([&] { floors.perStatement.pointQuery(id); }));
    }
    return m;
}

Measured measureSequentialMove(Floors floors, int questions, int reps)
{
    Measured m;
    m.action = QStringLiteral("\"下一题\", whole bank in order");
    click(FrmMain->sbtnSXLX);
    paintPending();
    for (int rep = 0; rep < reps; ++rep) {
        // from is at most questions - 1, so from + 1 is still a question. With 902 questions, from
        // is 1 to 901 and the target is 2 to 902; the bank needs at least 2 questions.
        const int from = pick(1, questions - 1);
        FrmMain->SelectCardCell(QString::number(from));
        paintPending();
        timeClick(m, FrmMain->btnNext);
        const QString to = QString::number(from + 1);
        expect(FrmMain->sg->currentText() == to, "the next card cell");
        expect(FrmMain->lblQuestion->text().startsWith(to + QStringLiteral(".(")),
            "the next question");
        m.floor.add(timeMs([&] { floors.one.pointQuery(from + 1); }));
        m.perStatement.add(timeMs([&] { floors.perStatement.pointQuery(from + 1); }));
    }
    return m;
}

Measured measureRandomMove(Floors floors, int reps)
{
    Measured m;
    m.action = QStringLiteral("\"下一题\", whole bank at random");
    // In random mode the next question is unknown in advance. The loop reads it back from the
    // current cell and gives the floors that same id.
    click(FrmMain->sbtnSJLX);
    paintPending();
    for (int rep = 0; rep < reps; ++rep) {
        timeClick(m, FrmMain->btnNext);
        const QString cell = FrmMain->sg->currentText();
        expect(FrmMain->lblQuestion->text().startsWith(cell + QStringLiteral(".(")),
            "the drawn question");
        m.floor.add(timeMs([&] { floors.one.pointQuery(cell.toLongLong()); }));
        m.perStatement.add(timeMs([&] { floors.perStatement.pointQuery(cell.toLongLong()); }));
    }
    return m;
}

// The window alternates between the two banks. The floors always switch to otherPath, after a
// fresh answer is stored there, so each timed floor switch also has an answer to clear.
Measured measureBankSwitch(
    Floors floors, const QString &bankPath, const QString &otherPath, int questions, int reps)
{
    Measured m;
    m.action = QStringLiteral("bank switch to question 1");
    Floor other(otherPath);
    for (int rep = 0; rep < reps; ++rep) {
        // rep 0 goes to otherPath, rep 1 to bankPath, and so on; an odd reps count therefore ends
        // on otherPath.
        const QString target = rep % 2 ? bankPath : otherPath;
        // Practice went on before the switch: answers to clear in both.
        floors.one.storeAnswer(pick(1, questions), QStringLiteral("A"));
        other.storeAnswer(pick(1, questions), QStringLiteral("A"));
        {
            ActionTimer t(m);
            FrmMain->switchBank(target);
            t.shown();
            paintPending();
            t.painted();
        }
        expect(FrmMain->lblQuestion->text().startsWith(QLatin1String("1.(")),
            "the bank's first question");
        expect(FrmMain->sg->questionCount() == questions, "the bank's card");
        other.storeAnswer(pick(1, questions), QStringLiteral("A"));
        m.floor.add(timeMs([&] { floors.one.bankSwitch(otherPath); }));
        other.storeAnswer(pick(1, questions), QStringLiteral("A"));
        m.perStatement.add(timeMs([&] { floors.perStatement.bankSwitch(otherPath); }));
    }
    // Back on the bank the other measurements use.
    if (reps % 2 == 1)
        FrmMain->switchBank(bankPath);
    floors.one.clearAnswers();
    other.clearAnswers();
    return m;
}

Measured measureChapterList(Floors floors, int chapterSize, int reps)
{
    Measured m;
    m.action = QStringLiteral("a chapter list of %1 questions loaded").arg(chapterSize);
    for (int rep = 0; rep < reps; ++rep) {
        // Practice went on before: there are answers to clear.
        floors.one.storeAnswer(pick(1, chapterSize), QStringLiteral("A"));
        // ActionTimer cannot be built empty and must start inside the dialog, so it waits in an
        // optional until the callback runs.
        std::optional<ActionTimer> t;
        // The dialog's button is pressed once the dialog runs; the side
        // button's handler returns when the first question is on screen.
        QTimer::singleShot(0, FrmZJLX, [&] {
            t.emplace(m);
            click(FrmZJLX->sbtnSXLX);
        });
        click(FrmMain->sbtnZJLX);
        // If the dialog never ran, the callback never fired, t is empty and t-> below must not be
        // reached.
        expect(t.has_value(), "the chapter dialog");
        t->shown();
        paintPending();
        t->painted();
        expect(FrmMain->modeText() == ModeText::ChapterSequential, "the chapter mode");
        // The card cell holds more than its number, so only the number field from readSplitCell is
        // compared.
        expect(readSplitCell(FrmMain->sg->currentText()).number == QLatin1String("1"),
            "the list's first cell");
        expect(FrmMain->lblQuestion->text().startsWith(QLatin1String("1.(")),
            "the list's first question");
        floors.one.storeAnswer(pick(1, chapterSize), QStringLiteral("A"));
        m.floor.add(timeMs([&] { floors.one.chapterList(QStringLiteral("1")); }));
        floors.one.storeAnswer(pick(1, chapterSize), QStringLiteral("A"));
        m.perStatement.add(timeMs([&] { floors.perStatement.chapterList(QStringLiteral("1")); }));
    }
    return m;
}

Measured measureExamStart(Floors floors, int reps)
{
    Measured m;
    m.action = QStringLiteral("exam start");
    for (int rep = 0; rep < reps; ++rep) {
        // An exam follows practice: there are answers to clear.
        floors.one.storeAnswer(pick(1, 902), QStringLiteral("A"));
        {
            ActionTimer t(m);
            // The action is showing the exam window. Its question text starts with "1. ", unlike
            // the main window's "1.(".
            FrmQZMN2->show();
            t.shown();
            paintPending();
            t.painted();
        }
        expect(readSplitCell(FrmQZMN2->sg->currentText()).number == QLatin1String("1"),
            "the paper's first cell");
        expect(FrmQZMN2->lblQuestion->text().startsWith(QLatin1String("1. ")),
            "the paper's first question");
        // An exam ends wherever its user was; the next one starts from there.
        FrmQZMN2->SelectCardCell(QString::number(pick(1, 100)));
        FrmQZMN2->hide();
        paintPending();
        floors.one.storeAnswer(pick(1, 902), QStringLiteral("A"));
        m.floor.add(timeMs([&] { floors.one.examStart(); }));
        floors.one.storeAnswer(pick(1, 902), QStringLiteral("A"));
        m.perStatement.add(timeMs([&] { floors.perStatement.examStart(); }));
    }
    return m;
}

Measured measureAnswer(Floors floors, int questions, int reps)
{
    Measured m;
    m.action = QStringLiteral("an answer recorded");
    click(FrmMain->sbtnSXLX);
    paintPending();
    for (int rep = 0; rep < reps; ++rep) {
        const int id = pick(1, questions);
        FrmMain->SelectCardCell(QString::number(id));
        paintPending();
        // The visibility of btnA is checked relative to the main window. If it shows, the question
        // takes a letter and is answered "A"; otherwise it is answered with btnCorrect and "对",
        // which is what the label must show afterwards.
        const bool choice = FrmMain->btnA->isVisibleTo(FrmMain);
        QPushButton *button = choice ? FrmMain->btnA : FrmMain->btnCorrect;
        const QString answer = choice ? QStringLiteral("A") : QStringLiteral("对");
        timeClick(m, button);
        const QString cell = FrmMain->sg->currentText();
        expect(cell.contains(kRightMark) || cell.contains(kWrongMark), "the card mark");
        expect(FrmMain->lblUserAnswer->text() == answer, "the answer given");
        // The floor starts from the same unanswered row: a row rewritten with
        // the bytes it already holds would not be written at all.
        floors.one.storeAnswer(id, QString());
        m.floor.add(timeMs([&] { floors.one.storeAnswer(id, answer); }));
        floors.one.storeAnswer(id, QString());
        m.perStatement.add(timeMs([&] { floors.perStatement.storeAnswer(id, answer); }));
        floors.one.storeAnswer(id, QString());
        // The same update in a transaction that is rolled back: no commit.
        floors.one.begin();
        // The rollback keeps the answer unstored, and the next repetition starts from the same row
        // state.
        m.uncommitted.add(timeMs([&] { floors.one.storeAnswer(id, answer); }));
        floors.one.rollback();
    }
    floors.one.clearAnswers();
    return m;
}

Measured measureImport(Floors floors, int reps)
{
    Measured m;
    // Every picture file is read into memory once, before any timing, so the floor timings hold
    // database writes only and no file reads.
    QVector<QPair<qint64, QByteArray>> pictures;
    for (const auto &[id, name] : floors.one.pictureNames()) {
        QFile file(pictureFilePath(pictureFolder(), name));
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("bench: no picture file " + file.fileName().toStdString());
        pictures.append({ id, file.readAll() });
    }
    m.action = QStringLiteral("picture import of %1 pictures").arg(pictures.size());
    for (int rep = 0; rep < reps; ++rep) {
        floors.one.clearPictures();
        messages().clear();
        timeClick(m, FrmImportPic->btnImport);
        // The import must raise exactly one message, its count text for all the pictures, and no
        // error box.
        expect(messages() == QStringList { importedCountText(int(pictures.size())) },
            "the import's count");
        floors.one.clearPictures();
        m.floor.add(timeMs([&] { floors.one.storePictures(pictures); }));
        floors.one.clearPictures();
        m.perStatement.add(timeMs([&] { floors.perStatement.storePictures(pictures); }));
        // The same updates in one transaction, committed once.
        floors.one.clearPictures();
        // begin and commit are inside the timed span, so this sample counts one commit for all the
        // pictures.
        m.uncommitted.add(timeMs([&] {
            floors.one.begin();
            floors.one.storePictures(pictures);
            floors.one.commit();
        }));
    }
    return m;
}

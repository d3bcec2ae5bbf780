/*
 * The shared base of the scope dialogs. It lays out the two speed buttons and turns a press into
 * the fields the main window reads after exec(). Each showing the program asks for runs the
 * subclass's showCounts first. A press sets TestType and lets the subclass take its scope, then
 * runs the count statement through the bank. SQL is then replaced by the id statement, in shuffled
 * form with the count for random practice. The dialog closes Accepted only if every one of these
 * steps finished.
 */
#include "windows/scope/scopedialog.h"

#include "bank/bank.h"
#include "bank/statements.h"
#include "platform/fonts.h"
#include "platform/guard.h"

#include <QShowEvent>
#include <QToolButton>

namespace {

constexpr QSize kButtonSize(95, 32);
constexpr int kButtonMargin = 24;

QToolButton *speedButton(QWidget *parent, const char *name, const QString &caption)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(caption);
    b->setIcon(QIcon(QStringLiteral(":/sidebutton.png")));
    b->setIconSize(QSize(20, 20));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Speed buttons take no focus: Enter and Escape never press them.
    b->setFocusPolicy(Qt::NoFocus);
    b->resize(kButtonSize);
    return b;
}

} // namespace

ScopeDialog::ScopeDialog(
    const char *name, const QString &caption, QSize clientSize, ModeTexts modes, QWidget *parent)
    : QDialog(parent)
    , m_modes(std::move(modes))
{
    setObjectName(QLatin1String(name));
    setWindowTitle(caption);
    // A title bar without buttons: the dialog is left through its own buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFont(tahomaFont(12));
    // ZXLX's showCounts changes this size again, and placeButtons has to follow every such change
    // so the buttons stay at the bottom.
    setFixedSize(clientSize);

    sbtnSXLX = speedButton(this, "sbtnSXLX", QStringLiteral("顺序练习"));
    sbtnSJLX = speedButton(this, "sbtnSJLX", QStringLiteral("随机练习"));
    placeButtons(clientSize);
    onSignal(sbtnSXLX, &QToolButton::clicked, this, &ScopeDialog::sbtnSXLXClick);
    onSignal(sbtnSJLX, &QToolButton::clicked, this, &ScopeDialog::sbtnSJLXClick);
}

void ScopeDialog::placeButtons(QSize clientSize)
{
    const int top = clientSize.height() - kButtonMargin - kButtonSize.height();
    sbtnSXLX->move(kButtonMargin + 16, top);
    // For 321 by 237, the top is 237 - 24 - 32 = 181, the left button sits at x 40 and the right
    // one at 321 - 24 - 16 - 95 = 186.
    sbtnSJLX->move(clientSize.width() - kButtonMargin - 16 - kButtonSize.width(), top);
}

void ScopeDialog::showEvent(QShowEvent *event)
{
    // Only shows the program asks for recount the bank, not window-system ones such as restoring
    // from minimised. A failed count keeps the old captions.
    if (!event->spontaneous()) {
        try {
            showCounts();
        } catch (const std::exception &) { }
    }
    QDialog::showEvent(event);
}

void ScopeDialog::sbtnSXLXClick()
{
    press(false);
}

void ScopeDialog::sbtnSJLXClick()
{
    press(true);
}

void ScopeDialog::press(bool shuffled)
{
    // TestType is set before counting, so it holds a mode even when the dialog then closes
    // Rejected. practiseScope takes nothing from a rejected dialog.
    TestType = shuffled ? m_modes.shuffled : m_modes.sequential;
    takeScope();
    bool counted = false;
    guarded([&] {
        SQL = countStatement();
        tb = QueryBank(SQL);
        // The chapter and kind statements call the column rowcount.
        rowCount = tb->text(QStringLiteral("rowCount"));
        // The count is read first because the shuffled id statement is built from it.
        SQL = shuffled ? shuffledIdStatement(idStatement(), rowCount) : idStatement();
        counted = true;
    });
    // Whatever happened: release the result and close.
    tb.reset();
    done(counted ? Accepted : Rejected);
}

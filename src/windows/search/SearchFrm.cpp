/*
 * The search dialog: a word box, a list of matching question captions, and buttons to practise the
 * matches or close. Each showing the program asks for reads the bank into a SearchIndex. Each text
 * change matches the words against that index and refills chosenIds and the list together, so list
 * row i belongs to chosenIds[i]. "练习这些题" sets TestType and accepts, which leaves chosenIds for the
 * main window's practiseList.
 */
#include "windows/search/SearchFrm.h"

#include "core/modetext.h"
#include "platform/fonts.h"
#include "platform/guard.h"
#include "platform/windowplace.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QShowEvent>
#include <QStringListModel>
#include <QVBoxLayout>

namespace {

constexpr QSize kClientSize(720, 520);

} // namespace

TFrmSearch::TFrmSearch(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmSearch"));
    setWindowTitle(QStringLiteral("搜索题目"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    setFont(tahomaFont(12));
    resize(kClientSize);
    // The dialog can be resized down to this minimum. The vertical layout gives any extra height
    // to the list, which has stretch factor 1.
    setMinimumSize(480, 360);

    auto named = [](QWidget *w, const char *name) {
        w->setObjectName(QLatin1String(name));
        return w;
    };
    Label1 = new QLabel(QStringLiteral("题目或选项中的文字（多个词用空格分开）："), this);
    named(Label1, "Label1");
    edtSearch = new QLineEdit(this);
    named(edtSearch, "edtSearch");
    edtSearch->setFont(tahomaFont(16));
    edtSearch->setClearButtonEnabled(true);
    edtSearch->setPlaceholderText(QStringLiteral("例如：安全带"));
    lblFound = new QLabel(this);
    named(lblFound, "lblFound");
    lstSearch = new QListView(this);
    named(lstSearch, "lstSearch");
    // One line a match, all of one height: a list of the whole bank is laid
    // out at once.
    lstSearch->setUniformItemSizes(true);
    lstSearch->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstSearch->setTextElideMode(Qt::ElideRight);
    m_matches = new QStringListModel(this);
    lstSearch->setModel(m_matches);
    btnPractise = new QPushButton(QStringLiteral("练习这些题"), this);
    named(btnPractise, "btnPractise");
    btnClose = new QPushButton(QStringLiteral("关闭"), this);
    named(btnClose, "btnClose");
    // Enter in the box searches, it starts nothing.
    for (QPushButton *b : { btnPractise, btnClose }) {
        b->setAutoDefault(false);
        b->setMinimumSize(110, 34);
    }

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(lblFound, 1);
    buttons->addWidget(btnPractise);
    buttons->addWidget(btnClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(edtSearch);
    layout->addWidget(lstSearch, 1);
    layout->addLayout(buttons);

    onSignal(edtSearch, &QLineEdit::textChanged, this, &TFrmSearch::edtSearchChange);
    onSignal(btnPractise, &QPushButton::clicked, this, &TFrmSearch::btnPractiseClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

void TFrmSearch::FormShow()
{
    // The index is emptied and the list refreshed before the read. If SearchIndex::read throws,
    // guarded stops here with an empty list rather than the matches of the previous showing.
    m_index = SearchIndex();
    edtSearchChange();
    m_index = SearchIndex::read();
    edtSearchChange();
    // The words left from the last search stay selected, so typing replaces them at once.
    edtSearch->setFocus();
    edtSearch->selectAll();
}

void TFrmSearch::edtSearchChange()
{
    // chosenIds and the list lines are rebuilt from the same found ids in the same order. A
    // selected row and its id therefore share an index.
    chosenIds.clear();
    QStringList lines;
    const QVector<int> found = m_index.find(edtSearch->text());
    chosenIds.reserve(found.size());
    lines.reserve(found.size());
    for (int id : found) {
        chosenIds << QString::number(id);
        lines << m_index.caption(id);
    }
    m_matches->setStringList(lines);
    const bool words = !edtSearch->text().trimmed().isEmpty();
    // With words, 3 matches in a 1000-question bank read "找到3题（共1000题）". A box that is empty or
    // holds only spaces shows just the total.
    lblFound->setText(words
            ? QStringLiteral("找到%1题（共%2题）").arg(found.size()).arg(m_index.size())
            : QStringLiteral("共%1题，输入文字即可查找").arg(m_index.size()));
    // With no match the practise button is disabled. btnPractiseClick also checks for an empty
    // list itself, since it is a public method.
    btnPractise->setEnabled(!found.isEmpty());
}

void TFrmSearch::btnPractiseClick()
{
    if (chosenIds.isEmpty())
        return;
    TestType = ModeText::SearchSequential;
    accept();
}

void TFrmSearch::showEvent(QShowEvent *event)
{
    // The base show runs first, then centring and reading. A throw from FormShow is handled by
    // guarded, and the dialog still shows.
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        centreOnScreen(this);
        guarded([this] { FormShow(); });
    }
}

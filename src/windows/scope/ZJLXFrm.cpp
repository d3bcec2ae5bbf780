/*
 * The chapter practice dialog, built on ScopeDialog: four radio buttons choose one chapter. Each
 * showing rewrites their captions from the bank's counts. A button press has takeScope store the
 * chapter digit in zjType, and both statement methods build their queries from that digit.
 */
#include "windows/scope/ZJLXFrm.h"

#include "bank/statements.h"
#include "core/bankinfo.h"
#include "core/captions.h"
#include "core/modetext.h"
#include "core/questioncounts.h"

#include <QRadioButton>

TFrmZJLX::TFrmZJLX(QWidget *parent)
    : ScopeDialog("FrmZJLX", QStringLiteral("章节练习"), QSize(321, 237),
        { ModeText::ChapterSequential, ModeText::ChapterRandom }, parent)
{
    // Four stacked lines, as designed until the dialog first counts the bank.
    auto radio = [this](const char *name, const QString &caption, int y) {
        auto *r = new QRadioButton(caption, this);
        r->setObjectName(QLatin1String(name));
        r->setGeometry(24, y, 285, 24);
        return r;
    };
    rbtn1 = radio("rbtn1", QStringLiteral("一、道路交通安全法律、法规和规章(337题)"), 22);
    rbtn2 = radio("rbtn2", QStringLiteral("二、交通信号(269题)"), 56);
    rbtn3 = radio("rbtn3", QStringLiteral("三、安全行车、文明驾驶基础知识(187题)"), 90);
    rbtn4 = radio("rbtn4", QStringLiteral("四、机动车驾驶操作相关基础知识(109题)"), 124);
    // Chapter one starts checked, so takeScope finds a checked button from the first press on.
    rbtn1->setChecked(true);
}

void TFrmZJLX::showCounts()
{
    // Only the first four captions are used. If opening or counting the bank throws a
    // std::exception, the designed captions stay, because the base showEvent catches it.
    const QStringList captions = chapterCaptions(openBankInfo(), countQuestions());
    QRadioButton *const buttons[] = { rbtn1, rbtn2, rbtn3, rbtn4 };
    for (int i = 0; i < 4; ++i)
        buttons[i]->setText(captions.at(i));
}

void TFrmZJLX::takeScope()
{
    // The radio buttons share a parent and exclude one another, so at most one of these tests
    // holds.
    if (rbtn1->isChecked())
        zjType = QStringLiteral("1");
    if (rbtn2->isChecked())
        zjType = QStringLiteral("2");
    if (rbtn3->isChecked())
        zjType = QStringLiteral("3");
    if (rbtn4->isChecked())
        zjType = QStringLiteral("4");
}

QString TFrmZJLX::countStatement() const
{
    return chapterCountStatement(zjType);
}

QString TFrmZJLX::idStatement() const
{
    return chapterIdStatement(zjType);
}

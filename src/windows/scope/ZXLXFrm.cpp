/*
 * The special-kind practice dialog, built on ScopeDialog: radio buttons pick text, picture,
 * choice, true/false or multiple-answer questions. Each showing recounts the bank, recaptions all
 * five buttons, and shows the fifth line and enlarges the dialog for it only when the bank has
 * multiple-answer questions. A press turns the checked button into a KindCondition where-clause in
 * zxType, and the count and id statements are built from that clause.
 */
#include "windows/scope/ZXLXFrm.h"

#include "bank/statements.h"
#include "core/captions.h"
#include "core/modetext.h"
#include "core/questioncounts.h"

#include <QRadioButton>

namespace {

constexpr QSize kClientSize(331, 198);
// The multiple-answer line below the other two adds this much.
constexpr int kFifthLine = 44;

} // namespace

TFrmZXLX::TFrmZXLX(QWidget *parent)
    : ScopeDialog("FrmZXLX", QStringLiteral("专项练习"), kClientSize,
        { ModeText::KindSequential, ModeText::KindRandom }, parent)
{
    // Two rows of two, as designed until the dialog first counts the bank.
    auto radio = [this](const char *name, const QString &caption, int x, int y) {
        auto *r = new QRadioButton(caption, this);
        r->setObjectName(QLatin1String(name));
        r->setGeometry(x, y, 140, 24);
        return r;
    };
    rbtn1 = radio("rbtn1", QStringLiteral("一、文字题(450题)"), 36, 36);
    rbtn2 = radio("rbtn2", QStringLiteral("二、图片题(452题)"), 184, 36);
    rbtn3 = radio("rbtn3", QStringLiteral("三、选择题(547题)"), 36, 80);
    rbtn4 = radio("rbtn4", QStringLiteral("四、判断题(355题)"), 184, 80);
    rbtn5 = radio("rbtn5", QStringLiteral("五、多选题(0题)"), 36, 124);
    // The fifth line stays hidden until showCounts finds multiple-answer questions in the bank.
    rbtn5->hide();
    rbtn1->setChecked(true);
}

void TFrmZXLX::showCounts()
{
    const QuestionCounts counts = countQuestions();
    const QStringList captions = kindCaptions(counts);
    QRadioButton *const buttons[] = { rbtn1, rbtn2, rbtn3, rbtn4, rbtn5 };
    for (int i = 0; i < 5; ++i)
        buttons[i]->setText(captions.at(i));
    // The fifth line only for a bank with multiple-answer questions.
    const bool multiple = counts.multiple > 0;
    // A checked but hidden fifth line would still set zxType to the multiple kind in takeScope, so
    // the choice falls back to the first kind.
    if (!multiple && rbtn5->isChecked())
        rbtn1->setChecked(true);
    rbtn5->setVisible(multiple);
    // With the fifth line the dialog is 331 by 242, and placeButtons moves the buttons' top from
    // 198 - 24 - 32 = 142 down to 242 - 56 = 186.
    const QSize size = multiple ? kClientSize + QSize(0, kFifthLine) : kClientSize;
    setFixedSize(size);
    placeButtons(size);
}

void TFrmZXLX::takeScope()
{
    if (rbtn1->isChecked())
        zxType = KindCondition::Text;
    if (rbtn2->isChecked())
        zxType = KindCondition::Picture;
    if (rbtn3->isChecked())
        zxType = KindCondition::Choice;
    if (rbtn4->isChecked())
        zxType = KindCondition::TrueFalse;
    if (rbtn5->isChecked())
        zxType = KindCondition::Multiple;
}

QString TFrmZXLX::countStatement() const
{
    return kindCountStatement(zxType);
}

QString TFrmZXLX::idStatement() const
{
    return kindIdStatement(zxType);
}

#include "windows/scope/ZXLXFrm.h"

#include "bank/statements.h"
#include "core/modetext.h"

#include <QRadioButton>

TFrmZXLX::TFrmZXLX(QWidget *parent)
    : ScopeDialog("FrmZXLX", QStringLiteral("专项练习"), QSize(331, 198),
        { ModeText::KindSequential, ModeText::KindRandom }, parent)
{
    // Two rows of two; the counts in the captions are fixed text.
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
    rbtn1->setChecked(true);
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
}

QString TFrmZXLX::countStatement() const
{
    return kindCountStatement(zxType);
}

QString TFrmZXLX::idStatement() const
{
    return kindIdStatement(zxType);
}

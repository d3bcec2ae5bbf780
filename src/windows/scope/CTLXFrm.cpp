/*
 * The wrong-question book dialog: ScopeDialog supplies the two buttons, the counting and the
 * closing. This subclass only adds labels that explain the book and hands over the book's count
 * and id statements, so takeScope and showCounts stay the base's empty ones.
 */
#include "windows/scope/CTLXFrm.h"

#include "bank/statements.h"
#include "core/modetext.h"

#include <QLabel>

TFrmCTLX::TFrmCTLX(QWidget *parent)
    : ScopeDialog("FrmCTLX", QStringLiteral("错题练习"), QSize(306, 249),
        { ModeText::WrongSequential, ModeText::WrongRandom }, parent)
{
    auto label = [this](const char *name, const QString &caption, int x, int y) {
        auto *l = new QLabel(caption, this);
        l->setObjectName(QLatin1String(name));
        // width() is already the fixed 306 set by the base constructor, so each label ends 12
        // pixels short of the right edge: Label2 at x 40 is 306 - 40 - 12 = 254 wide.
        l->setGeometry(x, y, width() - x - 12, 22);
        return l;
    };
    Label5 = label("Label5", QStringLiteral("答对的试题从将会从错题练习中自动去除！"), 24, 20);
    Label1 = label("Label1", QStringLiteral("错练习试题组成："), 24, 58);
    Label2 = label("Label2", QStringLiteral("1、练习中手工设为错题的试题。"), 40, 86);
    Label3 = label("Label3", QStringLiteral("2、软件自动记录练习过程中答错的试题。"), 40, 114);
    Label4 = label("Label4", QStringLiteral("3、软件自动记录模拟考试中答错的试题。"), 40, 142);
}

QString TFrmCTLX::countStatement() const
{
    return wrongBookCountStatement();
}

QString TFrmCTLX::idStatement() const
{
    return wrongBookIdStatement();
}

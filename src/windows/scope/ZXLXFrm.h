#pragma once

#include "windows/scope/scopedialog.h"

class QRadioButton;

// Special-kind practice "专项练习": text, picture, choice or true/false
// questions, each with the number the bank holds, and multiple-answer
// questions (a fifth line, rbtn5) when the bank has any.
class TFrmZXLX : public ScopeDialog
{
    Q_OBJECT
public:
    explicit TFrmZXLX(QWidget *parent = nullptr);

    QRadioButton *rbtn1 = nullptr;
    QRadioButton *rbtn2 = nullptr;
    QRadioButton *rbtn3 = nullptr;
    QRadioButton *rbtn4 = nullptr;
    QRadioButton *rbtn5 = nullptr;

protected:
    void takeScope() override;
    void showCounts() override;
    QString countStatement() const override;
    QString idStatement() const override;

private:
    // The where-clause of the kind (KindCondition).
    QString zxType;
};

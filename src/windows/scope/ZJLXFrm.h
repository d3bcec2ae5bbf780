#pragma once

#include "windows/scope/scopedialog.h"

class QRadioButton;

// Chapter practice "章节练习": one of the bank's four chapters, each with the
// number of questions the bank holds in it.
class TFrmZJLX : public ScopeDialog
{
    Q_OBJECT
public:
    explicit TFrmZJLX(QWidget *parent = nullptr);

    QRadioButton *rbtn1 = nullptr;
    QRadioButton *rbtn2 = nullptr;
    QRadioButton *rbtn3 = nullptr;
    QRadioButton *rbtn4 = nullptr;

protected:
    void takeScope() override;
    void showCounts() override;
    QString countStatement() const override;
    QString idStatement() const override;

private:
    // The chapter digit, "1" to "4".
    QString zjType;
};

#pragma once

#include "windows/scope/scopedialog.h"

class QLabel;

// Wrong-question practice "错题练习": the questions of the wrong-question
// book. It has no choice of its own, only labels that explain the book.
class TFrmCTLX : public ScopeDialog
{
    Q_OBJECT
public:
    explicit TFrmCTLX(QWidget *parent = nullptr);

    QLabel *Label5 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;

protected:
    QString countStatement() const override;
    QString idStatement() const override;
};

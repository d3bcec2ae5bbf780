#pragma once

#include <QDialog>

class ClickLabel;
class PictureBox;
class QLabel;

// The About window "关于": the product, its version, the bank in use (its
// name, "演示题库" for a demo bank, and its path), the terms of use and the
// maker's web site. It has no button of its own; the title bar's close button
// closes it. Its picture and its address line open the site. Every showing
// reads the bank anew (FormShow).
class TFrmAbout : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmAbout(QWidget *parent = nullptr);

    PictureBox *Image1 = nullptr;
    QLabel *lblProduct = nullptr;
    QLabel *lblVersion = nullptr; // the version and the bank's name
    QLabel *lblBankPath = nullptr;
    QLabel *lblLicense = nullptr;
    QLabel *lblCaption = nullptr;
    ClickLabel *lblUrl = nullptr;

    void FormShow();
    void Image1Click();
    void lblUrlClick();

protected:
    void showEvent(QShowEvent *event) override;
};

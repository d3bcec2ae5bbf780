#pragma once

#include <QDialog>

class ClickLabel;
class PictureBox;
class QLabel;

// The About window "关于": the product, its terms of use and the maker's web
// site. It has no button of its own; the title bar's close button closes it.
// Its picture and its address line open the site.
class TFrmAbout : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmAbout(QWidget *parent = nullptr);

    PictureBox *Image1 = nullptr;
    QLabel *lblProduct = nullptr;
    QLabel *lblLicense = nullptr;
    QLabel *lblCaption = nullptr;
    ClickLabel *lblUrl = nullptr;

    void Image1Click();
    void lblUrlClick();
};

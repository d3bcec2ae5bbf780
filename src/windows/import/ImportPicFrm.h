#pragma once

#include <QDialog>

class FolderLabel;
class QPushButton;

// The picture import "批量导入试题图片": a maintenance window that stores the
// question pictures from the picture folder in the bank. No control of the
// other windows opens it; the program shows it instead of the main window
// when started with --import-pictures.
class TFrmImportPic : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmImportPic(QWidget *parent = nullptr);

    FolderLabel *Label1 = nullptr;
    QPushButton *btnImport = nullptr;

    void btnImportClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The label names the folder the next import will read from.
    void showFolder();
};

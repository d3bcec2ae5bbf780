#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QListWidget;
class QPushButton;

// "切换题库": the banks of the folder the program works in (and the open one,
// wherever it lies), each with its subject and number of questions; the open
// bank is marked and selected. "切换" (or a double click) closes it accepted
// with chosenBank set; a file that cannot be opened as a bank cannot be
// chosen. The main window's sbtnBank shows it and switches (switchBank).
class TFrmQHTK : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmQHTK(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    QListWidget *lstBank = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCancel = nullptr;

    // The bank chosen at the last "切换", as an absolute path.
    QString chosenBank;

    // Lists the banks anew.
    void FormShow();
    void btnOKClick();

protected:
    void showEvent(QShowEvent *event) override;
};

#pragma once

#include "core/searchindex.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QStringListModel;

// "搜索题目": finds questions of the whole bank by the words of their text
// and options as the user types (searchtext.h: full-width and half-width
// punctuation alike, every word must occur). The bank is read once at each
// showing; a keystroke only compares. "练习这些题" closes it accepted with
// the matches in chosenIds and the mode text in TestType, for the main
// window's list practice (practiseList).
class TFrmSearch : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmSearch(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    QLineEdit *edtSearch = nullptr;
    QLabel *lblFound = nullptr;
    QListView *lstSearch = nullptr;
    QPushButton *btnPractise = nullptr; // "练习这些题"
    QPushButton *btnClose = nullptr;

    // The matches of the current words, in bank order.
    QStringList chosenIds;
    QString TestType;

    // Reads the bank anew and matches the words in the box.
    void FormShow();
    void edtSearchChange();
    void btnPractiseClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    SearchIndex m_index;
    QStringListModel *m_matches = nullptr;
};

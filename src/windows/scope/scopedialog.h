#pragma once

#include "bank/resulttable.h"

#include <QDialog>
#include <QString>
#include <optional>

class QToolButton;

// What the three scope dialogs share: their two buttons, "顺序练习" (bank
// order) and "随机练习" (shuffled), and the fields the main window reads
// once the dialog has closed.
//
// A button counts the questions of the chosen scope, builds the statement
// that selects their ids and closes the dialog: exec() returns Accepted.
// When the count fails, its error is shown and the dialog closes with
// Rejected; closing it any other way (the window system, Escape) also gives
// Rejected. The main window only takes up an accepted choice.
class ScopeDialog : public QDialog
{
    Q_OBJECT
public:
    // Mode text for the main window.
    QString TestType;
    // The count statement while counting, then the id statement.
    QString SQL;
    // Number of questions in the scope, as decimal text.
    QString rowCount;

    QToolButton *sbtnSXLX = nullptr;
    QToolButton *sbtnSJLX = nullptr;

    void sbtnSXLXClick();
    void sbtnSJLXClick();

protected:
    struct ModeTexts
    {
        QString sequential;
        QString shuffled;
    };
    ScopeDialog(const char *name, const QString &caption, QSize clientSize, ModeTexts modes,
        QWidget *parent);

    // Takes the scope condition from the selected radio button.
    virtual void takeScope() { }
    // Brings the captions up to the bank's counts; runs at every showing.
    // A bank that cannot be counted leaves them as they are: its error shows
    // when a button counts the scope.
    virtual void showCounts() { }
    virtual QString countStatement() const = 0;
    // The ids of the scope in bank order.
    virtual QString idStatement() const = 0;

    void showEvent(QShowEvent *event) override;
    // Moves the two buttons to the bottom of the client area of that size.
    void placeButtons(QSize clientSize);

private:
    void press(bool shuffled);

    ModeTexts m_modes;
    // The count's result: held while a button runs, released at its end.
    std::optional<ResultTable> tb;
};

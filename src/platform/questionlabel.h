#pragma once

#include <QLabel>
#include <QRect>
#include <QVector>
#include <functional>
#include <memory>
#include <vector>

class PictureBox;
class QTextLayout;

// The question label. Its caption is the question text with carriage returns
// between lines (text() gives it unchanged). Its font is the designed font at
// the program's text size (textSizeLevel), following every change of it.
// It wraps the text within its box and flows it around the controls that lie
// over the box (the picture, the answer row): lines beside such a control get
// narrower, and when the whole text does not fit the font shrinks step by
// step, so nothing is hidden. A text that does not fit even then is laid out
// only as far as the box can show it: a question of a megabyte paints as fast
// as one that fills the box.
class QuestionLabel : public QLabel
{
    Q_OBJECT
public:
    using KeepOut = std::function<QVector<QRect>()>; // in the label's coordinates

    explicit QuestionLabel(QWidget *parent = nullptr);

    // The font the label is designed with (its pixel size the designed size).
    void setDesignedFont(const QFont &font);

    void setKeepOut(KeepOut keepOut) { m_keepOut = std::move(keepOut); }
    // The screens' rule: the text flows around the picture while it holds
    // one and stops 4 pixels above the answer row. Both controls share the
    // label's parent.
    void flowAround(const PictureBox *picture, const QWidget *answerRow);
    // One more control over the box for flowAround, kept clear of while it
    // is visible (the explanation). It shares the label's parent.
    void flowAroundAlso(const QWidget *control) { m_alsoOver.append(control); }
    // The pixel size the last paint used (for tests and screenshots).
    int usedPixelSize() const { return m_usedPixelSize; }
    // How many characters of the text the last paint laid out (for tests).
    qsizetype laidOutCharacters() const { return m_laidOutCharacters; }
    // The box the text's lines take, as the label would lay them out now
    // (with the controls over it as they stand): empty for no text. Lines
    // that would fall below the box are not counted; none is painted there.
    // whole, when given, tells whether every line of the text has its place.
    QRect textRect(bool *whole = nullptr) const;

    static constexpr int kMinimumPixelSize = 12;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Lays the text out at one size; true when every line fits.
    bool layOut(const QFont &font, const QVector<QRect> &keepOut,
        std::vector<std::unique_ptr<QTextLayout>> &layouts) const;

    // The layouts of the text at the largest size (from the font's down to
    // kMinimumPixelSize) at which all of it fits; at the least size when
    // none does. Returns the size; whole tells whether all of it fits.
    int fit(std::vector<std::unique_ptr<QTextLayout>> &layouts, bool *whole = nullptr) const;

    // The designed font at the current text size.
    void applyTextSize();

    QFont m_designedFont;
    KeepOut m_keepOut;
    QVector<const QWidget *> m_alsoOver;
    int m_usedPixelSize = 0;
    qsizetype m_laidOutCharacters = 0;
};

#pragma once

#include <QLabel>
#include <QStringList>
#include <QTextOption>

// A label for a caption that ends in a folder path. Its lines break as its
// wrap mode says: at word boundaries where there are some (and anywhere inside
// a word longer than the line), or anywhere at all, which packs a long path
// into fewer lines. A word-wrapping QLabel would let a long folder name run
// past its edge instead.
class FolderLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

    void setWrapMode(QTextOption::WrapMode mode);
    QTextOption::WrapMode wrapMode() const { return m_wrapMode; }

    // The lines a text takes in this width, as the label draws them, and the
    // height of each line.
    static QStringList wrappedLines(
        const QString &text, const QFont &font, int width, QTextOption::WrapMode mode);
    static int lineHeight(const QFont &font);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QTextOption::WrapMode m_wrapMode = QTextOption::WrapAtWordBoundaryOrAnywhere;
};

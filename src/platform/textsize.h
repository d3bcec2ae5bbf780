#pragma once

#include <QObject>

class QWidget;

// The size of the question text, the same on the practice and the exam
// screen: a level of steps above (positive) or below the designed size,
// chosen with Ctrl+= / Ctrl+- / Ctrl+0 and remembered between runs.
namespace TextSize {
inline constexpr int kMinLevel = -2;
inline constexpr int kMaxLevel = 5;
inline constexpr int kStepPixels = 4;
} // namespace TextSize

// The level after steps (+1 larger, -1 smaller), kept within the levels.
int steppedTextLevel(int level, int steps);
// A designed pixel size at a level.
int textPixelSize(int designedPixels, int level);

// The program's text size level, kept in the settings (QSettings, key
// "text/sizeLevel"; a stored value outside the levels is brought within
// them). One object per application, made on first use; every change is
// saved at once and announced by changed().
class TextSizeSetting : public QObject
{
    Q_OBJECT
public:
    static TextSizeSetting *instance();

    int level() const;
    void step(int steps);
    void reset();

signals:
    void changed(int level);

private:
    using QObject::QObject;
    void setLevel(int level);
};

// The keys of a window that has question text: Ctrl+= (and Ctrl++) larger,
// Ctrl+- smaller, Ctrl+0 the designed size.
void addTextSizeKeys(QWidget *window);

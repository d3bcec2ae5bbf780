#pragma once

class Preference;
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

// The program's level: the setting "text/sizeLevel", brought within the
// levels. Its changes are announced by textSizePreference()'s changed().
int textSizeLevel();
Preference *textSizePreference();
void stepTextSize(int steps);
void resetTextSize();

// The keys of a window that has question text: Ctrl+= (and Ctrl++) larger,
// Ctrl+- smaller, Ctrl+0 the designed size.
void addTextSizeKeys(QWidget *window);

/*
 * Turns the stored text-size level into pixel sizes and lets windows change it by key. Every read
 * and every write goes through steppedTextLevel, so a stored value outside kMinLevel..kMaxLevel is
 * pulled back within them. The keys only change the preference, and windows learn of the change
 * through its changed().
 */
#include "platform/textsize.h"

#include "platform/guard.h"
#include "platform/preference.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>
#include <algorithm>

int steppedTextLevel(int level, int steps)
{
    return std::clamp(level + steps, TextSize::kMinLevel, TextSize::kMaxLevel);
}

int textPixelSize(int designedPixels, int level)
{
    // Stepping by zero only clamps: with 16 designed pixels and a stored level of 7, level 5 is
    // used, giving 16 + 5 × 4 = 36 pixels.
    return designedPixels + steppedTextLevel(level, 0) * TextSize::kStepPixels;
}

Preference *textSizePreference()
{
    return Preference::of(QStringLiteral("text/sizeLevel"));
}

int textSizeLevel()
{
    // value(0) supplies 0 when nothing is stored, and toInt() also turns a value that is no number
    // into 0.
    return steppedTextLevel(textSizePreference()->value(0).toInt(), 0);
}

void stepTextSize(int steps)
{
    // Steps from the clamped level, so +1 at level 5 stores 5 again.
    textSizePreference()->setValue(steppedTextLevel(textSizeLevel(), steps));
}

void resetTextSize()
{
    textSizePreference()->setValue(0);
}

void addTextSizeKeys(QWidget *window)
{
    const std::pair<QKeySequence, int> keys[] = { { QKeySequence(Qt::CTRL | Qt::Key_Equal), 1 },
        { QKeySequence(QKeySequence::ZoomIn), 1 }, { QKeySequence(Qt::CTRL | Qt::Key_Minus), -1 },
        { QKeySequence(QKeySequence::ZoomOut), -1 }, { QKeySequence(Qt::CTRL | Qt::Key_0), 0 } };
    QList<QKeySequence> added;
    for (const auto &[sequence, steps] : keys) {
        // The platform's zoom keys may be these very keys: one shortcut
        // each, or the key would be ambiguous and do nothing.
        if (added.contains(sequence))
            continue;
        added.append(sequence);
        auto *shortcut = new QShortcut(sequence, window);
        // Zero is the reset key; any other count is a step.
        onSignal(shortcut, &QShortcut::activated, window, [steps = steps] {
            if (steps == 0)
                resetTextSize();
            else
                stepTextSize(steps);
        });
    }
}

#include "platform/textsize.h"

#include "platform/guard.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QPointer>
#include <QSettings>
#include <QShortcut>
#include <QWidget>
#include <algorithm>

namespace {

const QString kKey = QStringLiteral("text/sizeLevel");

} // namespace

int steppedTextLevel(int level, int steps)
{
    return std::clamp(level + steps, TextSize::kMinLevel, TextSize::kMaxLevel);
}

int textPixelSize(int designedPixels, int level)
{
    return designedPixels + steppedTextLevel(level, 0) * TextSize::kStepPixels;
}

TextSizeSetting *TextSizeSetting::instance()
{
    static QPointer<TextSizeSetting> setting;
    if (!setting)
        setting = new TextSizeSetting(QCoreApplication::instance());
    return setting;
}

int TextSizeSetting::level() const
{
    return steppedTextLevel(QSettings().value(kKey, 0).toInt(), 0);
}

void TextSizeSetting::step(int steps)
{
    setLevel(steppedTextLevel(level(), steps));
}

void TextSizeSetting::reset()
{
    setLevel(0);
}

void TextSizeSetting::setLevel(int level)
{
    if (level == this->level())
        return;
    QSettings settings;
    settings.setValue(kKey, level);
    settings.sync();
    emit changed(level);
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
        onSignal(shortcut, &QShortcut::activated, window, [steps = steps] {
            if (steps == 0)
                TextSizeSetting::instance()->reset();
            else
                TextSizeSetting::instance()->step(steps);
        });
    }
}

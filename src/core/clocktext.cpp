/*
 * Steps the practice clock caption by one second and the timed-advance countdown by one tick.
 */
#include "core/clocktext.h"

#include <QTime>

namespace {

const QString kClockFormat = QStringLiteral("HH:mm:ss");

} // namespace

QString nextClockText(const QString &text)
{
    QTime time = QTime::fromString(text, kClockFormat);
    if (!time.isValid())
        time = QTime(0, 0);
    // addSecs goes round midnight.
    return time.addSecs(1).toString(kClockFormat);
}

int autoNextFullCount(int itemIndex)
{
    return itemIndex + 2;
}

AutoNextTick autoNextTick(int shown, int fullCount)
{
    // A shown count of 0 or below is the moving tick: shown 1 gives 0 without advancing, then 0
    // gives fullCount with advance set.
    if (shown <= 0)
        return { fullCount, true };
    return { shown - 1, false };
}

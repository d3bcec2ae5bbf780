#pragma once

#include <QString>

// The practice clock: the caption one second later. Only the time of day is
// kept ("hh:mm:ss"), so 23:59:59 is followed by 00:00:00. A caption that is
// not a time starts the clock again at 00:00:01.
QString nextClockText(const QString &text);

// The timed advance. Entry k of the delay list (k from 1) counts down from
// k + 2; the advance comes on the tick after the count has shown 0.
int autoNextFullCount(int itemIndex);

struct AutoNextTick
{
    int count = 0; // the count shown after the tick
    bool advance = false; // this tick moves to the next question
};

// One tick with the count shown before it. A moving tick shows the full count
// again at once, so the count never goes below 0.
AutoNextTick autoNextTick(int shown, int fullCount);

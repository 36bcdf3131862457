// A clock that stands still at the epoch. The present measures the frame rate
// from the clock, so tests that run frames through the runner install this to
// keep the frame rate they set, however long the test process has run.
#pragma once
#include "core/platform/clock.h"

struct still_clock_guard {
    still_clock_guard();
    ~still_clock_guard();
};

// A clock that stands still at one local time: year, month 1 to 12, day,
// hour, minute, second.
struct pinned_clock_guard {
    pinned_clock_guard(int year, int month, int day, int hour, int minute, int second);
    ~pinned_clock_guard();
};

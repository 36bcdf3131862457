// A clock that stands still at the epoch. The present measures the frame rate
// from the clock, so tests that run frames through the runner install this to
// keep the frame rate they set, however long the test process has run.
#pragma once
#include "core/platform/clock.h"

struct still_clock_guard {
    still_clock_guard();
    ~still_clock_guard();
};

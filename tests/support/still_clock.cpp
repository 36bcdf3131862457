/*
 * Two clock tables for tests, both reading time zero: one with an all-zero local time, one with
 * the time the guard pins. The pinned time is one file-wide value, so a newer guard replaces it
 * for an older one; each guard clears the clock when it ends.
 */
#include "tests/support/still_clock.h"

namespace {
time_t still_now() {
    return 0;
}
void still_local(time_t, tm *out) {
    *out = {};
}
double still_seconds() {
    return 0;
}
constexpr clock_ops STILL_CLOCK = {still_now, still_local, still_seconds};

tm pinned_time;
void pinned_local(time_t, tm *out) {
    *out = pinned_time;
}
constexpr clock_ops PINNED_CLOCK = {still_now, pinned_local, still_seconds};
} // namespace

still_clock_guard::still_clock_guard() {
    clock_set(&STILL_CLOCK);
}
still_clock_guard::~still_clock_guard() {
    clock_set(nullptr);
}

pinned_clock_guard::pinned_clock_guard(int year, int month, int day, int hour, int minute,
                                       int second) {
    pinned_time = {};
    // Year and month become year - 1900 and month - 1, as struct tm counts them.
    pinned_time.tm_year = year - 1900;
    pinned_time.tm_mon = month - 1;
    pinned_time.tm_mday = day;
    pinned_time.tm_hour = hour;
    pinned_time.tm_min = minute;
    pinned_time.tm_sec = second;
    clock_set(&PINNED_CLOCK);
}
pinned_clock_guard::~pinned_clock_guard() {
    clock_set(nullptr);
}

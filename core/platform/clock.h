// Wall-clock time behind a seam: the random seeds, log stamps and (later) the
// frame-rate measurement read it here, so tests can pin it.
#pragma once
#include <ctime>

struct clock_ops {
    time_t (*now)();                  // seconds since the epoch
    void (*local)(time_t t, tm *out); // local calendar time of t
    double (*seconds)();              // monotonic seconds for frame timing
};

// The clock in use; never null.
const clock_ops *clock_get();
// Installs a clock (tests); null restores the system clock.
void clock_set(const clock_ops *ops);

time_t clock_now();
void clock_local_now(tm *out);
double clock_seconds();

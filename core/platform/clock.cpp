/*
 * Routes every time query through the installed table of function pointers, which starts as the
 * system clock. clock_set swaps the table, and null restores the system clock.
 */
#include "core/platform/clock.h"

#include <allegro5/allegro.h>

namespace {
time_t system_now() {
    return time(nullptr);
}
void system_local(time_t t, tm *out) {
    localtime_r(&t, out);
}
double system_seconds() {
    // Reads 0 until Allegro's system is installed.
    return al_is_system_installed() ? al_get_time() : 0.0;
}

constexpr clock_ops SYSTEM_CLOCK = {system_now, system_local, system_seconds};
const clock_ops *current = &SYSTEM_CLOCK;
} // namespace

const clock_ops *clock_get() {
    return current;
}
void clock_set(const clock_ops *ops) {
    current = ops ? ops : &SYSTEM_CLOCK;
}

time_t clock_now() {
    return current->now();
}
void clock_local_now(tm *out) {
    current->local(current->now(), out);
}
double clock_seconds() {
    return current->seconds();
}

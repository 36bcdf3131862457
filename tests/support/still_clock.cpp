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
} // namespace

still_clock_guard::still_clock_guard() {
    clock_set(&STILL_CLOCK);
}
still_clock_guard::~still_clock_guard() {
    clock_set(nullptr);
}

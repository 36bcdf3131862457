/*
 * Serves the game clock from a counter the driver owns: sixty frames a second from a fixed start.
 */
#include "tests/support/frame_clock.h"

#include "core/platform/clock.h"

namespace {
constexpr time_t EPOCH = 1800000000; // any fixed start will do
const long *counted = nullptr;

long frames() {
    return counted ? *counted : 0;
}
time_t frame_now() {
    // Integer division keeps whole seconds only: 150 frames read as EPOCH + 2, with the fraction
    // shown only by frame_seconds.
    return EPOCH + frames() / 60;
}
void frame_local(time_t t, tm *out) {
    gmtime_r(&t, out);
}
double frame_seconds() {
    return static_cast<double>(frames()) / 60.0;
}
constexpr clock_ops FRAME_CLOCK = {frame_now, frame_local, frame_seconds};
} // namespace

void frame_clock_set(const long *frames_counted) {
    counted = frames_counted;
    clock_set(&FRAME_CLOCK);
}

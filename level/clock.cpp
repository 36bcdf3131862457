#include "level/clock.h"

#include "core/statics.h"

#include <ctime>

namespace {
struct clock_record {
    uint32_t minutes;
    uint32_t seconds; // 0 to 59 after every advance
    bool running;
    int64_t last_time; // wall-clock seconds at the last advance or start
};

clock_record level_clock = {};
[[maybe_unused]] const bool level_clock_kept =
    statics_register("stage clock", &level_clock, sizeof level_clock);

int64_t wall_clock() {
    return static_cast<int64_t>(time(nullptr));
}

level_clock_time_fn now = wall_clock;
} // namespace

void level_clock_start() {
    level_clock.minutes = 0;
    level_clock.seconds = 0;
    level_clock.running = true;
    // Without this the first advance would count the whole gap since the last
    // level was drawn: a scene before the stage, or the program's start.
    level_clock.last_time = now();
}

void level_clock_stop() {
    level_clock.running = false;
}

bool level_clock_running() {
    return level_clock.running;
}

void level_clock_advance() {
    const int64_t t = now();
    if (t > level_clock.last_time) {
        if (level_clock.running) {
            // Any gap of a minute or more ends at the next :00 below, so the
            // sum is held there rather than let a huge gap wrap the seconds.
            const int64_t gap = t - level_clock.last_time;
            level_clock.seconds += static_cast<uint32_t>(gap < 60 ? gap : 60);
        }
        level_clock.last_time = t;
    }
    if (level_clock.running && level_clock.seconds > 59) {
        level_clock.minutes++;
        level_clock.seconds = 0;
    }
}

uint32_t level_clock_minutes() {
    return level_clock.minutes;
}

uint32_t level_clock_seconds() {
    return level_clock.seconds;
}

void level_clock_reset() {
    level_clock = {};
}

void level_clock_set_time_source(level_clock_time_fn source) {
    now = source ? source : wall_clock;
}

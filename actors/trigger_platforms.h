// Platforms that start to move or fall when the player passes a line.
#pragma once
#include <cstdint>

#include "actors/pool.h"

// Boxes 30 by 6; sound is a SND_* identifier.
// clang-format off
#define TRIGGER_PLATFORM_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(::timer, timer) \
    X(int32_t, sound) \
    X(float, trigger_x) \
    X(float, fall_x) \
    X(float, start_vx) \
    X(float, start_vy)
// clang-format on
struct trigger_platform_pool {
    POOL_COLUMNS(32, TRIGGER_PLATFORM_COLUMNS)
};
constexpr int TRIGGER_PLATFORM_MAX = trigger_platform_pool::capacity;

// Springboards: a body box and a separate top box that launches the player.
#pragma once
#include <cstdint>

#include "actors/pool.h"

// clang-format off
#define SPRINGBOARD_COLUMNS(X) \
    X(::box, box) \
    X(::box, top) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(::timer, timer) \
    X(float, squash_rate) \
    X(float, rest_y)
// clang-format on
struct springboard_pool {
    POOL_COLUMNS(512, SPRINGBOARD_COLUMNS)
};
constexpr int SPRINGBOARD_MAX = springboard_pool::capacity;

// Flappers, leapers and fallers.
#pragma once
#include <cstdint>

#include "actors/pool.h"

// clang-format off
#define FLAPPER_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(::timer, timer) \
    X(float, trigger_x) \
    X(float, swing_limit) \
    X(float, swing_rate)
// clang-format on
struct flapper_pool {
    POOL_COLUMNS(32, FLAPPER_COLUMNS)
};
constexpr int FLAPPER_MAX = flapper_pool::capacity;

// clang-format off
#define LEAPER_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(::timer, rest_timer) \
    X(float, top_y) \
    X(float, trigger_x) \
    X(float, rest_time)
// clang-format on
struct leaper_pool {
    POOL_COLUMNS(32, LEAPER_COLUMNS)
};
constexpr int LEAPER_MAX = leaper_pool::capacity;

// clang-format off
#define FALLER_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(float, spawn_x) \
    X(float, spawn_y)
// clang-format on
struct faller_pool {
    POOL_COLUMNS(32, FALLER_COLUMNS)
};
constexpr int FALLER_MAX = faller_pool::capacity;

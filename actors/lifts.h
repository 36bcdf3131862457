// Lifts, swing platforms and tightropes.
#pragma once
#include <cstdint>

#include "actors/pool.h"

struct tightrope_cut_record {
    uint8_t cut;          // 1 once cut
    float x1, y1, x2, y2; // left half
    float x3, y3, x4, y4; // right half
};

// clang-format off
#define LIFT_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(float, swing_rate) \
    X(float, swing_limit)
// clang-format on
struct lift_pool {
    POOL_COLUMNS(128, LIFT_COLUMNS)
};
constexpr int LIFT_MAX = lift_pool::capacity;

// Angles in radians, speeds in radians a frame.
// clang-format off
#define SWING_PLATFORM_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(float, angle) \
    X(float, radius) \
    X(float, angular_speed) \
    X(float, pivot_x) \
    X(float, pivot_y)
// clang-format on
struct swing_platform_pool {
    POOL_COLUMNS(32, SWING_PLATFORM_COLUMNS)
};
constexpr int SWING_PLATFORM_MAX = swing_platform_pool::capacity;

// clang-format off
#define TIGHTROPE_COLUMNS(X) \
    X(tightrope_cut_record, cut) \
    X(::box, box) \
    X(float, sag_y) \
    X(float, sag_speed) \
    X(uint8_t, player_on) \
    X(uint8_t, fragile)
// clang-format on
struct tightrope_pool {
    POOL_COLUMNS(16, TIGHTROPE_COLUMNS)
};
constexpr int TIGHTROPE_MAX = tightrope_pool::capacity;

// Spinners, crushers, fire-bar segments and decoy walls.
#pragma once
#include <cstdint>

#include "actors/pool.h"

// clang-format off
#define SPINNER_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(contact_flags, contact) \
    X(float, stored_vx) \
    X(int32_t, jump_state)
// clang-format on
struct spinner_pool {
    POOL_COLUMNS(16, SPINNER_COLUMNS)
};
constexpr int SPINNER_MAX = spinner_pool::capacity;

// The crusher's own fields come first.
// clang-format off
#define CRUSHER_COLUMNS(X) \
    X(uint8_t, started) \
    X(float, turn_y) \
    X(float, speed) \
    X(float, trigger_x) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(contact_flags, contact)
// clang-format on
struct crusher_pool {
    POOL_COLUMNS(16, CRUSHER_COLUMNS)
};
constexpr int CRUSHER_MAX = crusher_pool::capacity;

// One element per segment of a bar.
// clang-format off
#define FIRE_BAR_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(::sprite, glow) \
    X(float, centre_x) \
    X(float, centre_y) \
    X(float, radius) \
    X(float, angle) \
    X(float, angular_speed) \
    X(int32_t, light_bitmap)
// clang-format on
struct fire_bar_pool {
    POOL_COLUMNS(128, FIRE_BAR_COLUMNS)
};
constexpr int FIRE_BAR_SEGMENT_MAX = fire_bar_pool::capacity;

// clang-format off
#define DECOY_WALL_COLUMNS(X) \
    X(::box, box) \
    X(float, alpha) \
    X(int32_t, bitmap)
// clang-format on
struct decoy_wall_pool {
    POOL_COLUMNS(16, DECOY_WALL_COLUMNS)
};
constexpr int DECOY_WALL_MAX = decoy_wall_pool::capacity;

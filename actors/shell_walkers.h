// Shell walkers and the two winged walkers.
#pragma once
#include <cstdint>

#include "actors/pool.h"

// clang-format off
#define SHELL_WALKER_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(contact_flags, contact)
// clang-format on
struct shell_walker_pool {
    POOL_COLUMNS(256, SHELL_WALKER_COLUMNS)
};
constexpr int SHELL_WALKER_MAX = shell_walker_pool::capacity;

// clang-format off
#define WINGED_PATROLLER_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(::timer, steer_timer) \
    X(float, a_x) \
    X(float, a_y) \
    X(float, b_x) \
    X(float, b_y) \
    X(uint8_t, to_b)
// clang-format on
struct winged_patroller_pool {
    POOL_COLUMNS(32, WINGED_PATROLLER_COLUMNS)
};
constexpr int WINGED_PATROLLER_MAX = winged_patroller_pool::capacity;

// clang-format off
#define WINGED_CIRCLER_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(::timer, face_timer) \
    X(float, centre_x) \
    X(float, centre_y) \
    X(float, radius) \
    X(float, angular_speed) \
    X(float, angle)
// clang-format on
struct winged_circler_pool {
    POOL_COLUMNS(32, WINGED_CIRCLER_COLUMNS)
};
constexpr int WINGED_CIRCLER_MAX = winged_circler_pool::capacity;

// Drifters, volley throwers, lobbers, trap blades, lurkers, ragers, rear
// swoopers, two-hit walkers and breaking windows.
#pragma once
#include <cstdint>

#include "actors/pool.h"

// clang-format off
#define DRIFTER_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(::timer, wobble_timer) \
    X(contact_flags, contact) \
    X(float, wobble_rate)
// clang-format on
struct drifter_pool {
    POOL_COLUMNS(256, DRIFTER_COLUMNS)
};
constexpr int DRIFTER_MAX = drifter_pool::capacity;

// clang-format off
#define VOLLEY_THROWER_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(::timer, timer) \
    X(contact_flags, contact)
// clang-format on
struct volley_thrower_pool {
    POOL_COLUMNS(256, VOLLEY_THROWER_COLUMNS)
};
constexpr int VOLLEY_THROWER_MAX = volley_thrower_pool::capacity;

// The same arrays as the volley throwers.
#define LOBBER_COLUMNS(X) VOLLEY_THROWER_COLUMNS(X)
struct lobber_pool {
    POOL_COLUMNS(256, LOBBER_COLUMNS)
};
constexpr int LOBBER_MAX = lobber_pool::capacity;

// clang-format off
#define TRAP_BLADE_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite)
// clang-format on
struct trap_blade_pool {
    POOL_COLUMNS(32, TRAP_BLADE_COLUMNS)
};
constexpr int TRAP_BLADE_MAX = trap_blade_pool::capacity;

// clang-format off
#define LURKER_COLUMNS(X) \
    X(::timer, timer) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(contact_flags, contact)
// clang-format on
struct lurker_pool {
    POOL_COLUMNS(256, LURKER_COLUMNS)
};
constexpr int LURKER_MAX = lurker_pool::capacity;

// The same arrays as the lurkers.
#define RAGER_COLUMNS(X) LURKER_COLUMNS(X)
struct rager_pool {
    POOL_COLUMNS(256, RAGER_COLUMNS)
};
constexpr int RAGER_MAX = rager_pool::capacity;

// clang-format off
#define REAR_SWOOPER_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(::timer, timer) \
    X(float, swing_rate) \
    X(float, swing_limit)
// clang-format on
struct rear_swooper_pool {
    POOL_COLUMNS(256, REAR_SWOOPER_COLUMNS)
};
constexpr int REAR_SWOOPER_MAX = rear_swooper_pool::capacity;

// clang-format off
#define TWO_HIT_WALKER_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(contact_flags, contact) \
    X(::timer, recover_timer) \
    X(::timer, touch_timer) \
    X(float, squash_rate) \
    X(float, swing_limit) \
    X(float, swing_rate) \
    X(uint8_t, hit_once) \
    X(uint8_t, harmful)
// clang-format on
struct two_hit_walker_pool {
    POOL_COLUMNS(16, TWO_HIT_WALKER_COLUMNS)
    int32_t look_counter; // for the whole pool
};
constexpr int TWO_HIT_WALKER_MAX = two_hit_walker_pool::capacity;

// clang-format off
#define BREAKING_WINDOW_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(::timer, break_timer)
// clang-format on
struct breaking_window_pool {
    POOL_COLUMNS(16, BREAKING_WINDOW_COLUMNS)
};
constexpr int BREAKING_WINDOW_MAX = breaking_window_pool::capacity;

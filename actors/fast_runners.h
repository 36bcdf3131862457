// Fast runners, poppers, small hoppers and the pop-up items of item blocks.
#pragma once
#include <cstdint>

#include "actors/pool.h"

// clang-format off
#define FAST_RUNNER_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(contact_flags, contact) \
    X(::timer, step_timer)
// clang-format on
struct fast_runner_pool {
    POOL_COLUMNS(256, FAST_RUNNER_COLUMNS)
};
constexpr int FAST_RUNNER_MAX = fast_runner_pool::capacity;

// clang-format off
#define POPPER_COLUMNS(X) \
    X(::box, box) \
    X(motion, mx) \
    X(motion, my) \
    X(::sprite, sprite) \
    X(::timer, flip_timer) \
    X(float, strength) \
    X(float, rest_y)
// clang-format on
struct popper_pool {
    POOL_COLUMNS(32, POPPER_COLUMNS)
};
constexpr int POPPER_MAX = popper_pool::capacity;

// clang-format off
#define SMALL_HOPPER_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(contact_flags, contact) \
    X(int32_t, strength) \
    X(int32_t, push_frames) \
    X(int32_t, wait)
// clang-format on
struct small_hopper_pool {
    POOL_COLUMNS(16, SMALL_HOPPER_COLUMNS)
};
constexpr int SMALL_HOPPER_MAX = small_hopper_pool::capacity;

// clang-format off
#define POPUP_ITEM_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(contact_flags, contact) \
    X(::timer, drift_timer)
// clang-format on
struct popup_item_pool {
    POOL_COLUMNS(256, POPUP_ITEM_COLUMNS)
};
constexpr int POPUP_ITEM_MAX = popup_item_pool::capacity;

// Bulb hoppers: drawn by hand, wobbling as they hop.
#pragma once
#include <cstdint>

#include "actors/pool.h"

// clang-format off
#define BULB_HOPPER_COLUMNS(X) \
    X(::box, box) \
    X(motion, mx) \
    X(motion, my) \
    X(::timer, check_timer) \
    X(contact_flags, contact) \
    X(float, wobble) \
    X(float, wobble_rate)
// clang-format on
struct bulb_hopper_pool {
    POOL_COLUMNS(256, BULB_HOPPER_COLUMNS)
};
constexpr int BULB_HOPPER_MAX = bulb_hopper_pool::capacity;

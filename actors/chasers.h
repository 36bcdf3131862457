// Chasers, the flat corpses a stomp leaves, springy chasers and knife
// hoppers.
#pragma once
#include <cstdint>

#include "actors/pool.h"

// clang-format off
#define CHASER_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(contact_flags, contact) \
    X(::timer, turn_timer) \
    X(::timer, look_timer)
// clang-format on
struct chaser_pool {
    POOL_COLUMNS(32, CHASER_COLUMNS)
};
constexpr int CHASER_MAX = chaser_pool::capacity;

// clang-format off
#define SQUASH_CORPSE_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(::timer, remove_timer)
// clang-format on
struct squash_corpse_pool {
    POOL_COLUMNS(16, SQUASH_CORPSE_COLUMNS)
};
constexpr int SQUASH_CORPSE_MAX = squash_corpse_pool::capacity;

// The chaser's arrays, then the squash rate of the squash-and-stretch effect.
#define SPRINGY_CHASER_COLUMNS(X) CHASER_COLUMNS(X) X(float, squash_rate)
struct springy_chaser_pool {
    POOL_COLUMNS(32, SPRINGY_CHASER_COLUMNS)
};
constexpr int SPRINGY_CHASER_MAX = springy_chaser_pool::capacity;

// clang-format off
#define KNIFE_HOPPER_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(contact_flags, contact) \
    X(::timer, watch_timer) \
    X(::timer, hop_timer) \
    X(uint8_t, alerted)
// clang-format on
struct knife_hopper_pool {
    POOL_COLUMNS(32, KNIFE_HOPPER_COLUMNS)
};
constexpr int KNIFE_HOPPER_MAX = knife_hopper_pool::capacity;

// Embers rising from fire, and melt blocks that vanish on a period.
#pragma once
#include <cstdint>

#include "actors/pool.h"

// The sprite column comes first.
// clang-format off
#define EMBER_COLUMNS(X) \
    X(::sprite, sprite) \
    X(::box, box) \
    X(motion, mx) \
    X(motion, my) \
    X(color_fade, fade)
// clang-format on
struct ember_pool {
    POOL_COLUMNS(4000, EMBER_COLUMNS)
};
constexpr int EMBER_MAX = ember_pool::capacity;

// Period in seconds.
// clang-format off
#define MELT_BLOCK_COLUMNS(X) \
    X(::box, box) \
    X(::timer, timer) \
    X(float, period)
// clang-format on
struct melt_block_pool {
    POOL_COLUMNS(32, MELT_BLOCK_COLUMNS)
};
constexpr int MELT_BLOCK_MAX = melt_block_pool::capacity;

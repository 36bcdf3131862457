// Balloons that carry the player up.
#pragma once
#include <cstdint>

#include "actors/pool.h"

// clang-format off
#define BALLOON_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my)
// clang-format on
struct balloon_pool {
    POOL_COLUMNS(512, BALLOON_COLUMNS)
};
constexpr int BALLOON_MAX = balloon_pool::capacity;

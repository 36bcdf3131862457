// Smashers and thrown objects, the falling hazards that break bricks.
#pragma once
#include <cstdint>

#include "actors/pool.h"

// clang-format off
#define SMASHER_COLUMNS(X) \
    X(::box, box) \
    X(motion, mx) \
    X(motion, my) \
    X(::sprite, sprite) \
    X(contact_flags, contact)
// clang-format on
struct smasher_pool {
    POOL_COLUMNS(256, SMASHER_COLUMNS)
};
constexpr int SMASHER_MAX = smasher_pool::capacity;

// Sound is a SND_* identifier, negative for none.
// clang-format off
#define THROWN_OBJECT_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(::timer, launch_timer) \
    X(float, launch_x) \
    X(float, spin) \
    X(float, vx) \
    X(float, vy) \
    X(int32_t, sound)
// clang-format on
struct thrown_object_pool {
    POOL_COLUMNS(32, THROWN_OBJECT_COLUMNS)
};
constexpr int THROWN_OBJECT_MAX = thrown_object_pool::capacity;

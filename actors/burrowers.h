// Burrowers, dashers, shooters, walker emitters and the walkers they emit.
#pragma once
#include <cstdint>

#include "actors/pool.h"

// clang-format off
#define BURROWER_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(::timer, run_timer) \
    X(contact_flags, contact)
// clang-format on
struct burrower_pool {
    POOL_COLUMNS(16, BURROWER_COLUMNS)
};
constexpr int BURROWER_MAX = burrower_pool::capacity;

// clang-format off
#define DASHER_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(contact_flags, contact)
// clang-format on
struct dasher_pool {
    POOL_COLUMNS(32, DASHER_COLUMNS)
};
constexpr int DASHER_MAX = dasher_pool::capacity;

// clang-format off
#define SHOOTER_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(contact_flags, contact)
// clang-format on
struct shooter_pool {
    POOL_COLUMNS(16, SHOOTER_COLUMNS)
};
constexpr int SHOOTER_MAX = shooter_pool::capacity;

// Not drawn; period in seconds, vx the emitted walkers' x speed.
// clang-format off
#define WALKER_EMITTER_COLUMNS(X) \
    X(::box, box) \
    X(::timer, emit_timer) \
    X(::timer, smoke_timer) \
    X(float, period) \
    X(float, vx) \
    X(float, trigger_x) \
    X(int32_t, remaining)
// clang-format on
struct walker_emitter_pool {
    POOL_COLUMNS(128, WALKER_EMITTER_COLUMNS)
};
constexpr int WALKER_EMITTER_MAX = walker_emitter_pool::capacity;

// clang-format off
#define EMITTED_WALKER_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(float, grow_rate)
// clang-format on
struct emitted_walker_pool {
    POOL_COLUMNS(128, EMITTED_WALKER_COLUMNS)
};
constexpr int EMITTED_WALKER_MAX = emitted_walker_pool::capacity;

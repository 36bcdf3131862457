// Flame jumpers and the flame particles they shed.
#pragma once
#include <cstdint>

#include "actors/pool.h"

// clang-format off
#define FLAME_JUMPER_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(::sprite, glow) \
    X(motion, mx) \
    X(motion, my) \
    X(::timer, step_timer) \
    X(float, peak_y) \
    X(int32_t, light)
// clang-format on
struct flame_jumper_pool {
    POOL_COLUMNS(32, FLAME_JUMPER_COLUMNS)
};
constexpr int FLAME_JUMPER_MAX = flame_jumper_pool::capacity;

// clang-format off
#define FLAME_PARTICLE_COLUMNS(X) \
    X(::box, box) \
    X(motion, mx) \
    X(motion, my) \
    X(::sprite, sprite) \
    X(color_fade, fade)
// clang-format on
struct flame_particle_pool {
    POOL_COLUMNS(256, FLAME_PARTICLE_COLUMNS)
};
constexpr int FLAME_PARTICLE_MAX = flame_particle_pool::capacity;

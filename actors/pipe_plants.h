// Pipe plants: a head on a four-point stem that comes out of a pipe.
#pragma once
#include <cstdint>

#include "actors/pool.h"

struct pipe_plant_stem {
    float x[4], y[4]; // control points, head first
};

// The head box and head sprite are box and sprite.
// clang-format off
#define PIPE_PLANT_COLUMNS(X) \
    X(::box, box) \
    X(pipe_plant_stem, points) \
    X(float, base_x) \
    X(float, base_y) \
    X(float, stored_vx) \
    X(float, stored_vy) \
    X(int32_t, shooter) \
    X(int32_t, direction) \
    X(uint8_t, active) \
    X(::timer, pattern_timer) \
    X(::timer, arm_timer) \
    X(uint8_t, may_shoot) \
    X(::sprite, sprite) \
    X(motion, m0x) \
    X(motion, m0y) \
    X(motion, m1x) \
    X(motion, m1y)
// clang-format on
struct pipe_plant_pool {
    POOL_COLUMNS(128, PIPE_PLANT_COLUMNS)
    color stem_colors[3]; // outline, bead, stem; written by every spawn
};
constexpr int PIPE_PLANT_MAX = pipe_plant_pool::capacity;

// Warp pipes, doors, teleports and cannons.
#pragma once
#include <cstdint>

#include "actors/pool.h"

struct game_state;
using state_factory = game_state *(*)();

// Target is null for teleports and cannons.
// clang-format off
#define WARP_PIPE_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(state_factory, target) \
    X(::box, picture_box) \
    X(::timer, timer) \
    X(float, dest_x) \
    X(float, dest_y) \
    X(float, launch_vx) \
    X(float, launch_vy) \
    X(uint8_t, auto_enter) \
    X(uint8_t, entered)
// clang-format on
struct warp_pipe_pool {
    POOL_COLUMNS(16, WARP_PIPE_COLUMNS)
};
constexpr int WARP_PIPE_MAX = warp_pipe_pool::capacity;

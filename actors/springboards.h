// Springboards: the whole board, which the stomp check tests, and its solid
// lower half (the top box).
#pragma once
#include <cstdint>

#include "actors/pool.h"

// clang-format off
#define SPRINGBOARD_COLUMNS(X) \
    X(::box, box) \
    X(::box, top) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(::timer, timer) \
    X(float, squash_rate) \
    X(float, rest_y)
// clang-format on
struct springboard_pool {
    POOL_COLUMNS(512, SPRINGBOARD_COLUMNS)
};
constexpr int SPRINGBOARD_MAX = springboard_pool::capacity;

struct game_state;

// A board standing at (x, y), solid in its lower 8 px; -1 when 512 exist.
int springboard_spawn(game_state *state, float x, float y);
// After the high bounce: the player stands 4 px above the board, which
// squashes and sinks 0.5 px a frame for 0.2 s.
void springboard_stomp(game_state *state, int index);
// The end of the dip: both boxes back at their resting heights.
void springboard_timer_rest(game_state *state, int index);

// Waypoint flyers: flying enemies that patrol a loop of three waypoints,
// curving toward each in turn, drawn with primitives flapping two wings.
// The level update moves and refreshes them and kills the player who
// touches one (not Krobb); nothing removes them.
#pragma once
#include <cstdint>

#include "actors/pool.h"

struct waypoints {
    float v[3];
};

// clang-format off
#define WAYPOINT_FLYER_COLUMNS(X) \
    X(::box, box) \
    X(motion, mx) \
    X(motion, my) \
    X(float, wing_a) \
    X(float, wing_a_step) \
    X(float, wing_b) \
    X(float, wing_b_step) \
    X(waypoints, wx) \
    X(waypoints, wy) \
    X(int32_t, waypoint)
// clang-format on
struct waypoint_flyer_pool {
    POOL_COLUMNS(16, WAYPOINT_FLYER_COLUMNS)
};
constexpr int WAYPOINT_FLYER_MAX = waypoint_flyer_pool::capacity;

struct game_state;

// A flyer at tile (x, y) looping through tiles (wx1, wy1), (wx2, wy2),
// (wx3, wy3), starting at rest toward the first; nothing when 16 exist.
void waypoint_flyer_spawn(game_state *state, float x, float y, float wx1, float wy1, float wx2,
                          float wy2, float wx3, float wy3);
// Flaps the wings and steers every flyer toward its waypoint, moving on to
// the next once within 18 px of it.
void waypoint_flyers_update(game_state *state);
// The wings, body, eyes and spots of every flyer, with the current view's offsets.
void waypoint_flyers_draw(game_state *state);

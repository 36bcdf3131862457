// What the player stands on besides the tiles: lifts that float on the
// liquid and drift right, platforms swinging on two ropes under a pivot, and
// tightropes that sag under the player, may snap, and are cut by flying
// objects. Lifts and swing platforms are one-way platforms the level update
// hands to the zones every frame; a tightrope holds the player up itself.
#pragma once
#include <cstdint>

#include "actors/pool.h"

struct tightrope_cut_record {
    uint8_t cut;          // 1 once cut
    float x1, y1, x2, y2; // left half
    float x3, y3, x4, y4; // right half
};

// clang-format off
#define LIFT_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(float, swing_rate) \
    X(float, swing_limit)
// clang-format on
struct lift_pool {
    POOL_COLUMNS(128, LIFT_COLUMNS)
};
constexpr int LIFT_MAX = lift_pool::capacity;

// Angles in radians, speeds in radians a frame.
// clang-format off
#define SWING_PLATFORM_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(float, angle) \
    X(float, radius) \
    X(float, angular_speed) \
    X(float, pivot_x) \
    X(float, pivot_y)
// clang-format on
struct swing_platform_pool {
    POOL_COLUMNS(32, SWING_PLATFORM_COLUMNS)
};
constexpr int SWING_PLATFORM_MAX = swing_platform_pool::capacity;

// clang-format off
#define TIGHTROPE_COLUMNS(X) \
    X(tightrope_cut_record, cut) \
    X(::box, box) \
    X(float, sag_y) \
    X(float, sag_speed) \
    X(uint8_t, player_on) \
    X(uint8_t, fragile)
// clang-format on
struct tightrope_pool {
    POOL_COLUMNS(16, TIGHTROPE_COLUMNS)
};
constexpr int TIGHTROPE_MAX = tightrope_pool::capacity;

struct game_state;
struct render_context;

// A 40 by 14 lift at (x, y) drifting right at 1 px a frame and rocking
// gently; nothing when 128 exist.
void lift_spawn(game_state *state, float x, float y);
// Swap removal; the despawn callback.
void lift_remove(game_state *state, int index);
// Every lift floats 8 px above the liquid's level, bobbing with the
// surface's second point; without a liquid that is y -8.
void lifts_follow_level(game_state *state);
// Moves a player standing on a lift with it; a wall in the lift's way
// scrapes the player off 1 px at a time rather than letting it sink in.
void lifts_carry_player(game_state *state);

// A 46 by 8 platform hanging from (pivot_x, pivot_y) at radius, swinging at
// angular_speed between angle 0 and just past 3 radians; nothing when 32
// exist.
void swing_platform_spawn(game_state *state, float pivot_x, float pivot_y, float angular_speed,
                          float radius);
void swing_platforms_update(game_state *state);
// The platforms, then their two ropes each, hanging from 8 px above the
// level's top edge.
void swing_platforms_draw(game_state *state, float offset_x, float offset_y,
                          render_context *render);

// An intact rope from x to right_x whose line is y + 15; its index, or -1
// when 16 exist.
int tightrope_spawn(game_state *state, float x, float y, float right_x);
// The same rope, snapping as soon as it starts to sag under the player.
void tightrope_spawn_fragile(game_state *state, float x, float y, float right_x);
// Sags and bounces under the player, holds the player up, snaps fragile
// ropes, is cut by thrown objects and smashers, and retracts cut halves.
void tightropes_update(game_state *state);
// Each rope as a spline through its sag point, or its two cut halves.
void tightropes_draw(game_state *state);
// The centre x of the last of count boxes crossing the rope's 3 px strip
// around its line, or -1 when none does.
float tightrope_find_cutter(const box *rope, const box *boxes, int count);

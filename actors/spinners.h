// Spinners, crushers, fire-bar segments and decoy walls.
#pragma once
#include <cstdint>

#include "actors/pool.h"

// clang-format off
#define SPINNER_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(contact_flags, contact) \
    X(float, stored_vx) \
    X(int32_t, jump_state)
// clang-format on
struct spinner_pool {
    POOL_COLUMNS(16, SPINNER_COLUMNS)
};
constexpr int SPINNER_MAX = spinner_pool::capacity;

// The crusher's own fields come first.
// clang-format off
#define CRUSHER_COLUMNS(X) \
    X(uint8_t, started) \
    X(float, turn_y) \
    X(float, speed) \
    X(float, trigger_x) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(contact_flags, contact)
// clang-format on
struct crusher_pool {
    POOL_COLUMNS(16, CRUSHER_COLUMNS)
};
constexpr int CRUSHER_MAX = crusher_pool::capacity;

// One element per segment of a bar.
// clang-format off
#define FIRE_BAR_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(::sprite, glow) \
    X(float, centre_x) \
    X(float, centre_y) \
    X(float, radius) \
    X(float, angle) \
    X(float, angular_speed) \
    X(int32_t, light_bitmap)
// clang-format on
struct fire_bar_pool {
    POOL_COLUMNS(128, FIRE_BAR_COLUMNS)
};
constexpr int FIRE_BAR_SEGMENT_MAX = fire_bar_pool::capacity;

// clang-format off
#define DECOY_WALL_COLUMNS(X) \
    X(::box, box) \
    X(float, alpha) \
    X(int32_t, bitmap)
// clang-format on
struct decoy_wall_pool {
    POOL_COLUMNS(16, DECOY_WALL_COLUMNS)
};
constexpr int DECOY_WALL_MAX = decoy_wall_pool::capacity;

struct game_state;
struct render_context;

// A spinning blade at (x, y) that rolls at vx once seen and, with jump set,
// jumps once as the player comes within 24 px; nothing when 16 exist.
void spinner_spawn(game_state *state, float x, float y, float vx, float gravity, bool jump);
// Swap removal, contact flags included; the despawn callback.
void spinner_remove(game_state *state, int index);
// Spins, kills a living player within 12 px of its centre, and rolls and
// jumps while in view.
void spinners_update(game_state *state);

// A 32 by 262 column with its bottom at y that drops at speed once the
// player's right edge passes trigger_x, then rises and hovers near turn_y
// (0: it stays down); nothing when 16 exist.
void crusher_spawn(game_state *state, float x, float y, float trigger_x, float speed, float turn_y);
// Swap removal of every column, its own fields and contact flags included.
void crusher_remove(game_state *state, int index);
void crushers_update(game_state *state);

// count segments 10 px apart turning about (cx, cy) at angular_speed
// radians a frame, the outermost first; a pool without room for all takes
// the outer ones that fit.
void fire_bar_spawn(game_state *state, float cx, float cy, int count, float angular_speed);

// A foreground picture over (x, y, w, h) that fades while the player is
// behind it; nothing when 16 exist.
void decoy_wall_add(game_state *state, float x, float y, float w, float h, int32_t bitmap);
// Each wall's whole bitmap at its alpha, whole pixels; unloaded ones skipped.
void decoy_walls_draw(game_state *state, render_context *render);

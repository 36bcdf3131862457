// Flappers, leapers and fallers.
#pragma once
#include <cstdint>

#include "actors/pool.h"

// clang-format off
#define FLAPPER_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(::timer, timer) \
    X(float, trigger_x) \
    X(float, swing_limit) \
    X(float, swing_rate)
// clang-format on
struct flapper_pool {
    POOL_COLUMNS(32, FLAPPER_COLUMNS)
};
constexpr int FLAPPER_MAX = flapper_pool::capacity;

// clang-format off
#define LEAPER_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(::timer, rest_timer) \
    X(float, top_y) \
    X(float, trigger_x) \
    X(float, rest_time)
// clang-format on
struct leaper_pool {
    POOL_COLUMNS(32, LEAPER_COLUMNS)
};
constexpr int LEAPER_MAX = leaper_pool::capacity;

// clang-format off
#define FALLER_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(float, spawn_x) \
    X(float, spawn_y)
// clang-format on
struct faller_pool {
    POOL_COLUMNS(32, FALLER_COLUMNS)
};
constexpr int FALLER_MAX = faller_pool::capacity;

struct game_state;

// Three kinds that move mostly up and down. The flapper waits until the
// player comes within 200 px, then flies left at 2 px a frame, rocking and
// steering its height toward the player's. The leaper waits below the screen
// for its trigger line, leaps out of the liquid, hangs at its top line for
// its rest time, falls back and leaps again, dripping above the surface. The
// faller drops slowly and comes back at its start once it falls out of view.

// A 14 x 14 flapper at (x, y) that wakes once the player's right edge
// passes x - 200; nothing when 32 exist.
void flapper_spawn(game_state *state, float x, float y);
// Every 0.1 s while waiting.
void flapper_timer_wait(game_state *state, int index);
// Every 0.2 s while flying: the flap sound and a pull toward the player's height.
void flapper_timer_flap(game_state *state, int index);
void flapper_stomp(game_state *state, int index);
// Swap removal; the despawn, tongue, shell and blast callback.
void flapper_remove(game_state *state, int index);

// A leaper below the screen at x that first leaps once the player's right
// edge passes trigger_x (never when that is 0 or less), slows from top_y +
// 24 and rests rest_s seconds at the top; nothing when 32 exist.
void leaper_spawn(game_state *state, float x, float trigger_x, float top_y, float rest_s);
// The end of the rest: it falls, ever faster.
void leaper_timer_fall(game_state *state, int index);
void leaper_stomp(game_state *state, int index);
void leaper_remove(game_state *state, int index);
// Once a frame: slowing at the top, dripping above the liquid, leaping again
// from below the screen, and the first leap.
void leapers_update(game_state *state);

// A 16 x 24 faller at (x + 6, y) that remembers (x + 1, y); nothing when 32
// exist.
void faller_spawn(game_state *state, float x, float y);
// Spawns it once the player's right edge passes trigger_x - 32.
void faller_queue_spawn_at_player(game_state *state, float x, float y, float trigger_x);
// The despawn and tongue callback: a faller that has fallen out of the view
// below (y past 240, not behind the view) first spawns its successor at the
// remembered start, 1 px right of its own; then the swap removal.
void faller_remove(game_state *state, int index);

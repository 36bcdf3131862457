// Fast runners, poppers, small hoppers and the pop-up items of item blocks.
#pragma once
#include <cstdint>

#include "actors/pool.h"

// clang-format off
#define FAST_RUNNER_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(contact_flags, contact) \
    X(::timer, step_timer)
// clang-format on
struct fast_runner_pool {
    POOL_COLUMNS(256, FAST_RUNNER_COLUMNS)
};
constexpr int FAST_RUNNER_MAX = fast_runner_pool::capacity;

// clang-format off
#define POPPER_COLUMNS(X) \
    X(::box, box) \
    X(motion, mx) \
    X(motion, my) \
    X(::sprite, sprite) \
    X(::timer, flip_timer) \
    X(float, strength) \
    X(float, rest_y)
// clang-format on
struct popper_pool {
    POOL_COLUMNS(32, POPPER_COLUMNS)
};
constexpr int POPPER_MAX = popper_pool::capacity;

// clang-format off
#define SMALL_HOPPER_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(contact_flags, contact) \
    X(int32_t, strength) \
    X(int32_t, push_frames) \
    X(int32_t, wait)
// clang-format on
struct small_hopper_pool {
    POOL_COLUMNS(16, SMALL_HOPPER_COLUMNS)
};
constexpr int SMALL_HOPPER_MAX = small_hopper_pool::capacity;

// clang-format off
#define POPUP_ITEM_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(contact_flags, contact) \
    X(::timer, drift_timer)
// clang-format on
struct popup_item_pool {
    POOL_COLUMNS(256, POPUP_ITEM_COLUMNS)
};
constexpr int POPUP_ITEM_MAX = popup_item_pool::capacity;

struct game_state;

// A runner dashing left at 4 px a frame from (x, y); nothing when 256 exist.
void fast_runner_spawn(game_state *state, float x, float y);
// Spawns it once the view's right edge passes x - 8.
void fast_runner_queue_spawn(game_state *state, float x, float y);
// Every 0.1 s: on the floor it runs and turns back at walls; in the air it
// holds its last running frame.
void fast_runner_timer_step(game_state *state, int index);
// Swap removal; the despawn and tongue callback.
void fast_runner_remove(game_state *state, int index);

// A popper resting on the line y with its own gravity (negative: upside
// down), shot off it at strength px a frame 0.5 s on and then every 2 s;
// nothing when 32 exist.
void popper_spawn(game_state *state, float x, float y, float gravity, float strength);
void popper_timer_flip(game_state *state, int index);
// Every frame: a popper falling back past its line stops on it.
void poppers_update(game_state *state);
// Swap removal; the tongue callback. Poppers never despawn.
void popper_remove(game_state *state, int index);

// A hopper at (x, y) that waits 15 grounded frames, then pushes up at 4 px a
// frame for strength frames; nothing when 16 exist.
void small_hopper_spawn(game_state *state, float x, float y, int32_t strength);
void small_hoppers_update(game_state *state);
// Swap removal; the despawn callback.
void small_hopper_remove(game_state *state, int index);

// Pop-up items hop out of a block at (x, y) and, 0.5 s on, drift toward
// (seeker) or away from (fleer) the player, re-aiming every 0.2 s; -1 when
// 256 exist.
int popup_item_spawn_seeker(game_state *state, float x, float y);
int popup_item_spawn_fleer(game_state *state, float x, float y);
void popup_item_timer_seek(game_state *state, int index);
void popup_item_timer_flee(game_state *state, int index);
// Swap removal with the drift timer, so a seeker stays a seeker; the despawn
// callback.
void popup_item_remove(game_state *state, int index);

// Launchers and what they fire: bullets, homing shots and lob shots.
#pragma once
#include <cstdint>

#include "actors/pool.h"

// clang-format off
#define LAUNCHER_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(::timer, aim_timer) \
    X(::timer, rearm_timer) \
    X(::timer, fire_timer) \
    X(uint8_t, ready)
// clang-format on
struct launcher_pool {
    POOL_COLUMNS(64, LAUNCHER_COLUMNS)
};
constexpr int LAUNCHER_MAX = launcher_pool::capacity;

// clang-format off
#define BULLET_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(float, grow_rate)
// clang-format on
struct bullet_pool {
    POOL_COLUMNS(128, BULLET_COLUMNS)
};
constexpr int BULLET_MAX = bullet_pool::capacity;

// clang-format off
#define HOMING_SHOT_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(::timer, steer_timer)
// clang-format on
struct homing_shot_pool {
    POOL_COLUMNS(32, HOMING_SHOT_COLUMNS)
};
constexpr int HOMING_SHOT_MAX = homing_shot_pool::capacity;

// clang-format off
#define LOB_SHOT_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(contact_flags, contact)
// clang-format on
struct lob_shot_pool {
    POOL_COLUMNS(256, LOB_SHOT_COLUMNS)
};
constexpr int LOB_SHOT_MAX = lob_shot_pool::capacity;

struct game_state;

// Launchers are solid blocks that watch both sides and fire a bullet at the
// player they see; bullets fly straight at 2 px a frame and grow to full
// width as they leave the muzzle. Homing shots are slow shots aimed at the
// player and re-aimed while the player is near; lob shots are thrown in an
// arc and roll along the ground.

// A 16 x 30 launcher standing on y + 16, ready after 1 s and every 2 s;
// nothing when 64 exist.
void launcher_spawn(game_state *state, float x, float y);
// Every 0.3 s: a ready launcher that sees the player in its left circle (or
// else its right) aims for 0.3 s and then fires that way.
void launcher_timer_aim(game_state *state, int index);
void launcher_timer_rearm(game_state *state, int index);
void launcher_timer_fire_left(game_state *state, int index);
void launcher_timer_fire_right(game_state *state, int index);

// A 34 x 28 bullet at (x, y) flying at vx (held to 2) with the cannon sound;
// nothing when 128 exist.
void bullet_spawn(game_state *state, float x, float y, float vx);
void bullet_stomp(game_state *state, int index);
// Swap removal; the despawn, tongue and shell callback.
void bullet_remove(game_state *state, int index);

// A 7 x 7 shot at (x, y) aimed at the player's centre at once; nothing when
// 32 exist.
void homing_shot_spawn(game_state *state, float x, float y);
// Every 0.3 s: re-aimed while the player touches the 64 x 64 square about it.
void homing_shot_timer_steer(game_state *state, int index);
void homing_shot_remove(game_state *state, int index);

// A w x h shot thrown at (vx, vy) under gravity 0.3, showing frame; its
// index, or -1 when 256 exist.
int lob_shot_spawn(game_state *state, float x, float y, float w, float h, float vx, float vy,
                   frame_fn frame);
void lob_shot_remove(game_state *state, int index);

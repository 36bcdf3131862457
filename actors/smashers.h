// Smashers and thrown objects, the falling hazards that break bricks.
#pragma once
#include <cstdint>

#include "actors/pool.h"

// clang-format off
#define SMASHER_COLUMNS(X) \
    X(::box, box) \
    X(motion, mx) \
    X(motion, my) \
    X(::sprite, sprite) \
    X(contact_flags, contact)
// clang-format on
struct smasher_pool {
    POOL_COLUMNS(256, SMASHER_COLUMNS)
};
constexpr int SMASHER_MAX = smasher_pool::capacity;

// Sound is a SND_* identifier, negative for none.
// clang-format off
#define THROWN_OBJECT_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(::timer, launch_timer) \
    X(float, launch_x) \
    X(float, spin) \
    X(float, vx) \
    X(float, vy) \
    X(int32_t, sound)
// clang-format on
struct thrown_object_pool {
    POOL_COLUMNS(32, THROWN_OBJECT_COLUMNS)
};
constexpr int THROWN_OBJECT_MAX = thrown_object_pool::capacity;

struct game_state;

// Smashers fly at 6 px a frame and stop dead against the level.
constexpr float SMASHER_SIZE = 22.0f;
constexpr float SMASHER_SPEED = 6.0f;

// A smasher at (x, y) flying at (vx, vy) px a frame; -1 when 256 exist.
int smasher_spawn(game_state *state, float x, float y, float vx, float vy, frame_fn frame);
// The ten fixed smashers; each does nothing when the pool is full. The cow
// that flies up moos first, spawned or not.
void smasher_spawn_left(game_state *state, float x, float y);
void smasher_spawn_up(game_state *state, float x, float y);
void smasher_spawn_right(game_state *state, float x, float y);
void smasher_spawn_down(game_state *state, float x, float y);
void smasher_spawn_cow_down(game_state *state, float x, float y);
void smasher_spawn_cow_up(game_state *state, float x, float y);
void smasher_spawn_drop_a(game_state *state, float x, float y);
void smasher_spawn_drop_b(game_state *state, float x, float y);
void smasher_spawn_drop_c(game_state *state, float x, float y);
void smasher_spawn_drop_d(game_state *state, float x, float y);
// Each spawns its smasher once the player's right edge passes trigger_x.
void smasher_queue_spawn_at_player_left(game_state *state, float x, float y, float trigger_x);
void smasher_queue_spawn_at_player_up(game_state *state, float x, float y, float trigger_x);
void smasher_queue_spawn_at_player_right(game_state *state, float x, float y, float trigger_x);
void smasher_queue_spawn_at_player_down(game_state *state, float x, float y, float trigger_x);
void smasher_queue_spawn_at_player_cow_down(game_state *state, float x, float y, float trigger_x);
void smasher_queue_spawn_at_player_cow_up(game_state *state, float x, float y, float trigger_x);
void smasher_queue_spawn_at_player_drop_a(game_state *state, float x, float y, float trigger_x);
void smasher_queue_spawn_at_player_drop_b(game_state *state, float x, float y, float trigger_x);
void smasher_queue_spawn_at_player_drop_c(game_state *state, float x, float y, float trigger_x);
void smasher_queue_spawn_at_player_drop_d(game_state *state, float x, float y, float trigger_x);
// The contact callback: the smasher stops where it hit, shakes the view for
// 0.2 s and bumps; it stays deadly where it rests.
void smasher_bump(game_state *state, int index);
// Krobb's stomp: a defeated body, then the removal.
void smasher_stomp(game_state *state, int index);
// Swap removal; the despawn callback.
void smasher_remove(game_state *state, int index);

// A size x size object hanging at (x, y) until the player's right edge
// passes launch_x, then thrown at (vx, vy) under gravity, spinning, with
// sound (negative for none); -1 when 32 exist.
int thrown_object_spawn(game_state *state, float x, float y, float vx, float vy, float size,
                        float launch_x, frame_fn frame, int32_t sound);
// Every 0.1 s until it launches; a dying player is never thrown at.
void thrown_object_timer_launch(game_state *state, int index);
void thrown_object_stomp(game_state *state, int index);
void thrown_object_remove(game_state *state, int index);

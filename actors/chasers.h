// Chasers, the flat corpses a stomp leaves, springy chasers and knife
// hoppers.
#pragma once
#include <cstdint>

#include "actors/pool.h"

// clang-format off
#define CHASER_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(contact_flags, contact) \
    X(::timer, turn_timer) \
    X(::timer, look_timer)
// clang-format on
struct chaser_pool {
    POOL_COLUMNS(32, CHASER_COLUMNS)
};
constexpr int CHASER_MAX = chaser_pool::capacity;

// clang-format off
#define SQUASH_CORPSE_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(::timer, remove_timer)
// clang-format on
struct squash_corpse_pool {
    POOL_COLUMNS(16, SQUASH_CORPSE_COLUMNS)
};
constexpr int SQUASH_CORPSE_MAX = squash_corpse_pool::capacity;

// The chaser's arrays, then the squash rate of the squash-and-stretch effect.
#define SPRINGY_CHASER_COLUMNS(X) CHASER_COLUMNS(X) X(float, squash_rate)
struct springy_chaser_pool {
    POOL_COLUMNS(32, SPRINGY_CHASER_COLUMNS)
};
constexpr int SPRINGY_CHASER_MAX = springy_chaser_pool::capacity;

// clang-format off
#define KNIFE_HOPPER_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(contact_flags, contact) \
    X(::timer, watch_timer) \
    X(::timer, hop_timer) \
    X(uint8_t, alerted)
// clang-format on
struct knife_hopper_pool {
    POOL_COLUMNS(32, KNIFE_HOPPER_COLUMNS)
};
constexpr int KNIFE_HOPPER_MAX = knife_hopper_pool::capacity;

struct game_state;

// The pictures of chasers and springy chasers: a row per level_style, a
// column per situation (airborne; on the floor against a wall above, below
// or level with the player; on the open floor above, below or level).
constexpr int CHASER_LOOK_ROWS = 3, CHASER_LOOK_COLUMNS = 7;
extern const frame_fn CHASER_LOOK_FRAMES[CHASER_LOOK_ROWS][CHASER_LOOK_COLUMNS];

// A chaser at (x, y) that looks at once and then every 0.2 s, and turns
// toward the player at once and then every 0.3 s; nothing when 32 exist.
void chaser_spawn(game_state *state, float x, float y);
// Spawns it once the view's right edge passes x - 8.
void chaser_queue_spawn(game_state *state, float x, float y);
void chaser_timer_turn(game_state *state, int index);
void chaser_timer_look(game_state *state, int index);
// Leaves a flattening corpse with the stomp sound (none when 16 exist) and
// removes the chaser either way.
void chaser_stomp(game_state *state, int index);
// Swap removal; the despawn, tongue, shell and blast callback.
void chaser_remove(game_state *state, int index);
void squash_corpse_remove(game_state *state, int index);
// Flattens each corpse for about nine frames, then fades it out.
void squash_corpses_update(game_state *state);

// As the chaser, over its own pool; squash rate 0.
void springy_chaser_spawn(game_state *state, float x, float y);
void springy_chaser_queue_spawn(game_state *state, float x, float y);
void springy_chaser_timer_turn(game_state *state, int index);
void springy_chaser_timer_look(game_state *state, int index);
// After the high bounce: the player stands 4 px above it, it squashes and
// boings; it is never removed by a stomp.
void springy_chaser_stomp(game_state *state, int index);
void springy_chaser_remove(game_state *state, int index);

// A knife hopper standing on (x, y + 14); nothing when 32 exist.
void knife_hopper_spawn(game_state *state, float x, float y);
void knife_hopper_queue_spawn(game_state *state, float x, float y);
// Every 0.1 s: the alert latch, the picture, and in the air a dart toward
// the player (stopped again on the floor).
void knife_hopper_timer_watch(game_state *state, int index);
// Every 1 s: a hop while on the ground.
void knife_hopper_timer_hop(game_state *state, int index);
void knife_hopper_remove(game_state *state, int index);

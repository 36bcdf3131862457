// Bricks and their flying fragments. Bricks and item blocks share one block
// layout (BLOCK_COLUMNS); bricks leave the content, hits and cooldown empty.
#pragma once
#include <cstdint>

#include "actors/pool.h"

struct game_state;
struct item_block_pool;
// Releases a block's content: (state, block pool, index).
using item_block_content_fn = void (*)(game_state *state, item_block_pool *pool, int index);

struct block_shimmer {
    uint8_t rising; // direction of the brightness swing
    float level;    // brightness, about 0.05 to 0.5
};

// clang-format off
#define BLOCK_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(::timer, timer) \
    X(block_shimmer, shimmer) \
    X(item_block_content_fn, content) \
    X(int32_t, coin_number) \
    X(int32_t, hits_left) \
    X(int32_t, hit_cooldown) \
    X(float, rest_y)
// clang-format on

// Bricks; coin number -1 for none.
struct brick_pool {
    POOL_COLUMNS(512, BLOCK_COLUMNS)
};
constexpr int BRICK_MAX = brick_pool::capacity;

// Fragments, 5 by 5; spin in radians a frame, fade added to every tint channel.
// clang-format off
#define BRICK_DEBRIS_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(float, spin_rate) \
    X(float, fade_rate)
// clang-format on
struct brick_debris_pool {
    POOL_COLUMNS(128, BRICK_DEBRIS_COLUMNS)
};
constexpr int BRICK_DEBRIS_MAX = brick_debris_pool::capacity;

constexpr float BLOCK_W = 14.0f, BLOCK_H = 16.0f;

// Fills slot index of a block pool (bricks or item blocks) at (x, y): box,
// still motions, white centred sprite, a random shimmer, no coin, rest y = y.
// The caller sets the frame function and the kind's own fields.
template <class P> void block_init_slot(P *pool, int index, float x, float y);
// The bump both block kinds share: tilted away from the body, rising at 0.5
// a frame with the bump sound, then next after 0.1 s.
template <class P>
void block_bump(game_state *state, P *pool, int index, const ::box &body, timer_fn next);
// Bumps every resting block of the pool that one of the bodies overlaps with
// its top under the block's centre line; with y_motions given only rising
// bodies count.
template <class P>
void blocks_bump_from_below(game_state *state, P *pool, const ::box *boxes, const motion *y_motions,
                            int count, timer_fn next);
// Its second step: sinking at 0.5 a frame, then next after 0.1 s.
template <class P> void block_bump_down(P *pool, int index, timer_fn next);
// Its end: still, upright and back at rest height.
template <class P> void block_bump_end(P *pool, int index);

// A brick at (x, y); -1 when 512 exist. Stage layouts are its callers.
int brick_spawn(game_state *state, float x, float y);
// Nudges every resting brick that one of the rising bodies hits from below
// with its top under the brick's centre line; one bump per brick at a time.
void bricks_bump_from_below(game_state *state, const ::box *boxes, const motion *y_motions,
                            int count);
// The two steps of a bump: back down after 0.1 s, then at rest height.
void brick_timer_bump_down(game_state *state, int index);
void brick_timer_bump_end(game_state *state, int index);
// Six fragments, the boom, a dust burst, and the brick is gone.
void brick_break(game_state *state, int index);
// Breaks every brick one of the boxes overlaps.
void bricks_break_touching(game_state *state, const ::box *boxes, int count);
// One fragment at (x, y) flung up; nothing when 128 exist.
void brick_debris_spawn(game_state *state, float x, float y);
// Swap removal; the despawn callback.
void brick_debris_remove(game_state *state, int index);
// The block tint of the stage's look at brightness level (alpha 1).
color block_theme_tint(const game_state *state, float level);
// One shimmer step for count blocks, last first: the level swings between
// about 0.1 and 0.4 and the tint follows it.
void blocks_update_shimmer(game_state *state, ::sprite *sprites, block_shimmer *shimmer, int count);

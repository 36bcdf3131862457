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

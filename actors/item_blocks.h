// Item blocks and what they leave behind: spent blocks, hidden blocks and
// perch blocks. An item block has the block layout plus its overlay sprite as
// a column of its own pool, so a removal moves the overlay with its block.
#pragma once
#include <cstdint>

#include "actors/pool.h"
#include "actors/bricks.h"

// clang-format off
#define ITEM_BLOCK_COLUMNS(X) \
    BLOCK_COLUMNS(X) \
    X(::sprite, overlay)
// clang-format on
struct item_block_pool {
    POOL_COLUMNS(512, ITEM_BLOCK_COLUMNS)
};
constexpr int ITEM_BLOCK_MAX = item_block_pool::capacity;

// Spent blocks.
// clang-format off
#define USED_BLOCK_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(::sprite, overlay)
// clang-format on
struct used_block_pool {
    POOL_COLUMNS(512, USED_BLOCK_COLUMNS)
};
constexpr int USED_BLOCK_MAX = used_block_pool::capacity;

// Invisible blocks that appear when bumped from below.
// clang-format off
#define HIDDEN_BLOCK_COLUMNS(X) \
    X(::box, box)
// clang-format on
struct hidden_block_pool {
    POOL_COLUMNS(512, HIDDEN_BLOCK_COLUMNS)
};
constexpr int HIDDEN_BLOCK_MAX = hidden_block_pool::capacity;

// clang-format off
#define PERCH_BLOCK_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite)
// clang-format on
struct perch_block_pool {
    POOL_COLUMNS(512, PERCH_BLOCK_COLUMNS)
};
constexpr int PERCH_BLOCK_MAX = perch_block_pool::capacity;

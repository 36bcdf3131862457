// Stage coins, the rising coin of a collected one, falling coins, world coins
// and the sparkles around coins. coin_index, the number the next stage coin
// receives, lives beside the pools in game_state.
#pragma once
#include <cstdint>

#include "actors/pool.h"

// Stage coins, 14 by 16; the light bitmap is a BMP_* index.
// clang-format off
#define COIN_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(::timer, timer) \
    X(int32_t, light_bitmap) \
    X(int32_t, coin_number)
// clang-format on
struct coin_pool {
    POOL_COLUMNS(32, COIN_COLUMNS)
};
constexpr int STAGE_COIN_MAX = coin_pool::capacity;

// clang-format off
#define COIN_POP_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my)
// clang-format on
struct coin_pop_pool {
    POOL_COLUMNS(32, COIN_POP_COLUMNS)
};
constexpr int COIN_POP_MAX = coin_pop_pool::capacity;

// clang-format off
#define FALLING_COIN_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my)
// clang-format on
struct falling_coin_pool {
    POOL_COLUMNS(128, FALLING_COIN_COLUMNS)
};
constexpr int FALLING_COIN_MAX = falling_coin_pool::capacity;

// World coins, 18 by 30.
// clang-format off
#define WORLD_COIN_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(::timer, timer)
// clang-format on
struct world_coin_pool {
    POOL_COLUMNS(2, WORLD_COIN_COLUMNS)
};
constexpr int WORLD_COIN_MAX = world_coin_pool::capacity;

// Sparkles, 3 by 3, tinted through a colour strip.
// clang-format off
#define SPARKLE_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(color_fade, fade)
// clang-format on
struct sparkle_pool {
    POOL_COLUMNS(64, SPARKLE_COLUMNS)
};
constexpr int SPARKLE_MAX = sparkle_pool::capacity;

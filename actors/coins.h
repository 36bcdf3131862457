// Stage coins, the rising coin of a collected one, falling coins, world coins
// and the sparkles around coins. coin_index, the number the next stage coin
// receives, lives beside the pools in game_state.
#pragma once
#include <cstdint>

#include "actors/pool.h"

// Stage coins, 14 by 16; the light bitmap is a BMP_* index.
#define COIN_COLUMNS(X)                                                                            \
    X(::box, box)                                                                                  \
    X(::sprite, sprite) X(::timer, timer) X(int32_t, light_bitmap) X(int32_t, coin_number)
struct coin_pool {
    POOL_COLUMNS(32, COIN_COLUMNS)
};
constexpr int STAGE_COIN_MAX = coin_pool::capacity;

#define COIN_POP_COLUMNS(X) X(::box, box) X(::sprite, sprite) X(motion, mx) X(motion, my)
struct coin_pop_pool {
    POOL_COLUMNS(32, COIN_POP_COLUMNS)
};
constexpr int COIN_POP_MAX = coin_pop_pool::capacity;

#define FALLING_COIN_COLUMNS(X) X(::box, box) X(::sprite, sprite) X(motion, mx) X(motion, my)
struct falling_coin_pool {
    POOL_COLUMNS(128, FALLING_COIN_COLUMNS)
};
constexpr int FALLING_COIN_MAX = falling_coin_pool::capacity;

// World coins, 18 by 30.
#define WORLD_COIN_COLUMNS(X) X(::box, box) X(::sprite, sprite) X(::timer, timer)
struct world_coin_pool {
    POOL_COLUMNS(2, WORLD_COIN_COLUMNS)
};
constexpr int WORLD_COIN_MAX = world_coin_pool::capacity;

// Sparkles, 3 by 3, tinted through a colour strip.
#define SPARKLE_COLUMNS(X)                                                                         \
    X(::box, box) X(::sprite, sprite) X(motion, mx) X(motion, my) X(color_fade, fade)
struct sparkle_pool {
    POOL_COLUMNS(64, SPARKLE_COLUMNS)
};
constexpr int SPARKLE_MAX = sparkle_pool::capacity;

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

struct game_state;

// The collected flag of stage coin n of the profile copy's current world and
// stage, or null when world, stage or n lies outside the profile: every read
// and write of a coin flag goes through here, so an unbounded coin number
// reads as not collected and is never written.
int32_t *coin_flag(game_state *state, int32_t n);
const int32_t *coin_flag(const game_state *state, int32_t n);
bool coin_collected(const game_state *state, int32_t n);

// Places stage coin number coin_index unless it was collected (outside the
// chained run); a collected coin still uses its number, a full pool none.
void coin_spawn(game_state *state, float x, float y);
// Marks coin n collected and starts its rising pop at (x, y) with the coin
// sound; nothing at all when 32 pops exist.
void coin_collect(game_state *state, float x, float y, int32_t n);
// One sparkle on the coin, again in 0.5 s.
void coin_timer_sparkle(game_state *state, int index);
// Set flags among the 32 of the current world and stage.
int stage_coins_collected(const game_state *state);

// Places the world's big coin; in the chained run not when already found.
// Nothing when two exist.
void world_coin_spawn(game_state *state, float x, float y);
// Ten sparkles, the world's flag and the big-coin sound; the coin is gone.
void world_coin_collect(game_state *state, int index);
void world_coin_timer_sparkle(game_state *state, int index);

// A decorative coin that leaps away ahead of the player; nothing when 128 exist.
void falling_coin_spawn(game_state *state, float x, float y);
void falling_coin_remove(game_state *state, int index);

// Pops, falling coins, world coins and stage coins, in that order.
void coins_update(game_state *state);

// A 3 by 3 glint at (x, y) drifting at (vx, vy), white to nothing in 60
// frames; nothing when 64 exist.
void sparkle_spawn(game_state *state, float x, float y, float vx, float vy);
void sparkles_update(game_state *state);
void sparkle_remove(game_state *state, int index);

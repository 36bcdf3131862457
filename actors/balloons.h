// Balloons: they float in place and burst into drops at the player's touch.
#pragma once
#include <cstdint>

#include "actors/pool.h"

// clang-format off
#define BALLOON_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my)
// clang-format on
struct balloon_pool {
    POOL_COLUMNS(512, BALLOON_COLUMNS)
};
constexpr int BALLOON_MAX = balloon_pool::capacity;

struct game_state;

// A balloon floating at (x, y); -1 when 512 exist.
int balloon_spawn(game_state *state, float x, float y);
// Pops every balloon a living player touches, all in the same frame.
void balloons_update(game_state *state);
// Eight splash drops from inside it (fewer when their pool fills), the pop
// sound, and the removal.
void balloon_pop(game_state *state, int index);

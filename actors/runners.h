// The runners of stage 1-1's kidnap scene, moved, collided and despawned by
// the level engine.
#pragma once
#include "actors/pool.h"

struct game_state;

// clang-format off
#define RUNNER_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(contact_flags, contact)
// clang-format on
struct runner_pool {
    POOL_COLUMNS(16, RUNNER_COLUMNS)
};
constexpr int RUNNER_MAX = runner_pool::capacity;

// Swap-removes one runner, moving every column; nothing at count 0.
void runner_remove(game_state *state, int index);

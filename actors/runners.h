// The runners of stage 1-1's kidnap scene, moved, collided and despawned by
// the level engine.
#pragma once
#include "core/box.h"
#include "core/motion.h"
#include "core/sprite.h"
#include "level/zones.h"

struct game_state;

constexpr int RUNNER_MAX = 16;

struct runner_pool {
    ::box box[RUNNER_MAX];
    ::sprite sprite[RUNNER_MAX];
    motion mx[RUNNER_MAX];
    motion my[RUNNER_MAX];
    contact_flags contact[RUNNER_MAX];
    int count;
};

// Swap-removes one runner, moving every column; nothing at count 0.
void runner_remove(game_state *state, int index);

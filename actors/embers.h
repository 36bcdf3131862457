// Two small kinds of a level's surroundings: embers, tiny glowing particles
// that rise from a strip and burn out through the fire colours, and melt
// blocks, ice that shrinks and drips while in view until it is gone. The
// level update moves, refreshes and draws the embers and treats melt blocks
// as moving solids with timers; neither is ever despawned.
#pragma once
#include <cstdint>

#include "actors/pool.h"

// The sprite column comes first.
// clang-format off
#define EMBER_COLUMNS(X) \
    X(::sprite, sprite) \
    X(::box, box) \
    X(motion, mx) \
    X(motion, my) \
    X(color_fade, fade)
// clang-format on
struct ember_pool {
    POOL_COLUMNS(4000, EMBER_COLUMNS)
};
constexpr int EMBER_MAX = ember_pool::capacity;

// Period in seconds.
// clang-format off
#define MELT_BLOCK_COLUMNS(X) \
    X(::box, box) \
    X(::timer, timer) \
    X(float, period)
// clang-format on
struct melt_block_pool {
    POOL_COLUMNS(32, MELT_BLOCK_COLUMNS)
};
constexpr int MELT_BLOCK_MAX = melt_block_pool::capacity;

struct game_state;

// One ember at a random point of b, drifting sideways with the wind ax and
// rising; its index, or -1 when 4,000 exist or b covers under 2 square px.
int ember_spawn_in_box(game_state *state, ::box b, float ax);
// Runs every ember's colour strip; a burnt-out ember is removed.
void embers_update(game_state *state);
// Swap removal of every column, the colour strip included.
void ember_remove(game_state *state, int index);

// A 16-high block of width at (x, y) melting half a pixel every period
// seconds once in view; nothing when 32 exist.
void melt_block_spawn(game_state *state, float x, float y, float width, float period);
// One melting step of block i, or its removal at 2 px or less; re-arms the
// slot's timer with the period of the block now in it.
void melt_block_timer(game_state *state, int index);
// Translucent blue rounded blocks with a dark rim, with the current view's offsets.
void melt_blocks_draw(game_state *state);

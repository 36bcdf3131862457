// Bridges (rows of tiles that collapse together) and the switches that bring
// a row down. A row is not a swap pool: tiles are added to it and it empties
// at once.
#pragma once
#include <cstdint>

#include "actors/pool.h"

constexpr int BRIDGE_ROW_MAX = 16;   // rows 0 to 15
constexpr int BRIDGE_ROW_TILES = 30; // tiles a row holds

struct bridge_row {
    ::box box[BRIDGE_ROW_TILES];
    ::sprite sprite[BRIDGE_ROW_TILES];
    int32_t count; // added to by each spawn, 0 after a collapse
};

// Each switch names the bridge row it collapses.
// clang-format off
#define BRIDGE_SWITCH_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(int32_t, row)
// clang-format on
struct bridge_switch_pool {
    POOL_COLUMNS(16, BRIDGE_SWITCH_COLUMNS)
};
constexpr int BRIDGE_SWITCH_MAX = bridge_switch_pool::capacity;

struct game_state;

// Fills row (0 to 15) with a 480 px bridge of 30 tiles at height y, tile 29
// at x 0. A row outside 0 to 15, or one that already holds its bridge, is
// refused.
void bridge_spawn(game_state *state, int32_t row, float y);
// Every tile of the row flies off as an effect piece (none where the effect
// pool is full) and the row empties; nothing for a row outside 0 to 15.
void bridge_collapse(game_state *state, int32_t row);
// A switch at (x, y) that brings row down; -1 when 16 exist or for a row
// outside 0 to 15.
int bridge_switch_spawn(game_state *state, int32_t row, float x, float y);
// The first switch, last first, within 10 px of the player collapses its
// row, hops away and is removed; one switch a frame.
void bridge_switches_update(game_state *state);

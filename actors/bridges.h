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

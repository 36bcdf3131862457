// Climb cells: invisible 12 by 12 squares inside the tiles the player may
// climb on; never moved, removed or drawn.
#pragma once
#include <cstdint>

#include "actors/pool.h"

// clang-format off
#define CLIMB_CELL_COLUMNS(X) \
    X(::box, box)
// clang-format on
struct climb_cell_pool {
    POOL_COLUMNS(256, CLIMB_CELL_COLUMNS)
};
constexpr int CLIMB_CELL_MAX = climb_cell_pool::capacity;

struct game_state;

// The cell of the 16 px tile whose top-left corner is (x, y): its inner
// 12 by 12 square. Refused once 256 exist.
void climb_cell_add(game_state *state, float x, float y);
// Every frame: player.on_climb_cell is 1 while the player's box overlaps a cell.
void climb_cells_test_player(game_state *state);

// Climb cells: 12 by 12 squares in which the player climbs.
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

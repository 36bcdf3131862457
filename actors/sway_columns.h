// Sway columns: solid pillars that lean from side to side; drawn by hand.
#pragma once
#include <cstdint>

#include "actors/pool.h"

// clang-format off
#define SWAY_COLUMN_COLUMNS(X) \
    X(::box, box) \
    X(motion, mx) \
    X(motion, my) \
    X(contact_flags, contact) \
    X(float, sway) \
    X(float, amplitude)
// clang-format on
struct sway_column_pool {
    POOL_COLUMNS(4, SWAY_COLUMN_COLUMNS)
};
constexpr int SWAY_COLUMN_MAX = sway_column_pool::capacity;

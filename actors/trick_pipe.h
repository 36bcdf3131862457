// The trick pipe: one record per state, shared with the secret star.
#pragma once
#include <cstdint>

#include "actors/pool.h"

struct trick_pipe {
    uint8_t open;
    uint8_t active;
    uint8_t goal_placed;
    ::box box; // 80 by 32
};

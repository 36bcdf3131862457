// The one player of a level, read by every actor kind.
#pragma once
#include <cstdint>

struct player {
    int32_t died; // 1 once the player has died in this state
};

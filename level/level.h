// The level region of the state record and the hooks the runner calls around
// every state and frame.
#pragma once
#include "core/box.h"

struct game_state;

struct level_region {
    box bounds;     // the level's extent, pixels
    int zone_count; // collision zones in use
};

// Clears the level region before a state's setup.
void level_reset(game_state *state);

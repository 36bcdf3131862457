#include "level/level.h"

#include "core/state.h"

void level_reset(game_state *state) { state->level = {}; }

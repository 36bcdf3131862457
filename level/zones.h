// Collision zones: the static blocks of the level and the per-frame dynamic
// lists of moving solids.
#pragma once

struct game_state;

// Empties every zone's dynamic lists at the start of a frame.
void zone_clear_dynamic(game_state *state);

// A stage for looking at the level engine on its own: the first stage's
// layout with the player, the camera, the tile layers, a picture sign and a
// darkness for the lights pass, one of each actor kind and the tide of
// castle 2-5, run from "vornhalt --debug-stage".
#pragma once

struct game_state;

// The debug stage's state; null when it cannot be allocated.
game_state *debug_stage_new();

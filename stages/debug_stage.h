// A stage for looking at the level engine on its own: the first stage's
// layout with the player, the camera, the tile layers, a picture sign and a
// darkness for the lights pass, one of each actor kind and the tide of
// castle 2-5, run from "vornhalt --debug-stage".
#pragma once

struct game_state;
struct render_context;

// The debug stage's state; null when it cannot be allocated.
game_state *debug_stage_new();
// One frame of the set pieces and one-stage actors it shows, after the level
// update; and their pictures behind the level and in front of it. The actors
// showcase plays them the same way.
void debug_stage_set_pieces_update(game_state *state);
void debug_stage_set_pieces_draw_back(game_state *state, render_context *render);
void debug_stage_set_pieces_draw_front(game_state *state, render_context *render);

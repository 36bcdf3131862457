// Castle 4-5, the end of world 4: a flickering corridor over the pyramid
// backdrop, with a platform that rides right and drops, two swaying stacks
// of segments, two signs, and a giant that rises from below, drops in from
// above and settles in the gap before the goal ledge.
//
// Outlives a state: the castle's fade (castle_4_fade), which its setup
// restarts.
#pragma once
#include "stages/castles/castle_frame.h"

struct game_state;
struct render_context;
struct audio_context;

extern castle_fade castle_4_fade;

game_state *castle_4_new();
void castle_4_setup(game_state *state, render_context *render, audio_context *audio);
void castle_4_tick(game_state *state);
void castle_4_draw(game_state *state, render_context *render);

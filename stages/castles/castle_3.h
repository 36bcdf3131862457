// Castle 3-5, the end of world 3: a flickering hall with embers rising along
// the bottom of the screen, five pillars that sink under the player, and a
// boss above the long bridge that wakes as the player nears it and lobs
// shots; in the chained run four flame jumpers leap from below as well.
//
// Outlives a state: the castle's fade (castle_3_fade), which its setup
// restarts.
#pragma once
#include "stages/castles/castle_frame.h"

struct game_state;
struct render_context;
struct audio_context;

extern castle_fade castle_3_fade;

game_state *castle_3_new();
void castle_3_setup(game_state *state, render_context *render, audio_context *audio);
void castle_3_tick(game_state *state);
void castle_3_draw(game_state *state, render_context *render);

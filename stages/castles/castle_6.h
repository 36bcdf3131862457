// Castle 6-5, the end of world 6: an icy castle over the mirrored pipe
// castle and a grid of ice-cave pictures, with eight fast runners, a hopping
// boss near the end that lobs shots to the left, a figure between it and the
// door outside the chained run, and the exit door. It rises out of black
// with the player on top.
//
// Outlives a state: the castle's fade (castle_6_fade), which its setup
// restarts.
#pragma once
#include "stages/castles/castle_frame.h"

struct game_state;
struct render_context;
struct audio_context;

extern castle_fade castle_6_fade;

game_state *castle_6_new();
void castle_6_setup(game_state *state, render_context *render, audio_context *audio);
void castle_6_tick(game_state *state);
void castle_6_draw(game_state *state, render_context *render);

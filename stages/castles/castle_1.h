// Castle 1-5, the end of world 1: a hall over a sea of lava with two fire
// bars at the start, two flame jumpers at the gaps and a boss on the bridge
// that nothing defeats; past it, a knife flung from the bridge's end, the
// figure and the exit door. It rises out of black with the player on top.
//
// Outlives a state: the castle's fade (castle_1_fade), which its setup
// restarts.
#pragma once
#include "stages/castles/castle_frame.h"

struct game_state;
struct render_context;
struct audio_context;

extern castle_fade castle_1_fade;

game_state *castle_1_new();
void castle_1_setup(game_state *state, render_context *render, audio_context *audio);
void castle_1_tick(game_state *state);
void castle_1_draw(game_state *state, render_context *render);
// The level's lights, then a glow along the bottom that takes green and blue
// out of the screen over the lava and leaves its red.
void castle_1_lights(game_state *state, render_context *render);

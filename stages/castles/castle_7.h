// Castle 7-5, the end of world 7: a castle under a night sky with a faint
// band of bushes, six turning fire bars, seventeen flame jumpers, a giant
// asleep on a brick bridge that wakes as the player comes near and from then
// on keeps dropping out of the sky, breaking the bridge, and the exit door.
// It rises out of black with the player on top; it has no lights.
//
// Outlives a state: the castle's fade (castle_7_fade), which its setup
// restarts.
#pragma once
#include "stages/castles/castle_frame.h"

struct game_state;
struct render_context;
struct audio_context;

extern castle_fade castle_7_fade;

game_state *castle_7_new();
void castle_7_setup(game_state *state, render_context *render, audio_context *audio);
void castle_7_tick(game_state *state);
void castle_7_draw(game_state *state, render_context *render);

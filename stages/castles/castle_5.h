// Castle 5-5, the end of world 5: a pipe castle with a platform that rides
// over a row of bulb hoppers, one bullet fired in from the right halfway
// through, a vine plant that swings its head about a box near the end, a
// decoy that vanishes in a puff and turns into a chaser, and the exit door.
// It rises out of black with the player on top.
//
// Outlives a state: castle_5_statics (the fade and whether the bullet has
// been fired), which the setup sets afresh; castle_5_statics_reset for tests.
#pragma once
#include <cstdint>

#include "stages/castles/castle_frame.h"

struct game_state;
struct render_context;
struct audio_context;

struct castle_5_record {
    castle_fade fade;
    uint8_t bullet_fired; // the castle's one bullet
};
extern castle_5_record castle_5_statics;
void castle_5_statics_reset();

game_state *castle_5_new();
void castle_5_setup(game_state *state, render_context *render, audio_context *audio);
void castle_5_tick(game_state *state);
void castle_5_draw(game_state *state, render_context *render);

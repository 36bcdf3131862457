// Castle 2-5, the end of world 2: a flooded sea castle under a ceiling of
// blocks, with a tide rising and sinking between y 260 and 150, a giant that
// rides it and leaps once the player nears the end, water dripping from the
// ceiling, and Dalvet waiting by the exit. Behind its backdrop sixteen
// critters walk or leap and sixteen bubbles rise under a blue veil.
//
// Outlives a state: castle_2_statics (the critters, the bubbles and the
// fade), which the setup fills afresh; castle_2_statics_reset for tests.
#pragma once
#include "core/box.h"
#include "core/motion.h"
#include "core/sprite.h"
#include "stages/castles/castle_frame.h"

struct game_state;
struct render_context;
struct audio_context;

constexpr int CASTLE_2_CRITTERS = 16; // and as many bubbles

// In screen pixels. A bubble's x and y are its centre, its w the radius.
struct castle_2_record {
    ::box bubble[CASTLE_2_CRITTERS];
    ::box critter_box[CASTLE_2_CRITTERS]; // 14 by 14
    ::sprite critter_sprite[CASTLE_2_CRITTERS];
    motion critter_x_motion[CASTLE_2_CRITTERS];
    motion critter_y_motion[CASTLE_2_CRITTERS];
    castle_fade fade;
};
extern castle_2_record castle_2_statics;
void castle_2_statics_reset();

game_state *castle_2_new();
void castle_2_setup(game_state *state, render_context *render, audio_context *audio);
void castle_2_tick(game_state *state);
void castle_2_draw(game_state *state, render_context *render);

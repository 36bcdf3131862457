// A castle stage over a sea of lava that no other state enters: the castle
// hall's swaying backdrop, curtain and pillars, launcher staircases, fast
// runners, trap blades on perch blocks, flame jumpers and 200 walking bombs,
// and a black veil that fades the picture in over the first 101 draws with
// the player drawn above it. Its layout is stages/data/stage_unused_c.stg.
// Only its own restart names its factory.
//
// Outlives a state: stage_unused_c_fade, set afresh by every setup.
#pragma once

#include "stages/castles/castle_frame.h"

struct game_state;
struct render_context;
struct audio_context;

extern castle_fade stage_unused_c_fade;

// Null when the state cannot be allocated.
game_state *stage_unused_c_new();
void stage_unused_c_setup(game_state *state, render_context *render, audio_context *audio);
// Draw slot 0: the hall, the level, the lava and, while it lasts, the veil
// with the player on top. Every call steps the veil, whichever phase makes it.
void stage_unused_c_draw(game_state *state, render_context *render);
// Tick slot 0: the level, then the lava.
void stage_unused_c_tick(game_state *state);
// The lights slot: the level's lights and the glow along the bottom.
void stage_unused_c_lights(game_state *state, render_context *render);

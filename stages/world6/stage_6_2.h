// Stage 6-2: the optional stage of the ice world, opened by the pickup of
// 6-1's secret room: a chain of one-way platforms on posts, ten dashers, a
// pipe bridge with plants, a walking bomb and shell walkers, 220 x 17
// tiles. Its layout holds all of that (stages/data/stage_6_2.stg); this file
// makes the ground slippery and names castle 6-5 in the chained run. The
// tree line fades in.
//
// The stage keeps no statics.
#pragma once

struct game_state;
struct render_context;
struct audio_context;

// The stage's factory: null when the state cannot be allocated.
game_state *stage_6_2_new();
void stage_6_2_setup(game_state *state, render_context *render, audio_context *audio);

// Stage 6-4: ice ground, fast runners and floating blocks, 220 x 17 tiles,
// with no goal of its own: a smasher flies out of the gate picture at the
// far end, and two pipes lead on, the upper one into the trap room and the
// lower one into the end section that holds the goal. Its layout (terrain,
// tiles, coins, fast runners, the start) is stages/data/stage_6_4.stg; this
// file adds the ice, the smasher, the two pipes and the ice pocket behind a
// decoy with the world's dragon coin. The tree line fades in.
//
// The stage keeps no statics; it reads no play mode.
#pragma once

struct game_state;
struct render_context;
struct audio_context;

// The stage's factory; also the restart of its two rooms. Null when the
// state cannot be allocated.
game_state *stage_6_4_new();
void stage_6_4_setup(game_state *state, render_context *render, audio_context *audio);

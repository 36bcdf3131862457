// Stage 7-1: the first stage of world 7, 220 x 15 tiles with no floor. The
// player crosses a bottomless gap on pillars and eight tightropes, three of
// which snap underfoot, while smashers drop through the ropes (the last one
// rises from below) and cut them; a volley thrower on a ledge throws what
// look like bridge switches here, and a rope striker at the end lunges at a
// player who jumps high past it. Its layout (the terrain, the player start,
// the thrower and the goal) is stages/data/stage_7_1.stg; this file adds the
// coins, the ropes, the smashers and the striker.
//
// Outlives a state: the striker's record, restarted by its spawn in every
// setup.
#pragma once

struct game_state;
struct render_context;
struct audio_context;

// The stage's factory: null when the state cannot be allocated.
game_state *stage_7_1_new();
void stage_7_1_setup(game_state *state, render_context *render, audio_context *audio);
// Tick slot 0: the level, then the striker.
void stage_7_1_tick(game_state *state);
// Draw slot 0: the sky, the skyline, the level, the striker over it.
void stage_7_1_draw(game_state *state, render_context *render);

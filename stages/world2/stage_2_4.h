// Stage 2-4: the optional stage of world 2, a boardwalk and T-shaped spouts
// over the sea, 220 x 17 tiles. Its layout (terrain, one-way platforms,
// tiles, coins and coin blocks) is stages/data/stage_2_4.stg; this file adds
// the sea, the twenty walker emitters at the spout ends, the world coin and
// the exit by play mode, and draws the clouds and the hills behind the level
// and the sea in front of it.
#pragma once

struct game_state;
struct render_context;
struct audio_context;

// The stage's factory: null when the state cannot be allocated.
game_state *stage_2_4_new();
void stage_2_4_setup(game_state *state, render_context *render, audio_context *audio);
// Tick slot 0: the level (which runs the emitters), then the sea.
void stage_2_4_tick(game_state *state);
// Draw slot 0: the clouds, the hills at half the scroll, the level, the sea.
void stage_2_4_draw(game_state *state, render_context *render);

// Stage 5-2: world 5's cave, its coins glowing through the dark. Its layout
// (the terrain, tiles, flappers, chasers, shell walkers, pipe plants, coin
// blocks and coins) is stages/data/stage_5_2.stg; this file adds the trap
// platform over the last pit, which drops away just before the player
// reaches it. Behind the level, eight mirrored cave pictures from y 40.
//
// The stage keeps no statics.
#pragma once

struct game_state;
struct render_context;
struct audio_context;

// The stage's factory: null when the state cannot be allocated.
game_state *stage_5_2_new();
void stage_5_2_setup(game_state *state, render_context *render, audio_context *audio);
// Tick slot 0: the level alone.
void stage_5_2_tick(game_state *state);
// Draw slot 0: black, the cave pictures, the level.
void stage_5_2_draw(game_state *state, render_context *render);
// The lights slot: the level's own lights.
void stage_5_2_lights(game_state *state, render_context *render);

// Stage 5-1: the first stage of world 5, a field of pipes under a sunset sky.
// Its layout (the terrain, tiles, pipe plants, launchers, coin blocks and
// coins) is stages/data/stage_5_1.stg; this file adds the riding platform
// that carries the player right high above the field and then falls away,
// the pipe that drops the player from above the screen onto it, the cannon
// pipe that shoots the player right, and the ten winged circlers hovering in
// a row where the shot goes. The sky is painted line by line, the dark
// clouds move with the tiles.
//
// The stage keeps no statics.
#pragma once

struct game_state;
struct render_context;
struct audio_context;

// The stage's factory: null when the state cannot be allocated.
game_state *stage_5_1_new();
void stage_5_1_setup(game_state *state, render_context *render, audio_context *audio);
// Tick slot 0: the level alone.
void stage_5_1_tick(game_state *state);
// Draw slot 0: the sky, the clouds, the level; no clear.
void stage_5_1_draw(game_state *state, render_context *render);

// Stage 4-1: the desert that opens world 4, 220 x 17 tiles. Its layout
// (terrain, tiles, the four brick pyramids, coin blocks, pipe plants, walking
// bombs, coins) is stages/data/stage_4_1.stg; this file adds the two swaying
// segment stacks and the exit by play mode, and draws a sky that turns from
// pink to blue as the view advances over distant pyramids whose silhouettes
// fade with it.
//
// The stage keeps no statics.
#pragma once

#include "core/color.h"

struct game_state;
struct render_context;
struct audio_context;

// The stage's factory: null when the state cannot be allocated.
game_state *stage_4_1_new();
void stage_4_1_setup(game_state *state, render_context *render, audio_context *audio);
// Tick slot 0: the level alone.
void stage_4_1_tick(game_state *state);
// Draw slot 0: the sky, the distant pyramids and their silhouettes, the level.
void stage_4_1_draw(game_state *state, render_context *render);

// What the backdrop looks like with view 0 at view_x: the sky's colour and
// the silhouettes' tint on all four channels.
struct stage_4_1_looks {
    color sky;
    float silhouette;
};
stage_4_1_looks stage_4_1_looks_at(float view_x);

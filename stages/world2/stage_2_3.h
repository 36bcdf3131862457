// Stage 2-3: no ground, only springboards hanging over the sea, 220 x 17
// tiles. Its layout (the ledges, tiles, 34 springboards, coins and coin
// blocks) is stages/data/stage_2_3.stg; this file adds the sea, the eleven
// balloons that look like springboards but burst, and the exit by play mode,
// and draws the sky with the beach mirrored behind the level and the sea in
// front of it.
#pragma once

struct game_state;
struct render_context;
struct audio_context;

// The stage's factory: null when the state cannot be allocated.
game_state *stage_2_3_new();
void stage_2_3_setup(game_state *state, render_context *render, audio_context *audio);
// Tick slot 0: the level, then the sea.
void stage_2_3_tick(game_state *state);
// Draw slot 0: the sky and the mirrored beach, the level, the sea.
void stage_2_3_draw(game_state *state, render_context *render);

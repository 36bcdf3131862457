// Stage 4-3: the desert under the clouds, 220 x 17 tiles. Its layout
// (terrain, tiles, bricks, walking bombs, the queued shell walkers and volley
// throwers) is stages/data/stage_4_3.stg; this file adds the cloud stalker,
// the ten coins, the sand picture over the hidden pit and, outside the
// chained run, the pipe in that pit down to the secret room; it draws the
// pyramids wavering row by row under an orange wash, then the stalker and
// the clouds over everything.
//
// The stage keeps no statics; the stalker's are its own, reset by its spawn
// on every visit.
#pragma once

struct game_state;
struct render_context;
struct audio_context;

// The stage's factory: null when the state cannot be allocated.
game_state *stage_4_3_new();
void stage_4_3_setup(game_state *state, render_context *render, audio_context *audio);
// Tick slot 0: the level, then the stalker and its thinning clouds.
void stage_4_3_tick(game_state *state);
// Draw slot 0: the rippled pyramids, the orange wash, the level, then the
// stalker and the clouds.
void stage_4_3_draw(game_state *state, render_context *render);

// Stage 3-1: the jungle canopy, one-way branches over a bottomless drop,
// 220 x 17 tiles. Its layout (the branches, tiles, goal blocks, bricks, coin
// blocks, coins and shell walkers) is stages/data/stage_3_1.stg; this file
// adds the winged circlers and patrollers, the eleven perch blocks whose
// blades spring before the goal, and by play mode either the pipe under the
// goal blocks into the secret room or the run's pipe plants, smasher and two
// further circlers. Light shafts open its darkness and leaves fall.
//
// The stage keeps no statics.
#pragma once

struct game_state;
struct render_context;
struct audio_context;

// The stage's factory: null when the state cannot be allocated.
game_state *stage_3_1_new();
void stage_3_1_setup(game_state *state, render_context *render, audio_context *audio);
// Tick slot 0: the level, then the leaves.
void stage_3_1_tick(game_state *state);
// Draw slot 0: the jungle behind the level, the brush in front of it.
void stage_3_1_draw(game_state *state, render_context *render);
// The lights slot: the light shafts alone.
void stage_3_1_lights(game_state *state, render_context *render);

// A grassland stage that no other state enters: a course of stamped slabs
// over a floor, with a pocket of ten queued shell walkers, the stage's one
// coin and the goal between two slabs. Its layout is
// stages/data/stage_unused_a.stg; everything it books goes to the profile's
// current world and stage. Only its own restart names its factory.
#pragma once

struct game_state;
struct render_context;
struct audio_context;

// Null when the state cannot be allocated.
game_state *stage_unused_a_new();
void stage_unused_a_setup(game_state *state, render_context *render, audio_context *audio);
// Draw slot 0: the grassland backdrop, then the level.
void stage_unused_a_draw(game_state *state, render_context *render);
// Tick slot 0: the level alone.
void stage_unused_a_tick(game_state *state);

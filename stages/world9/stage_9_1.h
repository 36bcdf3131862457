// Stage 9-1: islands under a long ceiling with no floor, shooters dropping in
// ahead of the player, fifteen trap blades springing up one after another
// along a floating strip, pipe plants at the goal, over a dark ruin. Its
// layout (terrain, bricks, the coin, the plants, the start and the goal) is
// stages/data/stage_9_1.stg; this file queues the blades and the shooters.
#pragma once

struct game_state;
struct render_context;
struct audio_context;

// The stage's factory: null when the state cannot be allocated.
game_state *stage_9_1_new();
void stage_9_1_setup(game_state *state, render_context *render, audio_context *audio);
// Tick slot 0: the level, then the glyph field.
void stage_9_1_tick(game_state *state);
// Draw slot 0: black, the glyph field, the ruin dimmed, the level.
void stage_9_1_draw(game_state *state, render_context *render);

// Stage 7-3: 220 x 17 tiles of one-way platforms and short pipes with no
// ground row. A cloud bomber keeps to the top of the view and throws lit
// bombs; a column of twelve bricks before the goal can only be blasted
// through, since the tick keeps the player's top at y -2 or below; outside
// the chained run a pipe near the start leads into the side room. Its layout
// (the terrain, the bricks, the pipe plants, the shell walkers, the player
// start and the goal) is stages/data/stage_7_3.stg; this file adds the coins
// and coin blocks, the bomber and the pipe.
//
// Keeps no statics of its own; the bomber's record is its actor's.
#pragma once

struct game_state;
struct render_context;
struct audio_context;

// The stage's factory: null when the state cannot be allocated.
game_state *stage_7_3_new();
void stage_7_3_setup(game_state *state, render_context *render, audio_context *audio);
// Tick slot 0: the level, the ceiling, the bomber.
void stage_7_3_tick(game_state *state);
// Draw slot 0: the sky, the skyline, the level, the bomber over it.
void stage_7_3_draw(game_state *state, render_context *render);

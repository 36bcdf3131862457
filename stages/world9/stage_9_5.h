// Stage 9-5: islands over a still dark-red liquid, launchers, seven fire bars
// (a crossing pair on one centre), trap blades on a bridge of perch blocks,
// two swings, two crushers dropping from above the screen, and the door to
// the final tower, the only way on in every play mode. No backdrop. Its
// layout is stages/data/stage_9_5.stg; this file adds the door, the liquid,
// the blades, the bars, the swings and the crushers.
#pragma once

struct game_state;
struct render_context;
struct audio_context;

// The stage's factory: null when the state cannot be allocated.
game_state *stage_9_5_new();
void stage_9_5_setup(game_state *state, render_context *render, audio_context *audio);
// Tick slot 0: the level, the glyph field, the liquid.
void stage_9_5_tick(game_state *state);
// Draw slot 0: black, the glyph field, the level, the liquid over it.
void stage_9_5_draw(game_state *state, render_context *render);

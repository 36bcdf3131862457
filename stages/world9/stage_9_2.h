// Stage 9-2: islands and one-way platforms over pits, two climbable columns
// hanging from the top, launchers, winged patrollers, walking bombs, two
// chasers entering with the view, ten small hoppers and four blocks that
// each release a seeker. Its layout is stages/data/stage_9_2.stg; this file
// adds the seeker blocks and the hoppers.
#pragma once

struct game_state;
struct render_context;
struct audio_context;

// The stage's factory: null when the state cannot be allocated.
game_state *stage_9_2_new();
void stage_9_2_setup(game_state *state, render_context *render, audio_context *audio);
// Tick slot 0: the level, then the glyph field.
void stage_9_2_tick(game_state *state);
// Draw slot 0: black, the glyph field, the pillars dimmed, the level.
void stage_9_2_draw(game_state *state, render_context *render);

// A floorless stage that no other state enters: freehand lines, a loop, a
// bowl with a pit and an inverted V of tiles, 45 queued chasers in a block
// (more than their pool holds), fast runners, volley throwers, walking bombs
// and a pipe plant. It has no goal and no exit: it ends only by a death,
// which restarts it, or through the pause menu. Its layout is
// stages/data/stage_unused_d.stg. Only its own restart names its factory.
#pragma once

struct game_state;
struct render_context;
struct audio_context;

// Null when the state cannot be allocated.
game_state *stage_unused_d_new();
void stage_unused_d_setup(game_state *state, render_context *render, audio_context *audio);
// Draw slot 0: the grassland backdrop, then the level.
void stage_unused_d_draw(game_state *state, render_context *render);
// Tick slot 0: the level alone.
void stage_unused_d_tick(game_state *state);

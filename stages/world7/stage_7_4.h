// Stage 7-4, world 7's optional stage, shown on the map once the side room
// of 7-3 gives up its secret: rolling slopes, then no ground at all, only
// springboards, floating blocks, platforms and a staircase to the goal.
// Its 81 falling coins hop away before the player can reach them; its real
// coins are two loose ones and those of two hidden blocks, numbered in the
// order they are found. Four smashers fall when the player passes their
// points, two of them through pairs of bricks. Its layout (the terrain, the
// falling coins, bricks, springboards, the player start and the goal) is
// stages/data/stage_7_4.stg; this file adds the coins, the dragon coin, the
// balloon, the hidden blocks and the smashers.
//
// Keeps no statics.
#pragma once

struct game_state;
struct render_context;
struct audio_context;

// The stage's factory: null when the state cannot be allocated.
game_state *stage_7_4_new();
void stage_7_4_setup(game_state *state, render_context *render, audio_context *audio);
// Tick slot 0: the level alone.
void stage_7_4_tick(game_state *state);
// Draw slot 0: the darker sky, the skyline, the level.
void stage_7_4_draw(game_state *state, render_context *render);

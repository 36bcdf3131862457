// Stage 2-1: strips of sunk ground on posts over a rising and sinking sea,
// 220 x 17 tiles. Its layout (terrain, tiles, launchers, coins, the shell
// walkers) is stages/data/stage_2_1.stg; this file adds the sea, the twelve
// leapers, the burst monster near the end and the exit by play mode, and
// draws the sky and the beach behind the level and the sea in front of it.
//
// The stage keeps no statics; the burst monster's are its own, reset by its
// spawn on every visit.
#pragma once

struct game_state;
struct render_context;
struct audio_context;

// The stage's factory: null when the state cannot be allocated.
game_state *stage_2_1_new();
void stage_2_1_setup(game_state *state, render_context *render, audio_context *audio);
// Tick slot 0: the level, the sea, the burst monster.
void stage_2_1_tick(game_state *state);
// Draw slot 0: the sky and the beach, the burst monster behind the level,
// the level, the sea.
void stage_2_1_draw(game_state *state, render_context *render);

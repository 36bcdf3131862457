// Stage 6-3: the dark ice cave, 220 x 17 tiles, with underground music and
// slippery ground. Its layout (terrain, tiles, coins, coin blocks, bricks,
// a fast runner, a patroller, a launcher and the goal) is
// stages/data/stage_6_3.stg; this file adds the player, the ice, five
// drifters queued on the view edge, the decoy over a gap in the upper ledges
// and, in normal play only, the garlic that makes the goal lead to character
// 3's unlock. The level is drawn twice: a faint pass 10 px higher shows
// through the pale ice-cave picture over it.
//
// The stage keeps no statics; the garlic keeps its own.
#pragma once

struct game_state;
struct render_context;
struct audio_context;

// The stage's factory: null when the state cannot be allocated.
game_state *stage_6_3_new();
void stage_6_3_setup(game_state *state, render_context *render, audio_context *audio);
// Tick slot 0: the level, the garlic, the ceiling.
void stage_6_3_tick(game_state *state);
// Draw slot 0: the raised pass, the ice cave, the level, the garlic on top.
void stage_6_3_draw(game_state *state, render_context *render);
// The lights slot: the level's own lights in the cave's darkness.
void stage_6_3_lights(game_state *state, render_context *render);

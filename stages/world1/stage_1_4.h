// Stage 1-4: world 1's optional dark cave, 220 x 17 tiles, shown on the map
// once world 1's secret is found. The lights pass darkens it and its
// backdrop brightens as the view moves right. Its layout is
// stages/data/stage_1_4.stg; this file adds what follows the common setup:
// the coin blocks and coins, the two platforms that sink over the pit at
// columns 64 to 82, the plant blocks, the smasher trap, world 1's world coin
// and, outside the chained run, the pipe to the warp room.
#pragma once

struct game_state;
struct render_context;
struct audio_context;

// The stage's factory: null when the state cannot be allocated.
game_state *stage_1_4_new();
void stage_1_4_setup(game_state *state, render_context *render, audio_context *audio);
// Tick slot 0: the level alone.
void stage_1_4_tick(game_state *state);
// Draw slot 0: black, the cave backdrop twice under a brightness that grows
// with the view's x, then the level.
void stage_1_4_draw(game_state *state, render_context *render);
// The lights slot: the level's lights alone.
void stage_1_4_lights(game_state *state, render_context *render);

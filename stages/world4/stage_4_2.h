// Stage 4-2: the dark cave of world 4 without a ground band, 220 x 17
// tiles. Its layout (terrain, tiles, pipe plants, flappers, the launcher, a
// walking bomb, coins and coin blocks) is stages/data/stage_4_2.stg; this
// file adds the six burrowers that leap out just ahead of the player, world
// 4's world coin and the exit by play mode, and draws the cave backdrop
// scrolling with the level.
//
// The stage keeps no statics.
#pragma once

struct game_state;
struct render_context;
struct audio_context;

// The stage's factory: null when the state cannot be allocated.
game_state *stage_4_2_new();
void stage_4_2_setup(game_state *state, render_context *render, audio_context *audio);
// Tick slot 0: the level alone.
void stage_4_2_tick(game_state *state);
// Draw slot 0: eight copies of the cave side by side with the level, then
// the level.
void stage_4_2_draw(game_state *state, render_context *render);
// The lights slot: the level's own lights in the cave's darkness.
void stage_4_2_lights(game_state *state, render_context *render);

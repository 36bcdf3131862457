// A stage of scenery alone that no other state enters: the grassland
// backdrop over an empty level with one decorative tile, no player, no goal
// and no object. Its layout is stages/data/stage_unused_b.stg. With the
// player record left zeroed the view stays at the corner, the player is
// never drawn nor moved, and nothing ends the stage but the pause menu or
// quitting. Only its own restart names its factory.
#pragma once

struct game_state;
struct render_context;
struct audio_context;

// Null when the state cannot be allocated.
game_state *stage_unused_b_new();
void stage_unused_b_setup(game_state *state, render_context *render, audio_context *audio);
// Draw slot 0: the grassland backdrop, then the level.
void stage_unused_b_draw(game_state *state, render_context *render);
// Tick slot 0: the level alone.
void stage_unused_b_tick(game_state *state);

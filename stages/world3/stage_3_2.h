// Stage 3-2: the optional stage of world 3, T-shaped pillars, bridges and
// waterfalls to climb under a dim forest temple, 220 x 17 tiles. Its layout
// (terrain, tiles, the water cells of the falls, coin blocks, the brick
// bridge and the brick stack under the goal, the coin, the walking bomb) is
// stages/data/stage_3_2.stg; this file adds the two sinking platforms, the
// four winged patrollers, the five hanging pipe plants, the temple sign and
// the devourer that wakes at the sign and eats its way after the player, and
// in the chained run a volley thrower, two rising smashers and three
// launchers.
//
// The stage keeps no statics; the devourer's are its own, reset by its spawn
// on every visit.
#pragma once

struct game_state;
struct render_context;
struct audio_context;

// The stage's factory: null when the state cannot be allocated.
game_state *stage_3_2_new();
void stage_3_2_setup(game_state *state, render_context *render, audio_context *audio);
// Tick slot 0: the level, then the devourer.
void stage_3_2_tick(game_state *state);
// Draw slot 0: the dimmed temple, the devourer behind the level, the level.
void stage_3_2_draw(game_state *state, render_context *render);
// The lights slot: the level's own lights in the stage's light darkness.
void stage_3_2_lights(game_state *state, render_context *render);

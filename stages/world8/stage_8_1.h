// Stage 8-1, the first stage of the dark world: islands and ledges over a
// lava sea that swallows whoever drops into a gap, seven fire spouts raining
// flames on their own clocks, a row of six trap blades that spring up
// together just past the start, and a trap block that drops a smasher. A
// sign near the start fades the "dark world" picture in; a hidden block
// holds the stage's eighth coin. Its layout (terrain, bricks, coin blocks,
// coins, lurkers, the volley thrower, the player start and the goal) is
// stages/data/stage_8_1.stg; this file adds the rest after the terrain.
//
// Keeps no statics: the lava sea keeps its own, spouts' on flags included.
#pragma once

struct game_state;
struct render_context;
struct audio_context;

// The stage's factory: null when the state cannot be allocated.
game_state *stage_8_1_new();
void stage_8_1_setup(game_state *state, render_context *render, audio_context *audio);
// Tick slot 0: the level, then the lava sea.
void stage_8_1_tick(game_state *state);
// Draw slot 0: the lava backdrop, the level, the lava sea over it.
void stage_8_1_draw(game_state *state, render_context *render);
// The lights slot: the level's lights and the glow strip at the bottom.
void stage_8_1_lights(game_state *state, render_context *render);

// Stage 8-2: pillars, floating blocks and 68 bricks over the lava sea, while
// giants far in the background rise one after another, roar, throw one shot
// each up out of the screen and sink; each shot comes back down into the
// stage as a large spinning object that breaks the bricks it falls through.
// Outside the chained run a door under the goal platform leads into the cave
// room. Its layout (terrain, bricks, coin blocks, coins, the pipe plant, the
// player start and the goal) is stages/data/stage_8_2.stg; this file adds
// the lava sea, the giants and the door.
//
// Keeps no statics: the giants, their shots and the lava sea keep their own,
// and the setup empties the giants and shots.
#pragma once

struct game_state;
struct render_context;
struct audio_context;

// The stage's factory: null when the state cannot be allocated.
game_state *stage_8_2_new();
void stage_8_2_setup(game_state *state, render_context *render, audio_context *audio);
// Tick slot 0: the level (which wakes the giants), the giants, their shots,
// the falling objects' spin, the lava sea.
void stage_8_2_tick(game_state *state);
// Draw slot 0: the giants behind the rippling backdrop, the shots over it,
// the level, the lava sea.
void stage_8_2_draw(game_state *state, render_context *render);
// The lights slot: the level's lights and the glow strip at the bottom.
void stage_8_2_lights(game_state *state, render_context *render);

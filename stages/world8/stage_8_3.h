// Stage 8-3, world 8's optional stage, shown on the map once the cave room
// of 8-2 gives up its secret: a long course over the lava sea in near-total
// darkness. Its way out is a pipe that keeps 32 px ahead of the player until
// all ten of the stage's coins are held; only then does it go home to x 3232
// with the goal in front of it. A lava monster leaps out at three gaps and
// plunges once from above near the end; a girder and a raft on the lava
// carry the player and drop; a rock picture hides coins 8 and 9. Its layout
// (terrain, coin blocks, coins, the player start; no goal) is
// stages/data/stage_8_3.stg; this file adds the rest after the terrain.
//
// Keeps no statics: the lava monster and the coin gate keep their own, and
// the setup resets the monster and the lava sea.
#pragma once

struct game_state;
struct render_context;
struct audio_context;

// The stage's factory: null when the state cannot be allocated.
game_state *stage_8_3_new();
void stage_8_3_setup(game_state *state, render_context *render, audio_context *audio);
// Tick slot 0: the level, the coin gate, the lava sea, the lava monster.
void stage_8_3_tick(game_state *state);
// Draw slot 0: the lava backdrop, the level, the lava sea, the monster.
void stage_8_3_draw(game_state *state, render_context *render);
// The lights slot: the level's lights and the glow strip at the bottom.
void stage_8_3_lights(game_state *state, render_context *render);

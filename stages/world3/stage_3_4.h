// Stage 3-4: the last jungle stage before world 3's castle, no floor at all:
// branches, trunks, single blocks, hanging springboards and three columns of
// water, 220 x 17 tiles. Its layout (the terrain, tiles, launcher, water
// cells, coin blocks, coins, springboards) is stages/data/stage_3_4.stg; this
// file adds the six waypoint flyers, the cloud bomber that rides in once the
// player passes x 960, the two plant blocks, and in the chained run four
// falling smashers and two trap blades. Light shafts open its darkness and
// leaves fall.
//
// Outlives a state: stage_3_4_bomber_started, written 0 by every setup
// (stage_3_4_statics_reset clears it for tests); the bomber's own record is
// its actor's, restarted by its spawn.
#pragma once

struct game_state;
struct render_context;
struct audio_context;

// The stage's factory: null when the state cannot be allocated.
game_state *stage_3_4_new();
void stage_3_4_setup(game_state *state, render_context *render, audio_context *audio);
// Tick slot 0: the level, the bomber once started, the leaves.
void stage_3_4_tick(game_state *state);
// Draw slot 0: the jungle behind the level, the bomber once started and the
// brush in front of it.
void stage_3_4_draw(game_state *state, render_context *render);
// The lights slot: the light shafts alone.
void stage_3_4_lights(game_state *state, render_context *render);
// Whether the bomber has started in this build of the stage.
bool stage_3_4_bomber_started();
void stage_3_4_statics_reset();

// Stage 3-3: a river through the forest, crossed on lifts and by climbing
// columns of water, 220 x 17 tiles. Its layout (the ledges, the hill, the
// posts, the goal ground, the one-way platforms at the feet of the water
// columns, the water cells, two bricks) is stages/data/stage_3_3.stg; this
// file adds the coins and coin blocks, the rear swoopers skimming the river,
// two winged patrollers, four hanging pipe plants, the world coin, the river
// itself and the generator that launches a lift from the left end every 179
// frames, and in the chained run six leapers and a stack of four launchers.
// Light shafts open its darkness.
//
// Outlives a state: stage_3_3_lift_generator, cleared and armed by every
// setup (stage_3_3_statics_reset clears it for tests).
#pragma once

struct game_state;
struct render_context;
struct audio_context;

// The stage's factory: null when the state cannot be allocated.
game_state *stage_3_3_new();
void stage_3_3_setup(game_state *state, render_context *render, audio_context *audio);
// Tick slot 0: the level, the lift generator, the river.
void stage_3_3_tick(game_state *state);
// Draw slot 0: the forest at half the scroll, the level, the river.
void stage_3_3_draw(game_state *state, render_context *render);
// The lights slot: the light shafts alone.
void stage_3_3_lights(game_state *state, render_context *render);
// The generator's callback (owner the state): a lift 32 px left of the
// level on the river, and the next one 3 s on, whether or not it was placed.
void stage_3_3_lift_timer(void *owner, int index);
// Frames until the generator next fires plus one; 0 when idle.
int stage_3_3_lift_frames();
void stage_3_3_statics_reset();

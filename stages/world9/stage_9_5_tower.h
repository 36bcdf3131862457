// The final tower, behind the door at the end of stage 9-5: a shaft as wide
// as the screen with five bridges one above the other, each dropped by its
// switch, and the last boss riding them down behind the player until it
// falls out through the pit. Then the boss gate, a pipe, slides out of the
// right wall with the goal in front of it. Its layout is
// stages/data/stage_9_5_tower.stg. The tower books everything to 9-5; its
// tally hands over to the credits, or to the epilogue in the chained run. A
// death restarts the tower, the boss back at the top.
#pragma once

struct game_state;
struct render_context;
struct audio_context;

// The tower's factory: null when the state cannot be allocated.
game_state *stage_9_5_tower_new();
void stage_9_5_tower_setup(game_state *state, render_context *render, audio_context *audio);
// Draw slot 0: black, the two backdrops sliding up at a tenth and a fifth of
// the view, the boss, then the level.
void stage_9_5_tower_draw(game_state *state, render_context *render);
// Tick slot 0: the level, the boss, then the gate.
void stage_9_5_tower_tick(game_state *state);

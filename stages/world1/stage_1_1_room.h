// The secret room of stage 1-1, behind the door pipe under the decoy wall: a
// cave of 220 x 17 tiles without a floor, crossed on one-way platforms under
// bricks that spell the game's title, with three coins, a hidden coin block
// and the goal on a ledge at the right. Its layout is
// stages/data/stage_1_1_room.stg; it belongs to stage 1-1, whose coin
// numbers it continues and whose clear its goal counts.
#pragma once

struct game_state;
struct render_context;
struct audio_context;

// The room's factory: null when the state cannot be allocated.
game_state *stage_1_1_room_new();
// Lays the room out; a death restarts the room, not stage 1-1.
void stage_1_1_room_setup(game_state *state, render_context *render, audio_context *audio);
// Tick slot 0: the level alone.
void stage_1_1_room_tick(game_state *state);
// Draw slot 0: the cave backdrop at half the view's speed, then the level.
void stage_1_1_room_draw(game_state *state, render_context *render);
// The lights slot: the level's lights alone.
void stage_1_1_room_lights(game_state *state, render_context *render);

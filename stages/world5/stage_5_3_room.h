// The secret room of stage 5-3: a dark cave that brightens as the view moves
// right. Its layout (the terrain, tiles, the goal, coins 10 to 13 of stage
// 5-3 and the player's start) is stages/data/stage_5_3_room.stg, which
// continues the stage's coin numbers; this file adds world 5's pickup, which
// opens the optional node 5-4 of the map. It registers no restart and names
// no exit: a death restarts stage 5-3, and its goal clears stage 5-3.
//
// The room keeps no statics.
#pragma once

struct game_state;
struct render_context;
struct audio_context;

// The room's factory: null when the state cannot be allocated.
game_state *stage_5_3_room_new();
void stage_5_3_room_setup(game_state *state, render_context *render, audio_context *audio);
// Tick slot 0: the level alone.
void stage_5_3_room_tick(game_state *state);
// Draw slot 0: black, the cave lit by the view's x, the level.
void stage_5_3_room_draw(game_state *state, render_context *render);
// The lights slot: the level's own lights.
void stage_5_3_room_lights(game_state *state, render_context *render);

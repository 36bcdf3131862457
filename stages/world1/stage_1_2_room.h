// The secret room of stage 1-2, behind the door pipe in the alcove under the
// last hill: a small dark cave of 71 x 17 tiles with four coins and the
// pickup that shows world 1's banner and reveals node 1-4 on the map. Its
// layout is stages/data/stage_1_2_room.stg; it belongs to stage 1-2, whose
// coin numbers it continues. It registers no restart of its own, so a death
// here starts stage 1-2 again.
#pragma once

struct game_state;
struct render_context;
struct audio_context;

// The room's factory: null when the state cannot be allocated.
game_state *stage_1_2_room_new();
void stage_1_2_room_setup(game_state *state, render_context *render, audio_context *audio);
// Tick slot 0: the level alone.
void stage_1_2_room_tick(game_state *state);
// Draw slot 0: the cave backdrop brightening as the view moves right, then
// the level.
void stage_1_2_room_draw(game_state *state, render_context *render);
// The lights slot: the level's lights alone.
void stage_1_2_room_lights(game_state *state, render_context *render);

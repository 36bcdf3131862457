// The cave room of stage 8-2, behind the door under 8-2's goal platform
// (outside the chained run only): a floor, a pit and a block with the goal
// on it, and the world-8 secret pickup that reveals the optional stage 8-3
// on the map. The room stands in for 8-2: the profile's stage stays 8-2's,
// its goal clears 8-2, and since it registers no restart of its own a death
// here starts 8-2 over. Its whole layout, with the coin index preset to 10,
// is stages/data/stage_8_2_room.stg; this file adds the pickup.
//
// Keeps no statics.
#pragma once

struct game_state;
struct render_context;
struct audio_context;

// The room's factory: null when the state cannot be allocated.
game_state *stage_8_2_room_new();
void stage_8_2_room_setup(game_state *state, render_context *render, audio_context *audio);
// Tick slot 0: the level alone.
void stage_8_2_room_tick(game_state *state);
// Draw slot 0: the cave backdrop brightening as the view goes right, the level.
void stage_8_2_room_draw(game_state *state, render_context *render);
// The lights slot: the level's lights alone.
void stage_8_2_room_lights(game_state *state, render_context *render);

// The secret room of stage 6-1: a small icy room over water, a little wider
// than the screen, entered by the pipe behind 6-1's false wall. It holds the
// world-6 pickup, which opens the optional stage 6-2 on the map, and a goal
// that clears 6-1. Its layout (terrain, tiles, the goal and the coin index
// that continues 6-1's numbers) is stages/data/stage_6_1_room.stg; this file
// adds the water, the pickup, the player under the ceiling pipe and the view
// that follows both ways. A death restarts the room itself.
//
// The room keeps no statics.
#pragma once

struct game_state;
struct render_context;
struct audio_context;

// The room's factory: null when the state cannot be allocated.
game_state *stage_6_1_room_new();
void stage_6_1_room_setup(game_state *state, render_context *render, audio_context *audio);

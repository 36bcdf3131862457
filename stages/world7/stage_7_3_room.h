// The side room of stage 7-3, reached only through 7-3's pipe: a floor with
// four coins and world 7's secret pickup under the pipe the player drops
// from, a gap and a goal of its own, in the first 31 of 220 x 17 columns. Its
// layout (the coin index preset to 10, the player start, the goal, the
// terrain) is stages/data/stage_7_3_room.stg; this file adds the coins, which
// are 7-3's 10 to 13, and the pickup, which opens node 7-4. The profile still
// names 7-3, so the goal clears 7-3; a death restarts the room.
#pragma once

struct game_state;
struct render_context;
struct audio_context;

// The room's factory: null when the state cannot be allocated.
game_state *stage_7_3_room_new();
void stage_7_3_room_setup(game_state *state, render_context *render, audio_context *audio);
// Tick slot 0: the level alone.
void stage_7_3_room_tick(game_state *state);
// Draw slot 0: the darker sky, then the level.
void stage_7_3_room_draw(game_state *state, render_context *render);

// The secret room of stage 4-3: a short dark cave under the pipe of 4-3's
// hidden pit, 220 x 17 tiles of which only the first 31 columns are built.
// Its layout (the coin-index preset of 8, terrain, tiles) is
// stages/data/stage_4_3_room.stg; this file adds world 4's unlock pickup and
// 4-3's coins 8 and 9, and draws the cave brightening to the right. The room
// registers no restart of its own, so a death here restarts stage 4-3, and
// its goal clears 4-3.
#pragma once

struct game_state;
struct render_context;
struct audio_context;

// The room's factory: null when the state cannot be allocated.
game_state *stage_4_3_room_new();
void stage_4_3_room_setup(game_state *state, render_context *render, audio_context *audio);
// Tick slot 0: the level alone.
void stage_4_3_room_tick(game_state *state);
// Draw slot 0: the cave tinted by the view's x, then the level.
void stage_4_3_room_draw(game_state *state, render_context *render);
// The lights slot: the level's own lights in the room's darkness.
void stage_4_3_room_lights(game_state *state, render_context *render);

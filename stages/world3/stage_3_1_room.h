// The secret room of stage 3-1: a cave of stone rings climbing to the right
// behind the pipe under 3-1's goal blocks, 220 x 17 tiles (the room fills
// the first 82 columns). Its layout (the pipe mouth, the floor, the rings and
// the coins that go on from 3-1's numbering at 10) is
// stages/data/stage_3_1_room.stg; this file adds world 3's unlock pickup on
// the fifth ring and draws the cave brightening to the right. The room
// registers no restart of its own, so a death here restarts stage 3-1, and
// its goal clears 3-1.
#pragma once

struct game_state;
struct render_context;
struct audio_context;

// The room's factory: null when the state cannot be allocated.
game_state *stage_3_1_room_new();
void stage_3_1_room_setup(game_state *state, render_context *render, audio_context *audio);
// Tick slot 0: the level alone.
void stage_3_1_room_tick(game_state *state);
// Draw slot 0: the cave tinted by the view's x, then the level.
void stage_3_1_room_draw(game_state *state, render_context *render);
// The lights slot: the level's own lights in the room's darkness.
void stage_3_1_room_lights(game_state *state, render_context *render);

// The secret room of stage 2-2: a dark cave one screen high behind the door
// pipe of 2-2's hidden chamber, 71 x 17 tiles. Its layout (terrain, tiles,
// the three coin blocks that go on from 2-2's coins at 10) is
// stages/data/stage_2_2_room.stg; this file adds world 2's unlock pickup and
// draws the cave brightening to the right. The room registers no restart of
// its own, so a death here restarts stage 2-2, and its goal clears 2-2.
#pragma once

struct game_state;
struct render_context;
struct audio_context;

// The room's factory: null when the state cannot be allocated.
game_state *stage_2_2_room_new();
void stage_2_2_room_setup(game_state *state, render_context *render, audio_context *audio);
// Tick slot 0: the level alone.
void stage_2_2_room_tick(game_state *state);
// Draw slot 0: the cave tinted by the view's x, then the level.
void stage_2_2_room_draw(game_state *state, render_context *render);
// The lights slot: the level's own lights in the room's darkness.
void stage_2_2_room_lights(game_state *state, render_context *render);

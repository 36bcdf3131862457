// The secret room of stage 9-3 and the stage's only end: a dark cave
// corridor under a long ceiling band, with the coin block of 9-3's coin 1,
// the pickup that marks world 9's secret found (outside the chained run) and
// a goal platform beyond a pit. Its layout (the coin-index preset of 1,
// terrain, tiles) is stages/data/stage_9_3_room.stg. The room registers no
// restart of its own, so a death here restarts stage 9-3, and its goal
// clears 9-3; in the chained run 9-4 follows, else the map.
#pragma once

struct game_state;
struct render_context;
struct audio_context;

// The room's factory: null when the state cannot be allocated.
game_state *stage_9_3_room_new();
void stage_9_3_room_setup(game_state *state, render_context *render, audio_context *audio);
// Tick slot 0: the level alone.
void stage_9_3_room_tick(game_state *state);
// Draw slot 0: the cave tinted by the view's x, then the level.
void stage_9_3_room_draw(game_state *state, render_context *render);
// The lights slot: the level's own lights in the room's darkness.
void stage_9_3_room_lights(game_state *state, render_context *render);

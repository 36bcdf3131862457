// The two warp rooms: the same short blue-black room behind stage 1-4's pipe
// and stage 4-4's door, with a warp-zone sign and a goal on a platform at its
// right end. Their layouts are stages/data/warp_room_4.stg and warp_room_8.stg
// (the same but for the row of tiles under the goal, as long as the number of
// the world each opens). A room's setup opens its far world, buys the castle
// of the world it is entered from and every castle in between whose world is
// open, and has the next map walk the player to the far world's first node.
// Neither names a world or stage of its own: the clear, the tally and the
// deaths go to the stage that led in. A death restarts the room itself and
// drops the flags with the profile copy; the walk target is the map's and
// stays.
#pragma once

struct game_state;
struct render_context;
struct audio_context;

// The room behind stage 1-4: opens world 4. Null when it cannot be allocated.
game_state *warp_room_4_new();
void warp_room_4_setup(game_state *state, render_context *render, audio_context *audio);
// Draw slot 0: the blue-black clear, then the level.
void warp_room_4_draw(game_state *state, render_context *render);
// Tick slot 0: the level alone.
void warp_room_4_tick(game_state *state);

// The room behind stage 4-4: opens world 8. Null when it cannot be allocated.
game_state *warp_room_8_new();
void warp_room_8_setup(game_state *state, render_context *render, audio_context *audio);
void warp_room_8_draw(game_state *state, render_context *render);
void warp_room_8_tick(game_state *state);

// Castle 8-5's second room, behind room A's door: one long hall of bricks
// that a giant wall smasher sweeps from the left once the player is in,
// breaking every brick and killing the player it reaches; chasers on the
// ledges, blades springing up, a cannon trap heard near the end, a hidden
// block with the room's one coin, and the door to room C. No entry fade.
//
// Outlives a state: castle_8_room_b_trap_fired, cleared by every setup (and
// the wall smasher's own record, reset by its spawn).
#pragma once
#include <cstdint>

struct game_state;
struct render_context;
struct audio_context;

extern uint8_t castle_8_room_b_trap_fired;

game_state *castle_8_room_b_new();
void castle_8_room_b_setup(game_state *state, render_context *render, audio_context *audio);
// The level, the giant, the lava, then the trap: once per entry, the first
// frame the player's right edge is past 2704, two bullets from view 0's
// right edge.
void castle_8_room_b_tick(game_state *state);
void castle_8_room_b_draw(game_state *state, render_context *render);
void castle_8_room_b_lights(game_state *state, render_context *render);

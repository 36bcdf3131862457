// Castle 8-5's fourth room, behind room C's lower door: room A's hall again,
// two pictures more in front of the tiles at its ends, its coins under room
// A's numbers with the count set on to 11, and the door to the final room.
//
// Outlives a state: the room's own entry fade, which its setup restarts.
#pragma once
#include "stages/castles/castle_frame.h"

struct game_state;
struct render_context;
struct audio_context;

game_state *castle_8_room_d_new();
void castle_8_room_d_setup(game_state *state, render_context *render, audio_context *audio);
void castle_8_room_d_tick(game_state *state);
void castle_8_room_d_draw(game_state *state, render_context *render);
void castle_8_room_d_lights(game_state *state, render_context *render);
// The room's entry fade as it stands, for tests.
castle_fade castle_8_room_d_fade();

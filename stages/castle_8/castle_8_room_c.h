// Castle 8-5's third room, behind room B's door: stepping stones over the
// lava, a girder that drops away, three rolling spinners on the ledges, a
// lattice bar that carries the player over the long lava, a blade, four
// coins and two doors: the one under the start to room D, the far one back
// to room A.
//
// Outlives a state: the room's entry fade, which its setup restarts.
#pragma once
#include "stages/castles/castle_frame.h"

struct game_state;
struct render_context;
struct audio_context;

game_state *castle_8_room_c_new();
void castle_8_room_c_setup(game_state *state, render_context *render, audio_context *audio);
void castle_8_room_c_tick(game_state *state);
void castle_8_room_c_draw(game_state *state, render_context *render);
void castle_8_room_c_lights(game_state *state, render_context *render);
// The room's entry fade as it stands, for tests.
castle_fade castle_8_room_c_fade();

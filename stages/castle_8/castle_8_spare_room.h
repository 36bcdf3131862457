// Castle 8-5's spare room: built like the others over the lava, with two
// winged patrollers and two circlers, four falling coins, a pillar sliding in
// from the left that shoves the player on, one cannon shot and a guard under
// the ceiling, and a door to the final room. Nothing leads into it.
//
// Outlives a state: the room's entry fade and castle_8_spare_room_trap_fired,
// both set by every setup.
#pragma once
#include <cstdint>

#include "stages/castles/castle_frame.h"

struct game_state;
struct render_context;
struct audio_context;

extern uint8_t castle_8_spare_room_trap_fired;

game_state *castle_8_spare_room_new();
void castle_8_spare_room_setup(game_state *state, render_context *render, audio_context *audio);
// Before the level's update: the one shot once the player's right edge is
// past 1632, and the player's top held at the ceiling; then the frame's tick.
void castle_8_spare_room_tick(game_state *state);
void castle_8_spare_room_draw(game_state *state, render_context *render);
void castle_8_spare_room_lights(game_state *state, render_context *render);
// The room's entry fade as it stands, for tests.
castle_fade castle_8_spare_room_fade();

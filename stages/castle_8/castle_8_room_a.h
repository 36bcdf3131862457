// Castle 8-5's first room, entered from the map's castle node, from stage
// 8-3 in the chained run and back through room C's far door: a hall over the
// lava with flame jumpers, fire bars, breaking windows, smashers, blades,
// launchers, three coins and five coin blocks, and at its right end the door
// to room B. No goal. Room D is built on the same hall.
//
// Outlives a state: the room's entry fade, which its setup restarts.
#pragma once
#include "stages/castles/castle_frame.h"
#include "stages/stage_frame.h"

struct game_state;
struct render_context;
struct audio_context;

game_state *castle_8_room_a_new();
void castle_8_room_a_setup(game_state *state, render_context *render, audio_context *audio);
void castle_8_room_a_tick(game_state *state);
void castle_8_room_a_draw(game_state *state, render_context *render);
void castle_8_room_a_lights(game_state *state, render_context *render);
// The room's entry fade as it stands, for tests.
castle_fade castle_8_room_a_fade();

// What sets room D's hall apart from room A's.
struct castle_8_hall {
    const char *layout;
    state_factory own;     // the restart
    state_factory door_to; // the door at the right end
    int32_t coin_preset;   // set after the lava starts; -1 for none
    float *fade_alpha, *fade_step;
};
// Rooms A and D: the layout, then the tail of the hall as the hall gives it.
void castle_8_hall_setup(game_state *state, render_context *render, audio_context *audio,
                         const castle_8_hall *hall);

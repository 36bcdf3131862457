// Stage 1-1's kidnap board: a blackboard hanging at the top of the level with
// a sign beside it. Once the player's right edge passes the board's middle,
// the villain's falling sound plays and the sign tumbles out of the screen,
// turning as it goes.
//
// Outlives a state: kidnap_board_statics, armed again by kidnap_board_init at
// every setup of stage 1-1 (tests call it as the reset).
#pragma once
#include <cstdint>

#include "core/box.h"
#include "core/sprite.h"

struct game_state;
struct render_context;

struct kidnap_board_record {
    box board_box;        // (512, 0, 650, 79); its centre x is the trigger
    box sign_box;         // (1112, 0, 66, 55) at the start; y grows as it falls
    ::sprite sign_sprite; // anchored at its bottom; its angle grows as it falls
    uint8_t sign_falling; // the player passed the trigger; the sound is queued
    uint8_t sign_shown;   // still moved and drawn
};
extern kidnap_board_record kidnap_board_statics;

// Hangs the board and the sign again, the sign not yet falling.
void kidnap_board_init();
// One frame: the trigger, the sound (once, at x 0) and the fall.
void kidnap_board_tick(game_state *state);
// The board picture, then the sign while it is shown; after the level draw.
void kidnap_board_draw(game_state *state, render_context *render);

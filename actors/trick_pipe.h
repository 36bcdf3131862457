// The trick pipe: one record per state, the pipe that blocks a way out until
// its gate opens (the boss gate here, the coin gate elsewhere).
#pragma once
#include <cstdint>

#include "actors/pool.h"

struct trick_pipe {
    uint8_t open;
    uint8_t active;
    uint8_t goal_placed;
    ::box box; // 80 by 32
};

struct game_state;
struct render_context;

// The boss gate: an 80 by 32 pipe at (x, y) that stays shut until the
// thrower boss is defeated.
void trick_pipe_spawn(game_state *state, float x, float y);
// Once the boss is defeated the pipe slides left 1 px a frame down to x 448
// and then places the goal 48 px left of it and 16 px below its top, once.
void trick_pipe_update_boss_gate(game_state *state);
// The pipe's picture at its box, untinted, while it is active.
void trick_pipe_draw(game_state *state, render_context *render, float offset_x, float offset_y);

// Pipe plants: a head on a four-point stem that comes out of a pipe.
#pragma once
#include <cstdint>

#include "actors/pool.h"

struct pipe_plant_stem {
    float x[4], y[4]; // control points, head first
};

// The head box and head sprite are box and sprite.
// clang-format off
#define PIPE_PLANT_COLUMNS(X) \
    X(::box, box) \
    X(pipe_plant_stem, points) \
    X(float, base_x) \
    X(float, base_y) \
    X(float, stored_vx) \
    X(float, stored_vy) \
    X(int32_t, shooter) \
    X(int32_t, direction) \
    X(uint8_t, active) \
    X(::timer, pattern_timer) \
    X(::timer, arm_timer) \
    X(uint8_t, may_shoot) \
    X(::sprite, sprite) \
    X(motion, m0x) \
    X(motion, m0y) \
    X(motion, m1x) \
    X(motion, m1y)
// clang-format on
struct pipe_plant_pool {
    POOL_COLUMNS(128, PIPE_PLANT_COLUMNS)
    color stem_colors[3]; // outline, bead, stem; written by every spawn
};
constexpr int PIPE_PLANT_MAX = pipe_plant_pool::capacity;

struct game_state;
struct render_context;

// Which way a plant's pipe opens.
enum pipe_plant_direction : int32_t {
    PIPE_PLANT_LEFT = 0,
    PIPE_PLANT_UP = 1,
    PIPE_PLANT_RIGHT = 2,
    PIPE_PLANT_DOWN = 3,
};

// A plant waiting inside the pipe mouth at (x, y); the third argument of the
// stage layouts is not read. A shooter sways for good once out. -1 when 128
// exist; the callers ignore it.
int pipe_plant_spawn(game_state *state, float x, float y, int32_t spare, int32_t shooter,
                     int32_t direction);
// Every frame: the trigger of waiting plants; for plants that are out the
// stem, head box, spit, shrink, bite and the upright plants' head turn.
void pipe_plants_update(game_state *state);
// Every plant that is out: its beaded stem, the dark dot while the head is at
// full size, and the head, at the current view's offset.
void pipe_plants_draw_stems(game_state *state, render_context *render);
// Swap removal; the tongue, shell and blast callback. Plants never despawn.
void pipe_plant_remove(game_state *state, int index);

// The state machine's steps, each armed on the pattern timer by the one
// before it: the four starters, the shooter's sway, the patterns' steps, the
// retreat into the pipe and the rest inside it.
void pipe_plant_start_bob(game_state *state, int index);
void pipe_plant_start_rise(game_state *state, int index);
void pipe_plant_start_side_a(game_state *state, int index);
void pipe_plant_start_side_b(game_state *state, int index);
void pipe_plant_start_side_c(game_state *state, int index);
void pipe_plant_timer_bob(game_state *state, int index);
void pipe_plant_rise_step1(game_state *state, int index);
void pipe_plant_rise_step2(game_state *state, int index);
void pipe_plant_side_a_step1(game_state *state, int index);
void pipe_plant_side_a_step2(game_state *state, int index);
void pipe_plant_side_a_step3(game_state *state, int index);
void pipe_plant_side_a_step4(game_state *state, int index);
void pipe_plant_side_b_step1(game_state *state, int index);
void pipe_plant_side_b_step2(game_state *state, int index);
void pipe_plant_side_b_step3(game_state *state, int index);
void pipe_plant_side_b_step4(game_state *state, int index);
void pipe_plant_side_b_step5(game_state *state, int index);
void pipe_plant_side_c_step1(game_state *state, int index);
void pipe_plant_side_c_step2(game_state *state, int index);
void pipe_plant_side_c_step3(game_state *state, int index);
void pipe_plant_side_c_step4(game_state *state, int index);
// Back toward the pipe, shrinking; the rest is armed only while the pipe is
// right of the view's left edge, otherwise the plant stays out, sinking.
void pipe_plant_timer_retract(game_state *state, int index);
void pipe_plant_timer_rest(game_state *state, int index);
// The arm timer's callback: the plant may spit from now on.
void pipe_plant_timer_arm_shot(game_state *state, int index);
// What every starter does first: speeds from the direction, the stem back
// at the base, the head facing its way.
void pipe_plant_emerge(game_state *state, int index);
// Points at the base, head at full size, may-shoot cleared and re-armed 1 s on.
void pipe_plant_reset_stem(game_state *state, int index);

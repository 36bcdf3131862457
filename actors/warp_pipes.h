// Warp pipes, doors, teleports and cannons.
#pragma once
#include <cstdint>

#include "actors/pool.h"

struct game_state;
using state_factory = game_state *(*)();

// Target is null for teleports and cannons.
// clang-format off
#define WARP_PIPE_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(state_factory, target) \
    X(::box, picture_box) \
    X(::timer, timer) \
    X(float, dest_x) \
    X(float, dest_y) \
    X(float, launch_vx) \
    X(float, launch_vy) \
    X(uint8_t, auto_enter) \
    X(uint8_t, entered)
// clang-format on
struct warp_pipe_pool {
    POOL_COLUMNS(16, WARP_PIPE_COLUMNS)
};
constexpr int WARP_PIPE_MAX = warp_pipe_pool::capacity;

struct render_context;

// Each spawner places a 32 by 32 pipe at (x, y) drawn with frame; nothing
// when 16 exist.
// Entered while standing on it holding down; leads to target.
void warp_pipe_spawn_to_state(game_state *state, float x, float y, frame_fn frame,
                              state_factory target);
// A door: entered by standing on it; leads to target.
void warp_pipe_spawn_door_to_state(game_state *state, float x, float y, frame_fn frame,
                                   state_factory target);
// Entered holding down; the player reappears with its top-left at (dest_x, dest_y).
void warp_pipe_spawn_teleport(game_state *state, float x, float y, frame_fn frame, float dest_x,
                              float dest_y);
// As the teleport, and the player leaves at the launch speeds (pixels a frame).
void warp_pipe_spawn_cannon(game_state *state, float x, float y, frame_fn frame, float dest_x,
                            float dest_y, float launch_vx, float launch_vy);
// Lets the player into the first ready pipe, last first, whose top band it
// touches while alive, holding down or on an auto-enter pipe: the player
// hides and stops, and the pipe's 1 s wait starts. Each pipe works once.
void warp_pipes_enter_check(game_state *state, const ::box *boxes, int count);
// The end of the wait: off to the target state, or out at the destination.
void warp_pipe_timer_warp(game_state *state, int index);
// The sinking picture of (character, costume); any character outside 0 to 6
// is shown as the first character.
int32_t warp_pipe_picture(int32_t character, bool old_clothes);
// Draws the character sinking 0.5 px a frame into every entered pipe, before
// the pipes themselves; a picture that failed to load is skipped.
void warp_pipes_draw_sinking(game_state *state, const ::box *boxes, int count, float offset_x,
                             float offset_y, render_context *render);

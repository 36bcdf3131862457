// Segment stacks: columns of 14 by 14 pieces with a head on top that slide
// between two bounds and sway as they go. Every piece kills on touch; blasts
// and moving shells knock pieces out, the tongue eats one at a time, and the
// pieces above a lost one drop into the gap. A group is one pool element;
// its pieces travel with it. The level update ticks the groups' timers and
// moves them; nothing removes a group, even an empty one.
#pragma once
#include <cstdint>

#include "actors/pool.h"

constexpr int SEGMENT_STACK_SEGMENTS_MAX = 16;

// Piece 0 is the head at the top; the last piece is the bottom.
struct segment_stack_pieces {
    ::box box[SEGMENT_STACK_SEGMENTS_MAX]; // 14 by 14
    ::sprite sprite[SEGMENT_STACK_SEGMENTS_MAX];
    float rest_bottom[SEGMENT_STACK_SEGMENTS_MAX]; // the lowest a piece's bottom may go
};

// clang-format off
#define SEGMENT_STACK_COLUMNS(X) \
    X(segment_stack_pieces, pieces) \
    X(float, base) \
    X(float, sway_1) \
    X(float, sway_2) \
    X(float, sway_rate_1) \
    X(float, sway_rate_2) \
    X(motion, mx) \
    X(motion, my) \
    X(::timer, check_timer) \
    X(int32_t, piece_count) \
    X(float, left_bound) \
    X(float, right_bound)
// clang-format on
struct segment_stack_pool {
    POOL_COLUMNS(32, SEGMENT_STACK_COLUMNS)
};
constexpr int SEGMENT_STACK_MAX = segment_stack_pool::capacity;

struct game_state;
struct render_context;

// A head on as many body pieces as segments asks (16 pieces at most), the
// bottom one at (x, y), sliding with x_acceleration between left_x and
// right_x; its index, or -1 when 32 groups exist.
int segment_stack_spawn(game_state *state, float x, float y, float x_acceleration, int segments,
                        float left_x, float right_x);
// Every 0.1 s: turns at the bounds, kills a player touching a piece, and
// loses the pieces that blasts, moving shells or the tongue reach.
void segment_stack_timer_check(game_state *state, int group);
// Removes one piece, leaving a defeated body of it when asked; the bottom
// piece takes its slot and every piece's rest height is rebuilt.
void segment_stack_remove_segment(game_state *state, int group, int piece, bool leave_body);
// Slides every group and lets each piece sink onto its rest height.
void segment_stacks_move(game_state *state);
// Advances the sway and draws every piece bent along the group's curve.
void segment_stacks_draw(game_state *state, render_context *render, float offset_x, float offset_y);

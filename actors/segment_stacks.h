// Segment stacks: groups of pieces stacked on one another, swaying as they
// walk. A group is one element; its pieces travel with it on removal.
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

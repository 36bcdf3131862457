// Far giants: figures in the distant background of stage 8-2 that rise into
// view, halt with a roar, throw a far shot, sink back and vanish, 3 s in
// all. They stay put on screen while the stage scrolls (1 % of the camera's
// horizontal offset) and touch nothing; only their shots reach the stage.
//
// Outlives a state: actor_far_giant_statics, emptied with the far shots by
// actor_far_giant_reset, which stage 8-2's setup and tests call.
#pragma once
#include <cstdint>

#include "actors/pool.h"

struct game_state;
struct render_context;

// Boxes 40 by 40 in screen-like coordinates (see the draw).
// clang-format off
#define FAR_GIANT_COLUMNS(X) \
    X(::timer, timer) \
    X(motion, my) \
    X(motion, mx) \
    X(::box, box) \
    X(::sprite, sprite)
// clang-format on
struct actor_far_giant_statics {
    POOL_COLUMNS(32, FAR_GIANT_COLUMNS)
};
constexpr int FAR_GIANT_MAX = actor_far_giant_statics::capacity;

void actor_far_giant_reset();
// Queues a giant at (x, y) on the player's list: it rises once the player's
// right edge passes trigger_x.
void actor_far_giant_queue_spawn_at_player(game_state *state, float x, float y, float trigger_x);
// A giant rising at 1 px a frame; nothing when 32 exist.
void actor_far_giant_spawn(game_state *state, float x, float y);
// The three steps of its life, each 1 s after the last: it halts and roars,
// throws and sinks, and is removed.
void actor_far_giant_timer_halt(game_state *state, int index);
void actor_far_giant_timer_throw(game_state *state, int index);
void actor_far_giant_remove(game_state *state, int index);
// Timers (last first), motion and box refresh of every giant.
void actor_far_giant_update(game_state *state);
// All giants at 1 % of view 0's x offset and its full y offset.
void actor_far_giant_draw(game_state *state, render_context *render);
const actor_far_giant_statics &actor_far_giant_peek();

// The runners of stage 1-1's kidnap scene: harmless 14 x 14 figures that dash
// along the ground at 3 pixels a frame, fall, turn at walls and vanish once
// they leave the view's neighbourhood. Stage 1-1 queues them on the view
// trigger list; the level engine moves, collides and despawns them.
#pragma once
#include "actors/pool.h"

struct game_state;

// clang-format off
#define RUNNER_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(contact_flags, contact)
// clang-format on
struct runner_pool {
    POOL_COLUMNS(16, RUNNER_COLUMNS)
};
constexpr int RUNNER_MAX = runner_pool::capacity;

// One runner with its top-left corner at (x, y), running left or right; its
// index, or -1 when 16 exist. The slot's contact counters start clear.
int runner_spawn_left(game_state *state, float x, float y);
int runner_spawn_right(game_state *state, float x, float y);
// Queued on the view list: the runner appears once the view's right edge
// passes trigger_x.
void runner_queue_spawn_left(game_state *state, float x, float y, float trigger_x);
void runner_queue_spawn_right(game_state *state, float x, float y, float trigger_x);
// Swap-removes one runner, moving every column; nothing at count 0.
void runner_remove(game_state *state, int index);

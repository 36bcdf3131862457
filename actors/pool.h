// The one fixed-capacity pool shape every actor kind shares: parallel arrays
// of `capacity` elements followed by a 32-bit count, living inside game_state.
// A kind lists its columns once, in an X-macro, and POOL_COLUMNS declares the
// arrays and the visitor from that one list, so the swap removal can never
// leave a column behind (contact flags, timers and rate arrays included).
//
// Capacity rule, the same in every build: an append beyond the capacity is
// refused (pool_append gives -1) and nothing changes.
#pragma once
#include <cstdint>

#include "core/box.h"
#include "core/motion.h"
#include "core/sprite.h"
#include "core/timer.h"
#include "core/trigger.h"
#include "core/tween.h"
#include "level/zones.h"

#define POOL_COLUMN_DECLARE_(type, name) type name[capacity];
#define POOL_COLUMN_VISIT_(type, name) f(name);

// Inside a pool struct: the capacity, every column of COLUMNS, the count and
// for_each_column, which hands each column array to f in declaration order.
#define POOL_COLUMNS(N, COLUMNS)                                                                   \
    static constexpr int capacity = N;                                                             \
    COLUMNS(POOL_COLUMN_DECLARE_)                                                                  \
    int32_t count;                                                                                 \
    template <class F> void for_each_column(F &&f) {                                               \
        COLUMNS(POOL_COLUMN_VISIT_)                                                                \
    }

// The new element's index, or -1 when the pool is full.
template <class P> int pool_append(P &p) {
    if (p.count < 0 || p.count > P::capacity - 1) return -1;
    return p.count++;
}

// Moves the last live element into slot i, every column of it. An empty pool
// or an index outside the live elements is left alone.
template <class P> void pool_swap_remove(P &p, int i) {
    if (p.count <= 0 || i < 0 || i >= p.count) return;
    --p.count;
    p.for_each_column([&](auto &column) { column[i] = column[p.count]; });
}

// Walks the live elements from the last to the first, so fn may remove the
// element it is given.
template <class F> void for_each_desc(int count, F &&fn) {
    for (int i = count - 1; i >= 0; i--)
        fn(i);
}

// A queued spawner runs through the trigger lists' void(void *, float, float)
// callback; calling an int-returning spawner through that type would be
// undefined, so each queue wrapper goes through this thunk.
struct game_state;
template <auto Spawn> void trigger_thunk(void *owner, float x, float y) {
    (void)Spawn(static_cast<game_state *>(owner), x, y);
}

// A box with only its corner and size: several kinds spawn this way and let
// the level update's refresh fill in the rest later in the frame.
inline box box_unrefreshed(float x, float y, float w, float h) {
    box b = {};
    b.x = x;
    b.y = y;
    b.w = w;
    b.h = h;
    return b;
}

// The (void *, int) callback of timers, contacts and despawns, for a kind's
// (game_state *, int) operation.
template <void (*Fn)(game_state *, int)> void index_thunk(void *owner, int index) {
    Fn(static_cast<game_state *>(owner), index);
}

// The two queue wrappers every kind offers. S is game_state; left a template
// parameter so this header does not need the state record.
// Queued on the view list: fires once the view's right edge passes x - 8.
template <auto Spawn, class S> void pool_queue_spawn(S *state, float x, float y) {
    trigger_add(&state->view_triggers, trigger_thunk<Spawn>, x, y, x - 8.0f);
}
// Queued on the player list: fires once the player's right edge passes trigger_x.
template <auto Spawn, class S>
void pool_queue_spawn_at_player(S *state, float x, float y, float trigger_x) {
    trigger_add(&state->player_triggers, trigger_thunk<Spawn>, x, y, trigger_x);
}

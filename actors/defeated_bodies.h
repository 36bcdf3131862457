// The bodies of stomped and killed actors: they keep the picture the actor
// showed, hop up, fall out of the view and fade. Every kind's stomp and kill
// ends here.
#pragma once
#include <cstdint>

#include "actors/pool.h"

// clang-format off
#define DEFEATED_BODY_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, my)
// clang-format on
struct defeated_body_pool {
    POOL_COLUMNS(512, DEFEATED_BODY_COLUMNS)
};
constexpr int DEFEATED_BODY_MAX = defeated_body_pool::capacity;

struct game_state;

// Copies of the actor's box and sprite; -1 when 512 bodies exist.
int defeated_body_spawn(game_state *state, ::box box, ::sprite sprite);
// Swap removal; the despawn callback of the level update.
void defeated_body_remove(game_state *state, int index);
// The hop, fall, spin and fade of the first count bodies; dt is the measured
// frame rate truncated to an integer.
void defeated_bodies_update(game_state *state, int count, int dt);
// The usual stomp and kill: a defeated body from the element's box and
// sprite, then the element's removal, which runs even when no body fitted.
void defeated_body_from(game_state *state, const ::box &box, const ::sprite &sprite,
                        void (*remove)(game_state *, int), int index);

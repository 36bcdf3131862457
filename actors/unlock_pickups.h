// World-unlock pickups: each world's secret, a small pickup in a secret room
// that pops out of the ground, hops in place and, when touched, marks the
// secret found in the profile copy and shows its banner. The level update
// moves and collides them and runs the touch test; the common update makes
// a landed one hop and squash.
#pragma once
#include <cstdint>

#include "actors/pool.h"

// Flag index is one of the profile's secret flags.
// clang-format off
#define UNLOCK_PICKUP_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(contact_flags, contact) \
    X(float, squash_rate) \
    X(int32_t, banner_bitmap) \
    X(int32_t, flag_index)
// clang-format on
struct unlock_pickup_pool {
    POOL_COLUMNS(16, UNLOCK_PICKUP_COLUMNS)
};
constexpr int UNLOCK_PICKUP_MAX = unlock_pickup_pool::capacity;

struct game_state;

// A pickup at (x, y) with its banner picture and profile flag; its index, or
// -1 when 16 exist or the flag is already set (a found secret is never
// offered again) or names no flag.
int unlock_pickup_spawn(game_state *state, int32_t bitmap, int32_t flag_index, float x, float y);
// Each world's own pickup: its banner and its secret flag.
int unlock_pickup_spawn_world1(game_state *state, float x, float y);
int unlock_pickup_spawn_world2(game_state *state, float x, float y);
int unlock_pickup_spawn_world3(game_state *state, float x, float y);
int unlock_pickup_spawn_world4(game_state *state, float x, float y);
int unlock_pickup_spawn_world5(game_state *state, float x, float y);
int unlock_pickup_spawn_world6(game_state *state, float x, float y);
int unlock_pickup_spawn_world7(game_state *state, float x, float y);
int unlock_pickup_spawn_world8(game_state *state, float x, float y);
int unlock_pickup_spawn_world_minus(game_state *state, float x, float y);
// Collects every pickup the player's body, or the tongue while it is out,
// overlaps.
void unlock_pickups_check(game_state *state);
// The banner, the pickup sound, the flag set in the profile copy, and the
// pickup's removal; nothing for an index outside the pool.
void unlock_pickup_collect(game_state *state, int index);

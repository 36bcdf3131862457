// Bulb hoppers: small bulb-shaped creatures drawn with curves rather than a
// sprite, each of its own random size, wobbling all the time and jumping
// straight up when the player stands in their column; their centre kills.
// The level update ticks, moves and collides them; nothing removes them.
#pragma once
#include <cstdint>

#include "actors/pool.h"

// clang-format off
#define BULB_HOPPER_COLUMNS(X) \
    X(::box, box) \
    X(motion, mx) \
    X(motion, my) \
    X(::timer, check_timer) \
    X(contact_flags, contact) \
    X(float, wobble) \
    X(float, wobble_rate)
// clang-format on
struct bulb_hopper_pool {
    POOL_COLUMNS(256, BULB_HOPPER_COLUMNS)
};
constexpr int BULB_HOPPER_MAX = bulb_hopper_pool::capacity;

struct game_state;

// A hopper standing on y + 16 near x, of random size; its index, or -1 when
// 256 exist.
int bulb_hopper_spawn(game_state *state, float x, float y);
// Every 0.25 s (first after 0.5 s): kills a player at its centre and, while
// grounded, jumps when the player is anywhere in its column.
void bulb_hopper_timer_check(game_state *state, int index);
// Draws every hopper with view 0's offsets, then advances its wobble.
void bulb_hoppers_draw(game_state *state);

// Shells: kicked, they slide and hit other kinds.
#pragma once
#include <cstdint>

#include "actors/pool.h"

// clang-format off
#define SHELL_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(::timer, grace_timer) \
    X(contact_flags, contact)
// clang-format on
struct shell_pool {
    POOL_COLUMNS(256, SHELL_COLUMNS)
};
constexpr int SHELL_MAX = shell_pool::capacity;

struct game_state;

// What a stomped shell walker or winged walker leaves: it rests until the
// player kicks it, then slides, bounces off walls, defeats what it strikes,
// breaks bricks, and kills a player who meets it from the side. A shell
// moves exactly when its x speed is not 0.

// A resting 12 x 14 shell at (x, y) with 0.6 s of grace; the winged picture,
// or the plain one of the profile's world. Nothing when 256 exist.
void shell_spawn(game_state *state, bool winged, float x, float y);
void shell_spawn_from_walker(game_state *state, float x, float y);
void shell_spawn_from_winged(game_state *state, float x, float y);
// The stomp line and the side kick: a resting shell slides away from the
// player at 3, a moving one stops; either way fresh grace, the kick sound,
// and the player put on top of it.
void shell_kick(game_state *state, int index);
// Once a frame after the hazards: a shell out of grace that the player
// touches kills from the side while it moves, and is kicked otherwise.
void shells_touch_player(game_state *state);
// Every element of one kind that a moving shell overlaps becomes a defeated
// body and goes to remove(state, i): once per element, however many shells.
void shells_hit_kind(game_state *state, void (*remove)(game_state *, int), ::box *boxes,
                     ::sprite *sprites, int32_t *count);
// Each block that a moving shell meets level with its centre line goes to
// hit(state, i), at most once a frame; the shell that hit it turns back.
void shells_hit_blocks(game_state *state, void (*hit)(game_state *, int), ::box *boxes,
                       int32_t *count);
// Contact callback: a puff and the bump sound at each wall just touched.
void shell_bump(game_state *state, int index);
// Swap removal; the despawn, tongue and blast callback.
void shell_remove(game_state *state, int index);

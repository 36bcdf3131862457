// Walking bombs, lit bombs and the blasts they end in.
#pragma once
#include <cstdint>

#include "actors/pool.h"

// clang-format off
#define WALKING_BOMB_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(contact_flags, contact)
// clang-format on
struct walking_bomb_pool {
    POOL_COLUMNS(256, WALKING_BOMB_COLUMNS)
};
constexpr int WALKING_BOMB_MAX = walking_bomb_pool::capacity;

// clang-format off
#define LIT_BOMB_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(::timer, fuse_timer) \
    X(contact_flags, contact)
// clang-format on
struct lit_bomb_pool {
    POOL_COLUMNS(256, LIT_BOMB_COLUMNS)
};
constexpr int LIT_BOMB_MAX = lit_bomb_pool::capacity;

// clang-format off
#define BLAST_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(::timer, life_timer)
// clang-format on
struct blast_pool {
    POOL_COLUMNS(256, BLAST_COLUMNS)
};
constexpr int BLAST_MAX = blast_pool::capacity;

struct game_state;

// The bomb chain. A walking bomb walks slowly left; stomped, it leaves a lit
// bomb, which smokes and hisses on a 3-second fuse, is kicked by whoever
// walks into it, and explodes into a blast. A blast lasts one second, kills
// the player and the kinds the common update lists, breaks the bricks it
// overlaps, and leaves a still, fading image of itself.

// A 14 x 14 walking bomb at (x, y); nothing when 256 exist.
void walking_bomb_spawn(game_state *state, float x, float y);
// A lit bomb in its place with the kick sound, and its removal; no body.
void walking_bomb_stomp(game_state *state, int index);
// Swap removal; the despawn, tongue, shell and blast callback.
void walking_bomb_remove(game_state *state, int index);

// A 14 x 14 lit bomb at (x, y) on a 3 s fuse; its index, or -1 when 256 exist.
int lit_bomb_spawn(game_state *state, float x, float y);
// Sent off at 3 x (the player's x speed +- 1), away from the player, with a hop.
void lit_bomb_kick(game_state *state, int index);
// The fuse's end, or a moving shell: a blast centred on it, then its removal.
void lit_bomb_timer_explode(game_state *state, int index);
// Swap removal; the tongue and blast callback.
void lit_bomb_remove(game_state *state, int index);
// Once a frame: the smoke and hiss of the fuse (not in its last 20 frames),
// and the kick of a player who touches one.
void lit_bombs_update(game_state *state);

// A 30 x 30 blast with its top at y + 2, for 1 s, with the boom, dust and 64
// puffs; nothing when 256 exist.
void blast_spawn(game_state *state, float x, float y);
// Leaves the blast's picture as a still, fading body and removes the blast.
void blast_timer_expire(game_state *state, int index);
// The common update's brick break for a brick a blast overlaps.
void blast_break_brick(game_state *state, int index);

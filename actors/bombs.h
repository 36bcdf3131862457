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

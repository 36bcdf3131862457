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

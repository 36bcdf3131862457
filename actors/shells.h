// Shells: kicked, they slide and hit other kinds.
#pragma once
#include <cstdint>

#include "actors/pool.h"

#define SHELL_COLUMNS(X)                                                                           \
    X(::box, box)                                                                                  \
    X(::sprite, sprite) X(motion, mx) X(motion, my) X(::timer, grace_timer)                        \
        X(contact_flags, contact)
struct shell_pool {
    POOL_COLUMNS(256, SHELL_COLUMNS)
};
constexpr int SHELL_MAX = shell_pool::capacity;

// World-unlock pickups: land on the ground and set a secret flag when taken.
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

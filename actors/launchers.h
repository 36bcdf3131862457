// Launchers and what they fire: bullets, homing shots and lob shots.
#pragma once
#include <cstdint>

#include "actors/pool.h"

// clang-format off
#define LAUNCHER_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(::timer, aim_timer) \
    X(::timer, rearm_timer) \
    X(::timer, fire_timer) \
    X(uint8_t, ready)
// clang-format on
struct launcher_pool {
    POOL_COLUMNS(64, LAUNCHER_COLUMNS)
};
constexpr int LAUNCHER_MAX = launcher_pool::capacity;

// clang-format off
#define BULLET_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(float, grow_rate)
// clang-format on
struct bullet_pool {
    POOL_COLUMNS(128, BULLET_COLUMNS)
};
constexpr int BULLET_MAX = bullet_pool::capacity;

// clang-format off
#define HOMING_SHOT_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(::timer, steer_timer)
// clang-format on
struct homing_shot_pool {
    POOL_COLUMNS(32, HOMING_SHOT_COLUMNS)
};
constexpr int HOMING_SHOT_MAX = homing_shot_pool::capacity;

// clang-format off
#define LOB_SHOT_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(contact_flags, contact)
// clang-format on
struct lob_shot_pool {
    POOL_COLUMNS(256, LOB_SHOT_COLUMNS)
};
constexpr int LOB_SHOT_MAX = lob_shot_pool::capacity;

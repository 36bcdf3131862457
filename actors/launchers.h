// Launchers and what they fire: bullets, homing shots and lob shots.
#pragma once
#include <cstdint>

#include "actors/pool.h"

#define LAUNCHER_COLUMNS(X)                                                                        \
    X(::box, box)                                                                                  \
    X(::sprite, sprite) X(::timer, aim_timer) X(::timer, rearm_timer) X(::timer, fire_timer)       \
        X(uint8_t, ready)
struct launcher_pool {
    POOL_COLUMNS(64, LAUNCHER_COLUMNS)
};
constexpr int LAUNCHER_MAX = launcher_pool::capacity;

#define BULLET_COLUMNS(X)                                                                          \
    X(::box, box) X(::sprite, sprite) X(motion, mx) X(motion, my) X(float, grow_rate)
struct bullet_pool {
    POOL_COLUMNS(128, BULLET_COLUMNS)
};
constexpr int BULLET_MAX = bullet_pool::capacity;

#define HOMING_SHOT_COLUMNS(X)                                                                     \
    X(::box, box) X(::sprite, sprite) X(motion, mx) X(motion, my) X(::timer, steer_timer)
struct homing_shot_pool {
    POOL_COLUMNS(32, HOMING_SHOT_COLUMNS)
};
constexpr int HOMING_SHOT_MAX = homing_shot_pool::capacity;

#define LOB_SHOT_COLUMNS(X)                                                                        \
    X(::box, box) X(::sprite, sprite) X(motion, mx) X(motion, my) X(contact_flags, contact)
struct lob_shot_pool {
    POOL_COLUMNS(256, LOB_SHOT_COLUMNS)
};
constexpr int LOB_SHOT_MAX = lob_shot_pool::capacity;
